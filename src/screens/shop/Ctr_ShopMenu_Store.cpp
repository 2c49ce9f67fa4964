// The store's products: their buy buttons, the store's answer, and the grants that pay a purchase and then confirm it
// to the store. Until it is confirmed a purchase stays pending, so that one paid for is never lost to a crash.
#include <algorithm>
#include <array>
#include <utility>

#include "battle/InGameMgr.h"
#include "battle/InGameUiMgr.h"
#include "engine/core/AwaitAnswer.h"
#include "engine/core/Log.h"
#include "platform/Device.h"
#include "playerdata/AppDataMgr.h"
#include "screens/shop/Ctr_ShopMenu.h"
#include "services/VL_AppHelper.h"
#include "shell/Ctr_Dialog.h"
#include "shell/localization/Localize.h"

namespace {

using AppDefines::kAdFreeProduct;
using Grant = void (Ctr_ShopMenu::*)(const StoreProduct&);

// Ties a store id to the member function that grants it. Ad removal has no entry, since
// GrantPurchase handles it before looking here.
struct Product {
    std::string_view id;
    Grant grant;
    const char* itemText;  // what the success alert names
};

// The ids must match those that the grants pass on, because ShowPurchased looks them up again. The
// amounts in the texts are written by hand and must follow the grants: 50,000 + 30,000 is the
// 80,000 that BuyLimitedPackGem1 gives, and 300,000 + 200,000 the 500,000 of BuyLimitedPackGem2.
constexpr std::array<Product, 9> kPacks{{
    {"pd_limited_skill_myth", &Ctr_ShopMenu::BuyLimitedPackSkill, "마법사 스킬 신화 30개"},
    {"pd_limited_soul_myth", &Ctr_ShopMenu::BuyLimitedPackSoul, "몬스터 정수 신화 30개"},
    {"pd_limited_stone", &Ctr_ShopMenu::BuyLimitedPackStone, "마석 100,000개"},
    {"pd_limited_key", &Ctr_ShopMenu::BuyLimitedPackKey, "열쇠 100개"},
    {"pd_limited_ap", &Ctr_ShopMenu::BuyLimitedPackAP, "AP 300개"},
    {"pd_package_gem1_one", &Ctr_ShopMenu::BuyLimitedPackGem1, "보석 50,000개 +30,000개(최초 구매 시)"},
    {"pd_package_gem1", &Ctr_ShopMenu::BuyPackGem1, "보석 50,000개"},
    {"pd_package_gem2_one", &Ctr_ShopMenu::BuyLimitedPackGem2, "보석 300,000개 +200,000개(최초 구매 시)"},
    {"pd_package_gem2", &Ctr_ShopMenu::BuyPackGem2, "보석 300,000개"},
}};

// Answers null for an id outside the table; otherwise the pointer is into kPacks and stays valid.
const Product* FindPack(std::string_view id) {
    const auto found = std::ranges::find(kPacks, id, &Product::id);
    return found == kPacks.end() ? nullptr : &*found;
}

// A cover that the scene leaves out counts as not showing, so its product stays on offer.
bool Shows(const Object* cover) {
    return cover && cover->IsActive();
}

// A daily product enters both lists, a gem pack only the first. An id already listed is added
// again.
void RecordPurchase(const char* id, bool daily) {
    Player().List_Purchase.emplace_back(id);
    if (daily) Player().List_Purchase_Day.emplace_back(id);
}

// The id must be in kPacks, as the result of the search is used without a test.
void ShowPurchased(std::string_view id) {
    const std::string item = Localize(FindPack(id)->itemText);
    Frame().DialogCtr->ShowAlert(item + "\n\n" + Localize("구매에 성공했습니다."));
}

// The event's values alternate between name and value: "pd" with the product, "uid" with the
// player.
void SendPurchaseEvent(std::string_view id) {
    AppData().SendGameEvent("Purchase", {"pd", std::string(id), "uid", Player().uid});
}

}  // namespace

// Buttons

