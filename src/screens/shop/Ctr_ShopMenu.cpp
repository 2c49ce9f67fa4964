/*
 * Runs the shop menu: its tabs, daily limits, locks and the two kinds of summon. Paid and ad
 * summons both end in Gacha, which draws and grants the items one by one and then lets CloseSummon
 * raise the total, save, animate the level gauge and open the result screen. TwinOf picks the
 * widgets and names of a kind, so that souls and skills share the same code. Limits and counts
 * live in the player's data and are reset by CheckTimeRefresh when a new UTC day is noticed, which
 * happens on a refresh rather than by a timer.
 */
#include "screens/shop/Ctr_ShopMenu.h"

#include <algorithm>

#include "battle/InGameMgr.h"
#include "battle/InGameUiMgr.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "playerdata/AppDataMgr.h"
#include "playerdata/DailyStamp.h"
#include "screens/progression/Ctr_Mission.h"
#include "screens/progression/Ctr_Quest.h"
#include "screens/shop/Ctr_GachaResult.h"
#include "screens/upgrade/Ctr_MonsterMenu.h"
#include "screens/upgrade/Ctr_SkillMenu.h"
#include "shell/Ctr_Dialog.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/CostLabel.h"
#include "shell/widgets/TabButton.h"
#include "tables/TableDataMgr.h"

namespace {

constexpr int kDailyPackLimit = 2;

bool IsEarlierDay(std::string& stamp) {
    // Written through the reference, so an empty stamp in the player's data is replaced by the
    // earliest date.
    if (stamp.empty()) stamp = DateTime().DateText();
    return IsNewUtcDay(stamp);
}

bool Contains(const std::vector<std::string>& list, std::string_view id) {
    return std::ranges::find(list, id) != list.end();
}

// Accepts null and then does nothing.
void ShowIf(Object* object, bool shown) {
    if (object) object->SetActive(shown);
}

// A pack that may be bought twice a day: its label shows how often it was today.
void ShowDailyLimit(Label* label, std::string_view name, std::string_view productId, Object* soldOut) {
    if (!label) return;
    // The list holds one entry per purchase, so the same product twice reads as 2/2 and shows the
    // sold-out cover.
    const auto bought = std::ranges::count(Player().List_Purchase_Day, productId);
    label->SetText(FillText("{0} ({1}/{2})", Localize(name), bought, kDailyPackLimit));
    ShowIf(soldOut, bought >= kDailyPackLimit);
}

}  // namespace

Ctr_ShopMenu::Twin Ctr_ShopMenu::TwinOf(SummonKind kind) const {
    if (kind == SummonKind::Soul) {
        // Filled by position in the order of Twin's fields. The toast is kept as its untranslated
        // key and localized when it is shown.
        return {img_GaugeGachaSoul, lbl_GachaSoulLv, lbl_GachaSoulCnt,           lbl_GachaSoulAd,
                GachaSoulCtr,       "soul",          "오늘 무료 정수 소환 품절!"};
    }
    return {img_GaugeGachaSkill, lbl_GachaSkillLv, lbl_GachaSkillCnt,          lbl_GachaSkillAd,
            GachaSkillCtr,       "skill",          "오늘 무료 스킬 소환 품절!"};
}

// The screen

void Ctr_ShopMenu::OnFirstShown() {
    Obj_PanGacha->SetActive(true);
    scrollView_Package->Owner().SetActive(false);
    // The amounts are written once here; later refreshes only recolour them against the gems.
    for (Label* price : {lbl_gemSoul10, lbl_gemSkill10}) price->SetText(std::to_string(SummonPrice(10)));
    for (Label* price : {lbl_gemSoul30, lbl_gemSkill30}) price->SetText(std::to_string(SummonPrice(30)));
    if (lbl_unlock_limit_stone) lbl_unlock_limit_stone->SetText(UnlockText(Common().unlock_tower2));
    RefreshUI();
}

void Ctr_ShopMenu::RefreshUI() {
    if (!IsActive()) return;
    // Comes before the gauges, which also draw the ad counts, so they show the counts of the new
    // day.
    CheckTimeRefresh();
    RefreshUI_PurchaseDay();
    RefreshGauge_GachaSkill(false, 0);
    RefreshGauge_GachaSoul(false, 0);
    CheckUnlock();
    RefreshUI_AP();
    RefreshSummonPrices();
    ShowIf(Obj_PanGotNoAds, Player().IsAdFree());
    Obj_PanAP->SetActive(!Tab_Gacha->isOn());
}

