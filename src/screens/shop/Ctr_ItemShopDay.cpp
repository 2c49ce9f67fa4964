/*
 * Runs a row of daily offers that are unlocked one after another by watching ads. RefreshUI turns
 * today's count into covers, and those covers decide whether a press may start an ad. Once the ad
 * is watched, RT_TakeOffer raises the count, stamps the day, pays and redraws, while TwinOf
 * supplies the gem row's or the key row's own data by reference.
 */
#include "screens/shop/Ctr_ItemShopDay.h"

#include "battle/InGameMgr.h"
#include "battle/InGameUiMgr.h"
#include "engine/ui/Label.h"
#include "playerdata/AppDataMgr.h"
#include "playerdata/DailyStamp.h"
#include "screens/progression/Ctr_Mission.h"
#include "shell/localization/Localize.h"
#include "tables/TableDataMgr.h"

namespace {

// An empty stamp counts as long ago.
bool IsEarlierDay(std::string& stamp) {
    // The stamp is a reference into the player's data, so the filled-in date stays there.
    if (stamp.empty()) stamp = DateTime().DateText();
    return IsNewUtcDay(stamp);
}

bool Shows(const Object* cover) {
    return cover->IsActive();
}

}  // namespace

// The reset changes the count alone; the next save writes it.
void Ctr_ItemShopDay::RefreshUI() {
    const Twin twin = TwinOf();
    if (IsEarlierDay(twin.date)) twin.count.Number(0);
    const int taken = twin.count.Number();
    // With 2 taken, offers 0 and 1 are complete, 2 is open and 3 onward are locked. The locked
    // covers, labels and amounts must be at least as many as the complete covers.
    for (int i = 0; i < std::ssize(list_Complete); ++i) {
        list_Complete[i]->SetActive(i < taken);
        list_locked[i]->SetActive(i > taken);
        twin.labels[i]->SetText(AmountText(twin.amounts.at(i)));
    }
}

// Reads the covers as last drawn, not the count, so RefreshUI must have run before.
bool Ctr_ItemShopDay::IsOpen(int idx) const {
    return !Shows(list_Complete.at(idx)) && !Shows(list_locked.at(idx));
}

void Ctr_ItemShopDay::TakeOffer(int idx) {
    if (IsOpen(idx)) StartAsync(RT_TakeOffer(idx));
}

// A day that began while the row stayed on screen goes on with yesterday's count: the ad stamps it today.
Task Ctr_ItemShopDay::RT_TakeOffer(int idx) {
    const std::string adTag = FillText(TwinOf().adTag, idx);
    const bool watched = co_await Frame().ShowRewardAd(adTag);
    if (!watched) co_return;
    // Fetched after the ad, so that no references into the player's data are held during the wait.
    const Twin twin = TwinOf();
    AppData().SendGameEvent("Reward_Show", "reward", FillText(twin.reward, idx));
    twin.count.Add(1);
    // Must precede RefreshUI, which would otherwise take the old date for an earlier day and set
    // the count back to 0.
    twin.date = UtcNow().DateText();
    const int amount = twin.amounts.at(idx);
    Pay(amount, FillText("ad_shop_{0}", idx));
    RefreshUI();
    FlyIn(amount, Vec2(twin.labels.at(idx)->Owner().Position()));
}

// Gems

Ctr_ItemShopDay::Twin Ctr_ItemShopDayGem::TwinOf() {
    return {
        Player().Cnt_DayGemAD, Player().LastViewAD_DayGemAD, Common().list_ad_jewel_shop, list_gem, "ad_shop_gem{0}",
        "shop_gem{0}"};
}

void Ctr_ItemShopDayGem::Pay(int amount, const std::string& where) {
    AppData().ChangePlayerGetGem(amount, where);
}

void Ctr_ItemShopDayGem::FlyIn(int, Vec2 from) {
    Frame().ShowGetRewardGemAct(from);
}

// Keys

Ctr_ItemShopDay::Twin Ctr_ItemShopDayKey::TwinOf() {
    // The values fill Twin by position, so their order must follow its fields.
    return {Player().Cnt_DayKeyAD, Player().LastViewAD_DayKeyAD, Common().list_ad_key_shop, list_Key, "ad_shop_Key{0}",
            "shop_key{0}"};
}

std::string Ctr_ItemShopDayKey::AmountText(int amount) const {
    return Localize("{0}개", amount);
}

void Ctr_ItemShopDayKey::Pay(int amount, const std::string& where) {
    AppData().ChangePlayerGetKey(amount, where);
}

// One icon more than the keys, as the mission rewards fly.
void Ctr_ItemShopDayKey::FlyIn(int amount, Vec2 from) {
    Frame().MissionCtr->ShowGetRewardKeyAct(from, amount + 1);
}
