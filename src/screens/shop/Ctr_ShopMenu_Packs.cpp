// The shop's packs for AP and its exchanges of gems, and the icons that fly to the counters when something is paid.
#include <cmath>

#include "battle/InGameMgr.h"
#include "battle/InGameUiMgr.h"
#include "engine/ui/Canvas.h"
#include "playerdata/AppDataMgr.h"
#include "screens/progression/Ctr_Mission.h"
#include "screens/progression/Ctr_Quest.h"
#include "screens/shop/Ctr_GachaResult.h"
#include "screens/shop/Ctr_ShopMenu.h"
#include "screens/upgrade/Ctr_MonsterMenu.h"
#include "screens/upgrade/Ctr_SkillMenu.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/Ctr_MoveTweenObj.h"
#include "shell/widgets/FlyIns.h"
#include "shell/widgets/TabButton.h"

namespace {

// The two prices are in AP. RT_BuySummonPack fixes the first twenty draws at the lower grade, so
// raising kSummonPackDraws alone adds only higher ones: 40 would give 20 and 20.
constexpr int kSummonPackPrice = 30, kDungeonPackPrice = 10, kSummonPackDraws = 30;

// A random moment of real time, so that a purchase feels like one.
TimedWait PurchaseWait(int shortestMs, int longestMs) {
    // Adding 1 lets longestMs itself come up, since RandomInt stops short of its upper end: (1000,
    // 1999) waits 1.000 to 1.999 seconds.
    return RealSeconds(static_cast<float>(RandomInt(shortestMs, longestMs + 1)) / 1000);
}

Vec2 PositionOf(const Object* object) {
    return Vec2(object->Position());
}

}  // namespace

// Fly-ins

Task Ctr_ShopMenu::RT_FlyIn(FlyIn flyIn) {
    // Sets up an icon on its release. The random shift of up to 50 keeps the icons from lying
    // exactly on one another. MovePos is written only when the FlyIn has a target, which of the
    // four makers below only APFlyIn sets.
    const auto place = [from = flyIn.from, target = flyIn.target](Object& icon) {
        icon.SetPosition(from + Vec2(RandomFloat(0, 50)));
        if (target) icon.Get<Ctr_MoveTweenObj>().MovePos = {*target, 0};
    };
    co_await ReleaseFlyIns(flyIn.pool, flyIn.count, place,
                           [] { return RealSeconds(static_cast<float>(RandomInt(10, 100)) / 1000); });
    // Runs after ReleaseFlyIns has finished, so the counter catches up at the end of the run,
    // although the balance itself was changed before the icons started.
    flyIn.refresh();
}

Ctr_ShopMenu::FlyIn Ctr_ShopMenu::StoneFlyIn(Vec2 from, int count) {
    return {TR_RootMoveStone, from, count, {}, [] { Frame().RefreshStone(); }};
}

Ctr_ShopMenu::FlyIn Ctr_ShopMenu::KeyFlyIn(Vec2 from, int count) {
    return {Frame().TR_MoveGetKey, from, count, {}, [] { Frame().RefreshKey(); }};
}

Ctr_ShopMenu::FlyIn Ctr_ShopMenu::APFlyIn(Vec2 from, int count, Vec2 target) {
    return {Frame().TR_MoveGetAP, from, count, target, [] { Frame().RefreshAP(); }};
}

Ctr_ShopMenu::FlyIn Ctr_ShopMenu::GemFlyIn(Vec2 from, int count) {
    return {Frame().TR_MoveGetGem, from, count, {}, [] { Frame().RefreshGoldGem(true); }};
}

// Needs a Canvas above the shop. Halves are rounded down, so a width of 1081 gives 540.
Vec2 Ctr_ShopMenu::ScreenCentre() const {
    const Vec2 screen = Owner().FindAbove<Canvas>()->Owner().Size();
    return {std::floor(screen.x / 2), std::floor(screen.y / 2)};
}

// Packs for AP

void Ctr_ShopMenu::BuySummonPack(SummonKind kind) {
    if (Player().AP.Number() < kSummonPackPrice) return Frame().ShowToast(Localize("AP가 부족합니다."));
    StartAsync(RT_BuySummonPack(kind));
}