void Ctr_ShopMenu::RefreshAdLeft(SummonKind kind) {
    const int most = Common().gacha_ad_day_max;
    TwinOf(kind).adLeft->SetText(FillText("{0}/{1}", most - AdSummonsToday(kind).Number(), most));
}

// The stored date stays: only a free summon taken stamps it.
void Ctr_ShopMenu::ResetAdCountOnNewDay(SummonKind kind) {
    if (!IsEarlierDay(AdSummonDate(kind))) return;
    // Until a free summon is taken, every later check finds the old date and writes 0 again. That
    // loses nothing, because GetRewardAD raises the count and stamps the date together.
    AdSummonsToday(kind).Number(0);
    RefreshAdLeft(kind);
}

void Ctr_ShopMenu::CheckTimeRefresh() {
    ResetAdCountOnNewDay(SummonKind::Soul);
    ResetAdCountOnNewDay(SummonKind::Skill);
    if (IsEarlierDay(Player().Purchase_Day_Date)) {
        Player().List_Purchase_Day.clear();
        // Stamped at once, unlike the ad counts: with the old date left in place, the next check
        // would clear purchases made since this one.
        Player().Purchase_Day_Date = UtcNow().DateText();
        RefreshUI_PurchaseDay();
    }
}

void Ctr_ShopMenu::RefreshUI_PurchaseDay() {
    ShowDailyLimit(lbl_limit_Skill, "일일 한정 신화 스킬 패키지", "pd_limited_skill_myth", Obj_PanSoldOut_Skill);
    ShowDailyLimit(lbl_limit_Soul, "일일 한정 신화 정수 패키지", "pd_limited_soul_myth", Obj_PanSoldOut_Soul);
    ShowDailyLimit(lbl_limit_Stone, "일일 한정 마석 100,000개", "pd_limited_stone", Obj_PanSoldOut_Stone);
    const auto& today = Player().List_Purchase_Day;
    // These two packs are sold out after one purchase a day.
    ShowIf(Obj_PanSoldOut_Key, Contains(today, "pd_limited_key"));
    ShowIf(Obj_PanSoldOut_AP, Contains(today, "pd_limited_ap"));
    // The other way round from the covers above: shown while the pack has not been bought. It
    // reads the purchase list that the daily reset leaves alone.
    ShowIf(Obj_PanLimitGem1, !Contains(Player().List_Purchase, "pd_package_gem1_one"));
    ShowIf(Obj_PanLimitGem2, !Contains(Player().List_Purchase, "pd_package_gem2_one"));
}

void Ctr_ShopMenu::CheckUnlock() {
    const int best = Player().Max_Stage.Number();
    // The best stage must lie beyond the unlock stage: with an unlock at 50, a best of 50 is still
    // locked and 51 opens it.
    ShowIf(Obj_LockLimitStone, Common().unlock_tower2 >= best);
    Obj_LockChangeTab->SetActive(Common().unlock_shop_change >= best);
    CheckTimeRefresh();
}

void Ctr_ShopMenu::RefreshUI_AP() {
    lbl_AP->SetText(std::to_string(Player().AP.Number()));
}

// Depends on the current gems, so it has to run again after they change for the colours to be
// right.
void Ctr_ShopMenu::RefreshSummonPrices() {
    const int64_t gems = Player().Gem.Number();
    for (Label* price : {lbl_gemSoul10, lbl_gemSkill10}) ColorCost(*price, SummonPrice(10), gems);
    for (Label* price : {lbl_gemSoul30, lbl_gemSkill30}) ColorCost(*price, SummonPrice(30), gems);
}

// Tabs

void Ctr_ShopMenu::ShowTab(TabButton& tab, Object& content) {
    for (TabButton* each : {Tab_Gacha, Tab_Package, Tab_Limited, Tab_Change}) each->SetOn(each == &tab);
    Obj_PanAP->SetActive(!Tab_Gacha->isOn());
    // The tab buttons and the AP panel are already set at this point. Each switch leaves one
    // content on, so if this one is active there is nothing to swap.
    if (content.IsActive()) return;
    for (Object* each : {Obj_PanGacha, &scrollView_Package->Owner(), &scrollView_Limited->Owner(), Obj_PanChange}) {
        each->SetActive(each == &content);
    }
}

