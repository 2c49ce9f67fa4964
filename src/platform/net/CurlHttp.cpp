/*
 * Runs each request as a libcurl transfer with a multi handle of its own, which moves on only when
 * Poll is called. A refused header, a failed transfer and a status of 400 or more all end in
 * Finish with an error text; an empty one means success.
 */
#include "platform/net/CurlHttp.h"

#include <curl/curl.h>

namespace {
std::string FormBody(const HttpFields& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        if (!body.empty()) body += '&';
        // Both parts are encoded before they are joined, so an '&' or '=' inside a value does not
        // read as a separator.
        body += PercentEncode(name) + '=' + PercentEncode(value);
    }
    return body;
}

size_t AppendTo(char* bytes, size_t size, size_t count, void* text) {
    static_cast<std::string*>(text)->append(bytes, size * count);
    // libcurl takes any other count than it handed over as a write error and ends the transfer.
    return size * count;
}

class CurlTransfer : public HttpTransfer {
public:
    explicit CurlTransfer(const HttpRequest& request) {
        for (const auto& [name, value] : request.headers) {
            const std::string line = name + ": " + value;
            // A line break would let a value pass for further headers.
            if (line.find_first_of("\r\n") != std::string::npos) {
                Finish("A header holds a line break");
                return;
            }
            headers_ = curl_slist_append(headers_, line.c_str());
        }
        curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, 8L);
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &AppendTo);
        // libcurl keeps this address, so response_ must not move while the transfer lives.
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &response_.text);
        // The body is a temporary, so libcurl has to copy it. Setting it also makes the request a
        // POST.
        if (request.form) curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, FormBody(*request.form).c_str());
        curl_multi_add_handle(multi_, easy_);
    }

    ~CurlTransfer() override {
        // The easy handle leaves the multi handle before either is freed, and the header list goes
        // last because the easy handle refers to it.
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_multi_cleanup(multi_);
        curl_slist_free_all(headers_);
    }

    const HttpResponse* Poll() override {
        if (!done_) Advance();
        return done_ ? &response_ : nullptr;
    }

private:
    void Advance() {
        int count = 0;
        if (CURLMcode code = curl_multi_perform(multi_, &count)) return Finish(curl_multi_strerror(code));
        const CURLMsg* message = curl_multi_info_read(multi_, &count);
        // No message yet means that the transfer is still running, and the next Poll goes on with
        // it.
        if (!message) return;
        if (message->data.result != CURLE_OK) return Finish(curl_easy_strerror(message->data.result));
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        Finish(status >= 400 ? "HTTP " + std::to_string(status) : "");
    }

    void Finish(std::string error) {
        response_.error = std::move(error);
        done_ = true;
    }

    CURL* easy_ = curl_easy_init();  // First, since it also sets the library up.
    CURLM* multi_ = curl_multi_init();
    curl_slist* headers_ = nullptr;
    HttpResponse response_;
    bool done_ = false;
};
}  // namespace

std::unique_ptr<HttpTransfer> CurlHttp::Send(const HttpRequest& request) {
    return std::make_unique<CurlTransfer>(request);
}