void Ctr_ShopMenu::BtnClick_BuyNoAds() {
    BuyProduct(kAdFreeProduct, !Shows(Obj_PanGotNoAds));
}

void Ctr_ShopMenu::BtnClick_BuyLimitedPackSkill() {
    BuyProduct("pd_limited_skill_myth", !Shows(Obj_PanSoldOut_Skill));
}

void Ctr_ShopMenu::BtnClick_BuyLimitedPackSoul() {
    BuyProduct("pd_limited_soul_myth", !Shows(Obj_PanSoldOut_Soul));
}

void Ctr_ShopMenu::BtnClick_BuyLimitedPackStone() {
    // Either cover is enough to hold the product back: sold out, or still locked.
    BuyProduct("pd_limited_stone", !Shows(Obj_PanSoldOut_Stone) && !Shows(Obj_LockLimitStone));
}

void Ctr_ShopMenu::BtnClick_BuyLimitedPackKey() {
    BuyProduct("pd_limited_key", !Shows(Obj_PanSoldOut_Key));
}

void Ctr_ShopMenu::BtnClick_BuyLimitedPackAP() {
    BuyProduct("pd_limited_ap", !Shows(Obj_PanSoldOut_AP));
}

void Ctr_ShopMenu::BtnClick_BuyLimitedPackGem1() {
    // No cover is consulted for the gem packs, so BuyProduct turns them away only when the device
    // is offline.
    BuyProduct("pd_package_gem1_one", true);
}

void Ctr_ShopMenu::BtnClick_BuyPackGem1() {
    BuyProduct("pd_package_gem1", true);
}

void Ctr_ShopMenu::BtnClick_BuyLimitedPackGem2() {
    BuyProduct("pd_package_gem2_one", true);
}

void Ctr_ShopMenu::BtnClick_BuyPackGem2() {
    BuyProduct("pd_package_gem2", true);
}

// The purchase

void Ctr_ShopMenu::BuyProduct(const std::string& id, bool onOffer) {
    if (!Device::Current().online || !onOffer) return;
    Frame().ShowLoading(true);
    StartAsync(RT_BuyProduct(id));
}

// Takes the id by value: the coroutine waits for the store long after BuyProduct has returned, and
// the lambda below refers to this copy.
Task Ctr_ShopMenu::RT_BuyProduct(std::string id) {
    using Result = VL_AppHelper::PurchaseResult;
    using Answer = std::pair<Result, std::optional<StoreProduct>>;
    // Turns the store's callback into a value to await. The product is copied into the answer, so
    // that it doesn't depend on how long the store keeps the object behind the pointer.
    const Answer answer = co_await AwaitAnswer<Answer>([&id](auto reply) {
        VL_AppHelper::Instance().IAP_BuyProductID(id, [reply](Result result, const StoreProduct* product) {
            reply(result, product ? std::optional<StoreProduct>(*product) : std::nullopt);
        });
    });
    // Lifted before the result is looked at, so that failure and success both clear the veil that
    // BuyProduct raised.
    Frame().ShowLoading(false);
    if (answer.first != Result::Success) {
        Frame().DialogCtr->ShowAlert(Localize("구매에 실패했습니다."));
        co_return;
    }
    // A success may come without a product; the id that was asked for then stands in.
    GrantPurchase(answer.second.value_or(StoreProduct{id}));
}

// The store answers with the product that it was paid for, which is what is granted.
void Ctr_ShopMenu::GrantPurchase(const StoreProduct& product) {
    if (product.id == kAdFreeProduct) return GrantNoAds();
    const Product* pack = FindPack(product.id);
    // An unknown id is only logged: nothing is granted and the purchase is not confirmed.
    if (!pack) return LogWarning("A purchase of {} that the shop does not sell", product.id);
    (this->*pack->grant)(product);
}

