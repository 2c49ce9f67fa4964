/*
 * Works out the gold for the time away, reveals it step by step and pays it. InitView fixes both
 * ends of the absence, so waiting in the popup adds nothing, and the label, the single reward and
 * the doubled one are all computed from those two times. Both buttons end in Pay, and completeGet
 * keeps one from paying after the other. The fly-in that Pay starts then refreshes the frame and
 * closes the popup.
 */
#include "screens/progression/Ctr_OfflineReward.h"

#include <algorithm>

#include "battle/InGameUiMgr.h"
#include "engine/core/Math.h"
#include "engine/ui/Label.h"
#include "playerdata/AppDataMgr.h"
#include "screens/progression/Ctr_Tuto.h"
#include "screens/upgrade/Ctr_StatusMenu.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/FlyIns.h"
#include "tables/TableDataMgr.h"

namespace {

constexpr float RevealStepSeconds = 0.5f;

// Kills a minute, as a multiple of the design's base, by the best stage.
int HuntFactor(int maxStage) {
    // The highest limit stands first because the first match wins: stage 2700 misses 3000 and gets
    // 8, while anything below 200 falls through to 1.
    constexpr std::pair<int, int> steps[] = {{3000, 10}, {2600, 8}, {2000, 6}, {1400, 4}, {1000, 3}, {200, 2}};
    for (const auto& [fromStage, factor] : steps) {
        if (maxStage >= fromStage) return factor;
    }
    return 1;
}

bool IsCapFull() {
    return AppData().OfflineRewardCapSeconds() >= Common().offline_reward_total_max_sec;
}

std::string TwoDigits(int64_t value) {
    return fmt::format("{:02}", value);
}

}  // namespace

void Ctr_OfflineReward::OnShown() {
    Ctr_Tuto::RaiseOverTutorial(Owner());
    InitView();
}

void Ctr_OfflineReward::InitView() {
    for (Object* hidden : {Obj_BtnClose, Obj_PanGoldReward, Obj_Btn2x, Obj_PanSoul}) hidden->SetActive(false);
    CheckPauseTime = DateTime::ParseOrLongAgo(Player().LastPause);
    CheckResumeTime = UtcNow();
    completeGet = false;

    const auto seconds = Cut(RewardSeconds());
    // Leftover seconds are not shown: 7384 seconds give 02 hours and 03 minutes.
    const std::string hours = TwoDigits(seconds / 3600), minutes = TwoDigits(seconds % 3600 / 60);
    lbl_rewardTime->SetText(
        IsCapFull() ? Localize("보상시간 : {0}시간{1}분", hours, minutes)
                    : Localize("보상시간 : {0}시간{1}분\n*더 높은 스테이지에 도달 할 수록 보상 시간이 늘어납니다.",
                               hours, minutes));
    StartTask("RT_Reveal", RT_Reveal());
}

double Ctr_OfflineReward::AwaySeconds() const {
    return std::max(CheckResumeTime.SecondsSince(CheckPauseTime), 0.0);
}

double Ctr_OfflineReward::RewardSeconds() const {
    return std::min(AwaySeconds(), static_cast<double>(AppData().OfflineRewardCapSeconds()));
}

// The best stage sets the kills a minute, the current stage the gold a kill. With a base of 10, 90
// minutes at best stage 1500 make 90 * 4 * 10 = 3600 kills, or 5400 when ad-free; at 20 gold each
// the latter pay 108000.
int64_t Ctr_OfflineReward::GetNowRewardGold() const {
    const PlayerData& player = Player();
    const int64_t minutes = Cut(RewardSeconds() / 60);
    int64_t kills = minutes * HuntFactor(player.Max_Stage.Number()) * Common().offline_reward_1min_hunt;
    if (player.IsAdFree()) kills = Cut(static_cast<float>(kills) * 1.5f);
    return kills * Tables().StageRow(player.Now_Stage.Number()).Gold.Number();
}

Task Ctr_OfflineReward::RT_Reveal() {
    lbl_gold->SetText(TableDataMgr::Get3NumDisplayString(GetNowRewardGold()));
    co_await NextFrame();
    Obj_PanGoldReward->SetActive(true);
    co_await RealSeconds(RevealStepSeconds);
    Obj_Btn2x->SetActive(true);
    co_await RealSeconds(RevealStepSeconds);
    Obj_BtnClose->SetActive(true);
}

void Ctr_OfflineReward::BtnClick_Close() {
    if (completeGet) return;
    Pay(GetNowRewardGold(), "offline");
}

void Ctr_OfflineReward::BtnClick_Get2X() {
    StartAsync(RT_Get2X());
}

Task Ctr_OfflineReward::RT_Get2X() {
    const bool watched = co_await Frame().ShowRewardAd("ad_offline_2x");
    // Without a watched ad the popup stays as it is, and the single reward can still be taken.
    if (!watched) co_return;
    AppData().SendGameEvent("Reward_Show", "reward", std::string("offline_2x"));
    Frame().ShowLoading(true);
    co_await RealSeconds(RandomFloat(0.3f, 0.599f));
    Frame().ShowLoading(false);
    // The single reward may have been paid during the waits above, so the flag is tested here and
    // not before the ad.
    if (!completeGet) Pay(2 * GetNowRewardGold(), "offline_2x");
}

void Ctr_OfflineReward::Pay(int64_t gold, std::string_view where) {
    Player().LastPause.clear();
    AppData().ChangePlayerGetGold(gold, where);
    completeGet = true;
    // The forced update can claim before the reveal is through; stopping it keeps buttons from
    // appearing after the payment.
    StopTask("RT_Reveal");
    StartTask("RT_GetRewardGoldAct", RT_GetRewardGoldAct());
}

// The gold is already added when this starts, so the icons are just for show.
Task Ctr_OfflineReward::RT_GetRewardGoldAct() {
    const Vec2 from(lbl_gold->Owner().Position());
    co_await ReleaseFlyIns(
        Frame().TR_MoveGetRewardGold, RandomInt(15, 20) + 1,
        [from](Object& icon) { icon.SetPosition(Vec3(from + Vec2(RandomFloat(0, 50)), 0)); }, NextFrame);
    Frame().RefreshGoldGem(false);
    Frame().MenuUpgradeCtr->RefreshUI();
    Frame().CheckAttendance();
    SetActive(false);
}