void Ctr_ShopMenu::OnClickTab_Gacha() {
    ShowTab(*Tab_Gacha, *Obj_PanGacha);
}

void Ctr_ShopMenu::OnClickTab_Package() {
    ShowTab(*Tab_Package, scrollView_Package->Owner());
}

void Ctr_ShopMenu::OnClickTab_Limited() {
    ShowTab(*Tab_Limited, scrollView_Limited->Owner());
}

void Ctr_ShopMenu::OnClickTab_Change() {
    // The lock is read from its cover, which is as recent as the last CheckUnlock.
    if (Obj_LockChangeTab->IsActive()) return Frame().ShowToast(UnlockText(Common().unlock_shop_change));
    ShowTab(*Tab_Change, *Obj_PanChange);
}

// The summon level

int Ctr_ShopMenu::RefreshGauge(SummonKind kind, bool act, int lastLV) {
    const Twin twin = TwinOf(kind);
    RefreshAdLeft(kind);
    const auto& needs = Common().list_gacha_cnt_need_up;
    const SummonLevel now = SummonLevelOf(SummonTotal(kind).Number(), needs);
    if (now.max) {
        twin.level->SetText(FillText("Lv.{0}", needs.size()));
        twin.count->SetText("MAX");
        // A fill animation still running would move the gauge away from full.
        tween::Kill(*twin.gauge);
        twin.gauge->fill = 1;
        return now.level;
    }
    if (!act) {
        twin.gauge->fill = now.fill;
    } else if (lastLV >= 1 && now.level > lastLV) {
        // Fills up the old level first; the new one shows once that is done.
        const int lastNeed = needs.at(lastLV - 1);
        twin.count->SetText(FillText("{0}/{1}", lastNeed, lastNeed));
        tween::Fill(*twin.gauge, 1, 0.2f).OnComplete([this, kind] { ActLvUP(kind); });
        // Leaves before the level text is written, so the old level stays visible until ActLvUP
        // runs.
        return now.level;
    } else {
        tween::Fill(*twin.gauge, now.fill, 0.2f);
    }
    twin.level->SetText(FillText("Lv.{0}", now.level));
    twin.count->SetText(FillText("{0}/{1}", now.progress, now.need));
    return now.level;
}

void Ctr_ShopMenu::ActLvUP(SummonKind kind) {
    Object& level = TwinOf(kind).level->Owner();
    level.scale = Vec2(1.2f);
    tween::Scale(level, 1, 0.1f);
    // The 0 keeps RefreshGauge out of its fill-up branch, which would call this method again. The
    // bar now moves from full to the fill of the new level, even if several levels were gained at
    // once.
    RefreshGauge(kind, true, 0);
}

// Summons

// One save for the whole summon, with what the caller paid for it.
void Ctr_ShopMenu::Gacha(SummonKind kind, int cnt, bool isAd, const std::string& where, int setGrade) {
    const AppDataMgr::OneSave oneSave;
    // Taken before the draws and kept for all of them: a summon that crosses a level still draws
    // at the old one. CloseSummon needs it too, to notice the rise.
    const int level = RefreshGauge(kind, false, 0);
    // A tag from the caller wins; otherwise an ad summon is logged as shop_ad and a bought one by
    // its count, as in shop_30.
    const std::string tag = !where.empty() ? where : isAd ? "shop_ad" : FillText("shop_{0}", cnt);
    std::vector<std::string> drawn;
    drawn.reserve(cnt);
    for (int i = 0; i < cnt; ++i) {
        drawn.push_back(DrawSummon(kind, level, setGrade));
        // The draw is already in the list, so the first one can be asked for even at index 0. The
        // result screen works out the gems from the same three values.
        GrantDraw(kind, drawn.back(), GemsForDraw(cnt, i, drawn.front() == "gem"), tag);
    }
    CloseSummon(kind, level, std::move(drawn));
    if (!isAd) Frame().RefreshGoldGem(false);
}