// Ad removal is no pack: it enters no purchase list and leaves no record.
void Ctr_ShopMenu::GrantNoAds() {
    AppData().ChangePlayerGetNoAds();
    Frame().DialogCtr->ShowAlert(Localize("구매에 성공했습니다."));
    if (Obj_PanGotNoAds) Obj_PanGotNoAds->SetActive(true);
    VL_AppHelper::Instance().IAP_FinishPurchase(kAdFreeProduct);
    SendPurchaseEvent(kAdFreeProduct);
}

// Grants

void Ctr_ShopMenu::BuyLimitedPackStone(const StoreProduct& product) {
    RecordPurchase("pd_limited_stone", true);
    AppData().ChangePlayerGetStone(100'000, "purchase");
    FinishCurrencyPack("pd_limited_stone", product, StoneFlyIn(ScreenCentre(), RandomInt(16, 21)));
}

void Ctr_ShopMenu::BuyLimitedPackKey(const StoreProduct& product) {
    RecordPurchase("pd_limited_key", true);
    AppData().ChangePlayerGetKey(100, "purchase");
    FinishCurrencyPack("pd_limited_key", product, KeyFlyIn(ScreenCentre(), RandomInt(11, 16)));
}

void Ctr_ShopMenu::BuyLimitedPackAP(const StoreProduct& product) {
    RecordPurchase("pd_limited_ap", true);
    AppData().ChangePlayerAP(300, false, "purchase");
    FinishCurrencyPack("pd_limited_ap", product,
                       APFlyIn(ScreenCentre(), RandomInt(11, 16), Vec2(Obj_PanAP->Position())));
}

// The amount already includes any first-purchase bonus. firstPurchase only makes the run of icons
// longer, 16 to 20 instead of 11 to 15.
void Ctr_ShopMenu::GrantGemPack(const char* id, const StoreProduct& product, int64_t gems, bool firstPurchase) {
    RecordPurchase(id, false);
    AppData().ChangePlayerGetGem(gems, "purchase");
    const int icons = firstPurchase ? RandomInt(16, 21) : RandomInt(11, 16);
    FinishCurrencyPack(id, product, GemFlyIn(ScreenCentre(), icons));
}

// Expects the pack to be recorded and its currency given already. The cloud save is called for
// before the store is told; the other way round, a crash in between could leave a confirmed
// purchase with its grant unsaved. The fly-in is started, not awaited, so the alert and the
// confirmation don't wait for the icons.
void Ctr_ShopMenu::FinishCurrencyPack(const char* id, const StoreProduct& product, const FlyIn& flyIn) {
    AppData().SavePlayerDataCloud();
    StartAsync(RT_FlyIn(flyIn));
    ShowPurchased(id);
    ConfirmPurchase(id, product);
}

// Thirty mythic draws, each granted as a copy.
void Ctr_ShopMenu::GrantMythPack(SummonKind kind, const StoreProduct& product) {
    const char* id = kind == SummonKind::Soul ? "pd_limited_soul_myth" : "pd_limited_skill_myth";
    {
        const AppDataMgr::OneSave oneSave;
        // One level serves all the draws and then goes to CloseSummon as the level from before
        // them. The grade is fixed at 6 for each draw.
        const int level = RefreshGauge(kind, false, 0);
        std::vector<std::string> drawn;
        for (int i = 0; i < 30; ++i) {
            drawn.push_back(DrawSummon(kind, level, 6));
            GrantCopy(kind, drawn.back(), "purchase");
        }
        RecordPurchase(id, true);
        CloseSummon(kind, level, std::move(drawn));
    }
    // Called after the block, so that oneSave has ended first.
    AppData().SaveDataCloud();
    ShowPurchased(id);
    ConfirmPurchase(id, product);
}

// Only now is the store told that the purchase was granted.
void Ctr_ShopMenu::ConfirmPurchase(const char* id, const StoreProduct& product) {
    VL_AppHelper::Instance().IAP_FinishPurchase(id);
    SendPurchaseEvent(id);
    AppData().SavePurchaseData(product.transactionId, product.receipt);
    // Redraws the offers now that the purchase lists have changed.
    RefreshUI();
}
