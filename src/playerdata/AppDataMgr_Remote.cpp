// What comes from and goes to the publisher: remote configuration with its updates, and the notification.

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "platform/Device.h"
#include "playerdata/Addresses.h"
#include "playerdata/AppDataMgr.h"
#include "playerdata/PlayerSetup.h"
#include "playerdata/SceneLinks.h"
#include "services/VL_AppHelper.h"
#include "shell/GameSpeed.h"
#include "shell/localization/LocalizedManager.h"
#include "tables/TableDataMgr.h"

namespace {

constexpr char kStopCall[] = "ForcedUpdateStopTimescale";
constexpr int kMasterRankGroup = 1;

template <class Int>
std::optional<Int> ParseInteger(std::string_view text) {
    Int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string RemoteText(const std::string& key) {
    return VL_AppHelper::Instance().GetRemoteConfig_String(key);
}

template <class Int>
Int RemoteNumber(const std::string& key, Int fallback) {
    return ParseInteger<Int>(RemoteText(key)).value_or(fallback);
}

void ApplyRankingRules(PlayerData& player, CommonData& common) {
    const int newbieGroup = RemoteNumber("rank_newbie_group", 6);
    int& group = player.RankGroup;
    if (player.Max_Stage.Number() < kVeteranStage) group = newbieGroup;
    if (group > kMasterRankGroup && group <= RemoteNumber("rank_sum_last_group", 4)) group = kMasterRankGroup;

    const std::string prefix = group == kMasterRankGroup ? "rank_min_master_"
                               : group == newbieGroup    ? "rank_min_newbie_"
                                                         : "rank_min_";
    common.rank_stage_min = RemoteNumber(prefix + "stage", common.rank_stage_min);
    common.rank_battle_min = RemoteNumber(prefix + "battle", common.rank_battle_min);
    common.rank_devilking_min = RemoteNumber("rank_min_devilking", common.rank_devilking_min);
    LogWarning("=========== rank_min_stage : {}, rank_min_battle : {}, rank_min_devilking : {}", common.rank_stage_min,
               common.rank_battle_min, common.rank_devilking_min);
}

void OfferUpdate() {
    if (Engine::Current().SceneName() != AppDefines::constSceneName::Logo) return;
    auto* dialog = SystemDialogLink::Current();
    if (!dialog || dialog->isPopupDialog()) return;
    const auto onAnswer = [](bool accepted) {
        if (accepted) Device::Current().OpenUrl(AppDataMgr::store_url());
    };
    dialog->ShowConfirm(Localize("업데이트"), Localize("새로운 버전이 있습니다.\n스토어로 이동할까요?"), onAnswer, "OK",
                        "CANCEL");
}

// Nobody is woken: what would fall between 21:00 and 08:00 moves to the next 8 o'clock hour.
DateTime AtWakingHours(DateTime time) {
    const int hour = time.ToCivil().hour;
    const int hoursToWait = hour < 8 ? 8 - hour : hour > 20 ? 32 - hour : 0;
    return time.PlusSeconds(hoursToWait * 3600);
}

}  // namespace

void AppDataMgr::RefreshRemoteConfig() {
    VL_AppHelper::Instance().RefreshRemoteConfig();
    VL_AppHelper::Instance().CallBackCompleteRemoteConfigFetch([this] { OnCallback_FetchRemoteConfig(); });
}

void AppDataMgr::OnCallback_FetchRemoteConfig() {
    CheckVersion();
    ApplyRankingRules(playerData, Tables().DataCommon());
}

std::optional<int64_t> AppDataMgr::getVersionCkNum(std::string_view version) {
    if (std::ranges::count(version, '.') != 2) return std::nullopt;
    int64_t number = 0;
    for (const int64_t weight : {100'000, 1000, 1}) {
        const size_t dot = version.find('.');
        const auto part = ParseInteger<int>(version.substr(0, dot));
        if (!part) return std::nullopt;
        number += *part * weight;
        version.remove_prefix(dot + 1);
    }
    return number;
}

std::string AppDataMgr::store_url() {
    return AddressOf(Device::Current().IsAndroid() ? "store_android" : "store_ios");
}

void AppDataMgr::CheckVersion() {
    const Device& device = Device::Current();
    const std::string newest = RemoteText(device.IsAndroid() ? "app_ver" : "app_ver_ios");
    const std::string oldestAllowed = RemoteText(device.IsAndroid() ? "min_ver" : "min_ver_ios");
    LogWarning("===========rc_App_Ver : {}, rc_Min_Ver : {}, nowVer : {}", newest, oldestAllowed, device.appVersion);

    // A version that does not parse compares lowest, so it asks for nothing.
    const auto ours = getVersionCkNum(device.appVersion);
    if (!ours) return;
    mustUpdate = ours < getVersionCkNum(oldestAllowed);
    if (mustUpdate) {
        ShowForcedUpdate();
    } else if (ours < getVersionCkNum(newest)) {
        OfferUpdate();
    }
}

void AppDataMgr::ShowForcedUpdate() {
    CallLater(kStopCall, 60, [this] { ForcedUpdateStopTimescale(); });
    const std::string message = Localize("새로운 버전이 있습니다.\n스토어로 이동합니다.");
    auto* game = GameSceneLink::Current();
    if (!game) return StartTask(RT_InsistOnUpdate(message));
    game->CloseOfflineReward();
    game->ShowGameAlert(message, [this] { LeaveForStore(); });
}

// The alert waits its turn, and comes back after its button: a player who returns from the store without the update
// is not left before a screen that says nothing.
Task AppDataMgr::RT_InsistOnUpdate(std::string message) {
    while (mustUpdate && SystemDialogLink::Current()) {
        if (!IsSystemDialogOpen()) {
            SystemDialogLink::Current()->ShowAlert(
                Localize("업데이트"), message, [this](bool) { LeaveForStore(); }, "OK");
        }
        co_await NextFrame();
    }
}

void AppDataMgr::LeaveForStore() {
    CancelCall(kStopCall);
    GameSpeed::Get().Begin(GameSpeed::Cause::ForcedUpdate);
    Device::Current().OpenUrl(store_url());
}

void AppDataMgr::ForcedUpdateStopTimescale() {
    CancelCall(kStopCall);
    GameSpeed& speed = GameSpeed::Get();
    speed.Begin(GameSpeed::Cause::ForcedUpdate);
    // Slowly, so that the dungeon's artifact is paid and the stage comes back before the game stops.
    auto* game = GameSceneLink::Current();
    if (game && game->GiveUpArtifactDungeon()) speed.Begin(GameSpeed::Cause::UpdateGivesUpDungeon);
}

float AppDataMgr::OfflineRewardCapSeconds() const {
    const CommonData& common = Common();
    const int steps = playerData.Max_Stage.Number() / std::max(common.offline_reward_add_max_term_stage, 1);
    return std::min(common.offline_reward_max_sec + static_cast<float>(steps) * common.offline_reward_add_max_sec,
                    common.offline_reward_total_max_sec);
}

void AppDataMgr::RegistLocalPush() {
    // A deleted or logged-out player has no reward to come back for.
    if (saveFile_ == SaveFile::Closed) return;
    if (!Device::Current().IsMobile() || Preferences().GetInt(AppDefines::constPrefKeys::PUSH, 1) == 0) return;
    if (playerData.Max_Stage.Number() < Common().unlock_offline_reward) return;

    const DateTime time = AtWakingHours(LocalNow().PlusSeconds(OfflineRewardCapSeconds()));
    VL_AppHelper& services = VL_AppHelper::Instance();
    if (LocalizedManager::Instance().curLanguage == Language::Korean) {
        // In Korea such a notice must say that it is advertising, and how to refuse it.
        services.LocalPushSend(time, "(광고)오프라인 보상이 가득 찼습니다. 접속해서 획득하세요!",
                               "(수신거부:게임 내 설정)");
    } else {
        services.LocalPushSend(time, Localize("오프라인 보상이 가득 찼습니다. 접속해서 획득하세요!"), "");
    }
}