// What every summon does once its draws are granted, whoever paid for them.
void Ctr_ShopMenu::CloseSummon(SummonKind kind, int levelBefore, std::vector<std::string> drawn) {
    const Twin twin = TwinOf(kind);
    // Conversions count towards the summon level as well. The total must rise before the gauge is
    // refreshed, since the gauge computes the level from it.
    SummonTotal(kind).Add(static_cast<int>(drawn.size()));
    Frame().MissionCtr->AddCntMissionDay(FillText("gacha_{0}", twin.name));
    AppData().SavePlayerData_NoLog();
    RefreshGauge(kind, true, levelBefore);
    Frame().MainQuestCtr->GachaRefreshCheck();
    // The list is moved away here, so its size had to be read earlier. During an all-in repeat
    // this call restarts the reveal on the screen that asked for the summon.
    twin.results->SetInfo(std::move(drawn));
    if (kind == SummonKind::Soul) {
        Frame().MenuMobCtr->RefreshUI();
    } else {
        Frame().MenuSkillCtr->RefreshUI();
    }
}

// A copy, or what stands in for one once the kind can hold no more.
void Ctr_ShopMenu::GrantDraw(SummonKind kind, const std::string& id, int64_t gems, const std::string& where) {
    // Conversions are logged under this tag, such as gacha_soul_max, instead of the caller's.
    const std::string maxTag = FillText("gacha_{0}_max", TwinOf(kind).name);
    if (id == "ap") {
        AppData().ChangePlayerAP(1, false, maxTag);
    } else if (id == "gem") {
        AppData().ChangePlayerGetGem(gems, maxTag);
    } else {
        GrantCopy(kind, id, where);
    }
}

void Ctr_ShopMenu::GrantCopy(SummonKind kind, const std::string& id, const std::string& where) {
    if (kind == SummonKind::Soul) {
        AppData().ChangePlayerGetSoul(1, id, where);
    } else {
        AppData().ChangePlayerGetSkill(1, id, where);
    }
}

void Ctr_ShopMenu::BuySummons(SummonKind kind, int cnt) {
    const int64_t price = SummonPrice(cnt);
    if (Player().Gem.Number() < price) return Frame().ShowToast(Localize("보석이 부족합니다."));
    // Opened before the gems are taken, so that the payment falls under the same save as the
    // draws. The guard inside Gacha is then nested in this one.
    const AppDataMgr::OneSave oneSave;
    AppData().ChangePlayerUseGem(price, FillText("shop_gacha_{0}_{1}", TwinOf(kind).name, cnt));
    Frame().RefreshGoldGem(false);
    Gacha(kind, cnt, false, "", -1);
}

// The limit is checked at the press only, not again when the ad pays.
void Ctr_ShopMenu::SummonForAd(SummonKind kind) {
    if (AdSummonsToday(kind).Number() >= Common().gacha_ad_day_max) {
        return Frame().ShowToast(Localize(TwinOf(kind).soldOutToast));
    }
    StartAsync(RT_SummonForAd(kind));
}

Task Ctr_ShopMenu::RT_SummonForAd(SummonKind kind) {
    const std::string name = TwinOf(kind).name;
    const bool watched = co_await Frame().ShowRewardAd(FillText("ad_gacha_{0}", name));
    // An ad that was not watched to its reward costs nothing: neither the count nor the date has
    // been touched yet.
    if (!watched) co_return;
    // Sent only while the count is 0, so it has to stand before GetRewardAD, which raises the
    // count.
    if (AdSummonsToday(kind).Number() == 0) AppData().SendGameEvent("Reward_Show", "reward", "gacha_" + name);
    GetRewardAD(kind);
}

void Ctr_ShopMenu::GetRewardAD(SummonKind kind) {
    AdSummonsToday(kind).Add(1);
    // Without today's date the next CheckTimeRefresh would set the count just raised back to 0.
    AdSummonDate(kind) = UtcNow().DateText();
    // No gems are taken on this path. The empty tag together with the ad flag makes Gacha log the
    // copies as shop_ad.
    Gacha(kind, 15, true, "", -1);
}

// Information

void Ctr_ShopMenu::BtnClick_AP() {
    Frame().DialogCtr->ShowAlert(
        Localize("AP는 광고 시청시 1개씩 획득 하며 아티팩트를 분해시 추가로 획득 가능합니다."));
}

void Ctr_ShopMenu::BtnClick_GachaRate() {
    Frame().DialogCtr->ShowGachaRate();
}
