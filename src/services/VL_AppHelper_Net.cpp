// The serial HTTP queue, and the country look-ups.
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "services/VL_AppHelper.h"

namespace {
constexpr const char* NoCountry = "GO";
constexpr const char* CountryPath = "/api/v1/location/get-country";
constexpr std::string_view list_isoGDPR[] = {"AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES", "FI",
                                             "FR", "GB", "GR", "HR", "HU", "IE", "IT", "LT", "LU", "LV",
                                             "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK"};

std::string WithScheme(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://") ? url : "http://" + url;
}
}  // namespace

void VL_AppHelper::NetRequestUrl(std::string url, std::optional<HttpFields> sendData, NetCallback callBack) {
    NetRequestUrl(std::move(url), {}, std::move(sendData), std::move(callBack));
}

void VL_AppHelper::NetRequestUrl(std::string url, HttpFields headerData, std::optional<HttpFields> sendData,
                                 NetCallback callBack) {
    NetRequestUrlList.push_back({std::move(url), std::move(headerData), std::move(sendData), std::move(callBack)});
    NetRequestRetry(true);
}

void VL_AppHelper::NetRequestRetry(bool allow) {
    if (!allow) return NetRequestUrlList.clear();
    // A second worker would send requests out of turn.
    if (!isNetWorkerRunning_) StartTask(RT_NetRequestQueue());
}

Task VL_AppHelper::RT_NetRequestQueue() {
    isNetWorkerRunning_ = true;
    while (!NetRequestUrlList.empty()) {
        const NetRequestUrlData entry = std::move(NetRequestUrlList.front());
        NetRequestUrlList.pop_front();
        if (entry.tag.empty()) continue;

        const HttpRequest request{WithScheme(entry.tag), entry.headerData, entry.sendData};
        const HttpResponse response = co_await RT_Fetch(request, &DeltaTime);
        const bool ok = response.error.empty();
        if (ok) {
            LogInfo("NetUrl Get Json Data \n{}", response.text);
        } else {
            LogError("NetRequestUrl Err {} : {}", request.url, response.error);
        }
        const Json answer = ok ? Json::Parse(response.text).value_or(Json()) : Json(response.error);
        if (entry.callBack) Engine::Current().Guarded([&] { entry.callBack(ok, answer); });
    }
    isNetWorkerRunning_ = false;
}

TaskOf<HttpResponse> VL_AppHelper::RT_Fetch(HttpRequest request, float (*frameSeconds)()) {
    const std::unique_ptr<HttpTransfer> transfer = Platform::Current().http.Send(request);
    for (float waited = 0; waited < netUrlTimeOut; waited += frameSeconds()) {
        if (const HttpResponse* response = transfer->Poll()) co_return *response;
        co_await NextFrame();
    }
    co_return HttpResponse{"NETWORK_TIMEOUT"};
}

void VL_AppHelper::CheckDeviceCountryCode() {
    const std::string& country = Device::Current().country;
    CountryCode = country.empty() ? NoCountry : country;
}

void VL_AppHelper::CheckCountryIP() {
    if (!isInternetConnected() || !Settings) return;
    NetRequestUrl(Settings->Url_Api + CountryPath, std::nullopt, [this](bool ok, const Json& answer) {
        if (ok) CountryCode = answer["country"].String(CountryCode);
    });
}

bool VL_AppHelper::IsEU_GDPR() const {
    std::string code = CountryCode;
    for (char& letter : code) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return std::ranges::count(list_isoGDPR, code) > 0;
}