// Twenty epic draws and ten legendary ones, in that order. The balance was tested at the press.
Task Ctr_ShopMenu::RT_BuySummonPack(SummonKind kind) {
    Frame().ShowLoading(true);
    co_await PurchaseWait(1000, 1999);
    Frame().ShowLoading(false);
    const std::string tag = FillText("shop_package_{0}", TwinOf(kind).name);
    // Nothing below waits, so oneSave spans the price, all the grants and CloseSummon without
    // being held across frames.
    const AppDataMgr::OneSave oneSave;
    // The flag tells the direction: true takes the AP away, false gives it, as in
    // BtnClick_ChangeAP.
    AppData().ChangePlayerAP(kSummonPackPrice, true, tag);
    Frame().RefreshAP();
    // Read once, before the first draw: all thirty draws then use the same level, and CloseSummon
    // is given the level from before the summon.
    const int level = RefreshGauge(kind, false, 0);
    std::vector<std::string> drawn;
    drawn.reserve(kSummonPackDraws);
    for (int i = 0; i < kSummonPackDraws; ++i) {
        drawn.push_back(DrawSummon(kind, level, i < 20 ? 4 : 5));
        GrantDraw(kind, drawn.back(), 100, tag);
    }
    CloseSummon(kind, level, std::move(drawn));
}

void Ctr_ShopMenu::BtnClick_BuyPack_Dun() {
    if (Player().AP.Number() < kDungeonPackPrice) return Frame().ShowToast(Localize("AP가 부족합니다."));
    StartAsync(RT_BuyDungeonPack());
}

// The icon counts are for show and don't follow the amounts: 3 icons stand for 2 keys, and 11 to
// 15 for 1,000 stones. The runs are awaited in turn, so the stones start after the keys.
Task Ctr_ShopMenu::RT_BuyDungeonPack() {
    Frame().ShowLoading(true);
    co_await PurchaseWait(1000, 1999);
    Frame().ShowLoading(false);
    {
        // The block ends oneSave before the fly-ins, which wait between icons.
        const AppDataMgr::OneSave oneSave;
        AppData().ChangePlayerAP(kDungeonPackPrice, true, "shop_package_dun");
        AppData().ChangePlayerGetStone(1000, "shop_package_dun");
        AppData().ChangePlayerGetKey(2, "shop_package_dun");
    }
    Frame().RefreshAP();
    const Vec2 from = PositionOf(TR_PackDun);
    co_await RT_FlyIn(KeyFlyIn(from, 3));
    co_await RT_FlyIn(StoneFlyIn(from, RandomInt(11, 16)));
}

// Exchanges of gems

void Ctr_ShopMenu::BtnClick_ChangeStone() {
    Exchange(
        3'000, "shop_change_stone", [] { AppData().ChangePlayerGetStone(10'000, "shop_change_stone"); },
        StoneFlyIn(PositionOf(TR_ChangeStone), RandomInt(16, 21)));
}

void Ctr_ShopMenu::BtnClick_ChangeKey() {
    Exchange(
        5'000, "shop_change_key", [] { AppData().ChangePlayerGetKey(5, "shop_change_key"); },
        KeyFlyIn(PositionOf(TR_ChangeKey), 6));
}

// These icons head for the package tab, whereas those of the AP product bought in the store head
// for Obj_PanAP.
void Ctr_ShopMenu::BtnClick_ChangeAP() {
    Exchange(
        10'000, "shop_change_AP", [] { AppData().ChangePlayerAP(10, false, "shop_change_AP"); },
        APFlyIn(PositionOf(TR_ChangeAP), 11, PositionOf(&Tab_Package->Owner())));
}

void Ctr_ShopMenu::Exchange(int64_t price, const char* tag, const std::function<void()>& grant, const FlyIn& flyIn) {
    if (Player().Gem.Number() < price) return Frame().ShowToast(Localize("보석이 부족합니다."));
    StartAsync(RT_Exchange(price, tag, grant, flyIn));
}

// Takes its arguments by value because it outlives the call to Exchange: references to the
// caller's grant and flyIn would dangle after the first wait.
Task Ctr_ShopMenu::RT_Exchange(int64_t price, std::string tag, std::function<void()> grant, FlyIn flyIn) {
    Frame().ShowLoading(true);
    co_await PurchaseWait(1000, 1499);
    Frame().ShowLoading(false);
    {
        const AppDataMgr::OneSave oneSave;
        AppData().ChangePlayerUseGem(price, tag);
        grant();
    }
    co_await RT_FlyIn(std::move(flyIn));
    // The fly-in refreshed only the currency received; the gems spent show on their counter from
    // here.
    Frame().RefreshGoldGem(true);
}
