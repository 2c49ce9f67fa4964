// The current user's records in the cloud database, and the remote configuration.
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "services/VL_AppHelper.h"

namespace {
constexpr double RemoteConfigCacheSeconds = 12 * 60 * 60;

void LogFailure(const char* operation, const ServiceError& error) {
    LogError("{} : failed", operation);
    LogError("{} : {}", operation, error.message);
}

// With the database off the root answers at once, and that is no error worth a line.
Reply<> ChangeReply(const char* operation, bool isDatabaseOn, VL_AppHelper::ResultCallback callback) {
    return [=](const Answer<>& answer) {
        if (!answer.Ok() && isDatabaseOn) LogFailure(operation, answer.error);
        if (callback) callback(answer.Ok());
    };
}

Reply<std::string> ReadReply(const char* operation, bool isDatabaseOn, VL_AppHelper::LoadCallback callback) {
    return [=](const Answer<std::string>& answer) {
        if (!answer.Ok() && isDatabaseOn) LogFailure(operation, answer.error);
        if (callback) callback(answer.Ok(), answer.Ok() ? answer.value : isDatabaseOn ? "failed" : "NONE_INIT");
    };
}
}  // namespace

void VL_AppHelper::Init_CloudDB() {
    isAbleCloudDB = !Settings->Url_DB.empty();
    if (!isAbleCloudDB) return;
    Database& database = Platform::Current().database;
    if (Settings->UseOffline_LocalSaveDB) database.EnableOfflinePersistence();
    CloudDBRoot = DatabaseNode(database);
}

DatabaseNode VL_AppHelper::UserNode(const std::string& tableName) const {
    return CloudDBRoot.Child(tableName).Child(VL_UserID);
}

void VL_AppHelper::SaveGameDataCloud(const std::string& tableName, const std::string& saveJsonData,
                                     ResultCallback callback) {
    UserNode(tableName).Write(saveJsonData, ChangeReply(__func__, isAbleCloudDB, std::move(callback)));
}

void VL_AppHelper::SaveGameDataCloudChild(const std::string& tableName, const std::string& child,
                                          const std::string& saveJsonData, ResultCallback callback) {
    UserNode(tableName).Child(child).Write(saveJsonData, ChangeReply(__func__, isAbleCloudDB, std::move(callback)));
}

void VL_AppHelper::RemoveGameDataCloud(const std::string& tableName, ResultCallback callback) {
    UserNode(tableName).Remove(ChangeReply(__func__, isAbleCloudDB, std::move(callback)));
}

void VL_AppHelper::LoadGameDataCloud(const std::string& tableName, LoadCallback callback) {
    UserNode(tableName).Read(ReadReply(__func__, isAbleCloudDB, std::move(callback)));
}

void VL_AppHelper::LoadGameDataCloudChild(const std::string& tableName, const std::string& child,
                                          LoadCallback callback) {
    const auto unquote = [callback = std::move(callback)](bool ok, const std::string& text) {
        if (callback) callback(ok, Json::Parse(text).value_or(Json()).String(text));
    };
    UserNode(tableName).Child(child).Read(ReadReply(__func__, isAbleCloudDB, unquote));
}

void VL_AppHelper::Init_RemoteConfig() {
    std::map<std::string, std::string> defaults;
    for (const auto& [key, val] : Settings->Default_Remote_Config) defaults[key] = val;
    Platform::Current().remoteConfig.SetDefaults(std::move(defaults));
    RefreshRemoteConfig();
}

void VL_AppHelper::RefreshRemoteConfig() {
    isUpdateRemoteConfig = false;
    if (dependencyStatus != CloudStatus::Available) return;
    const double cacheSeconds = Device::Current().IsMobile() && !DevMode ? RemoteConfigCacheSeconds : 0;
    Platform::Current().remoteConfig.Fetch(cacheSeconds, [this](const auto& time) { FetchRemoteConfigComplete(time); });
}

void VL_AppHelper::FetchRemoteConfigComplete(const Answer<std::string>& fetchTime) {
    if (!fetchTime.Ok()) return LogError("{} was unsuccessful\nLastFetchStatus: {}", __func__, fetchTime.error.message);
    Platform::Current().remoteConfig.Activate([this, time = fetchTime.value] {
        isUpdateRemoteConfig = true;
        LogInfo("Remote data loaded and ready for use. Last fetch time {}.", time);
    });
}

void VL_AppHelper::CallBackCompleteRemoteConfigFetch(Action callback) {
    StartTask(RT_WaitRemoteConfigFetchComplete(std::move(callback)));
}

Task VL_AppHelper::RT_WaitRemoteConfigFetchComplete(Action callback) {
    co_await Until([this] { return isUpdateRemoteConfig; });
    if (callback) callback();
}

std::string VL_AppHelper::GetRemoteConfig_String(const std::string& key) const {
    return GetRemoteConfig_Value(key).data;
}

ConfigValue VL_AppHelper::GetRemoteConfig_Value(const std::string& key) const {
    return Platform::Current().remoteConfig.Get(key);
}
