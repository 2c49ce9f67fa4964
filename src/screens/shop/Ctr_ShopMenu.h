// The shop, the fifth menu: four tabs (summons, packages, limited packs, exchanges), the daily reset of its counters,
// and the summons of souls and skills. Each kind of summon has a level that follows the number of summons made and
// sets the odds of the grades; a summon pays nothing itself, its callers do (gems, an ad, a reward).
//
// The same screen sells packs for AP, exchanges gems for other currencies and sells the store's products
// (Ctr_ShopMenu_Packs.cpp, Ctr_ShopMenu_Store.cpp). What these pay out flies to its counter as icons.
//
// Soul and skill summons are twins: the functions named for each are thin over one written for a SummonKind.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Store.h"
#include "screens/shop/SummonKind.h"
#include "shell/widgets/Showable.h"

class Ctr_GachaSkill;
class Ctr_GachaSoul;
class Ctr_GachaResult;
class Image;
class Label;
class ScrollView;
class TabButton;

class Ctr_ShopMenu : public Showable {
public:
    // Redraws the whole screen, while it is shown.
    void RefreshUI();
    // Starts a new UTC day for the free summons and the daily packs, when one has begun.
    void CheckTimeRefresh();
    void RefreshUI_PurchaseDay();
    void CheckUnlock();
    void RefreshUI_AP();
    // Red while the gems don't cover them.
    void RefreshSummonPrices();

    void OnClickTab_Gacha();
    void OnClickTab_Package();
    void OnClickTab_Limited();
    void OnClickTab_Change();

    // Answers the summon level. `act` animates the gauge from `lastLV`, the level before a summon, or 0.
    int RefreshGauge_GachaSoul(bool act, int lastLV) { return RefreshGauge(SummonKind::Soul, act, lastLV); }
    int RefreshGauge_GachaSkill(bool act, int lastLV) { return RefreshGauge(SummonKind::Skill, act, lastLV); }
    void ActLvUP_GachaSoul() { ActLvUP(SummonKind::Soul); }
    void ActLvUP_GachaSkill() { ActLvUP(SummonKind::Skill); }

    // Draws and grants `cnt`, and shows them. `isAd` marks a summon that no gems paid for; `where` is the copies'
    // reason tag, or empty; a `setGrade` above 0 fixes the grade of every draw.
    void Gacha_Soul(int cnt, bool isAd, const std::string& where, int setGrade) {
        Gacha(SummonKind::Soul, cnt, isAd, where, setGrade);
    }
    void Gacha_Skill(int cnt, bool isAd, const std::string& where, int setGrade) {
        Gacha(SummonKind::Skill, cnt, isAd, where, setGrade);
    }

    void BtnClick_SoulGacha10() { BuySummons(SummonKind::Soul, 10); }
    void BtnClick_SoulGacha30() { BuySummons(SummonKind::Soul, 30); }
    void BtnClick_SkillGacha10() { BuySummons(SummonKind::Skill, 10); }
    void BtnClick_SkillGacha30() { BuySummons(SummonKind::Skill, 30); }
    void BtnClick_SoulGachaAD() { SummonForAd(SummonKind::Soul); }
    void BtnClick_SkillGachaAD() { SummonForAd(SummonKind::Skill); }
    void GetRewardAD_Soul() { GetRewardAD(SummonKind::Soul); }
    void GetRewardAD_Skill() { GetRewardAD(SummonKind::Skill); }
    // Free skill summons, for a tutorial step's button.
    void TutoGachaSkill() { Gacha_Skill(15, true, "shop_tuto_skill", -1); }

    void BtnClick_AP();
    void BtnClick_GachaRate();

    // Packs for AP and exchanges of gems. Each tests the balance at the press only; the loading veil then keeps a
    // second offer from starting while the first pays.
    void BtnClick_BuyPack_Soul() { BuySummonPack(SummonKind::Soul); }
    void BtnClick_BuyPack_Skill() { BuySummonPack(SummonKind::Skill); }
    void BtnClick_BuyPack_Dun();
    void BtnClick_ChangeStone();
    void BtnClick_ChangeKey();
    void BtnClick_ChangeAP();

    // The store's products. A button does nothing while offline or while its product is not on offer.
    void BtnClick_BuyNoAds();
    void BtnClick_BuyLimitedPackSkill();
    void BtnClick_BuyLimitedPackSoul();
    void BtnClick_BuyLimitedPackStone();
    void BtnClick_BuyLimitedPackKey();
    void BtnClick_BuyLimitedPackAP();
    void BtnClick_BuyLimitedPackGem1();
    void BtnClick_BuyPackGem1();
    void BtnClick_BuyLimitedPackGem2();
    void BtnClick_BuyPackGem2();

    // The grants of a paid purchase, which then confirm it to the store. The settings screen also calls them for
    // a purchase that was paid but never confirmed. They check no limit: each call gives the product again.
    void BuyLimitedPackSkill(const StoreProduct& product) { GrantMythPack(SummonKind::Skill, product); }
    void BuyLimitedPackSoul(const StoreProduct& product) { GrantMythPack(SummonKind::Soul, product); }
    void BuyLimitedPackStone(const StoreProduct& product);
    void BuyLimitedPackKey(const StoreProduct& product);
    void BuyLimitedPackAP(const StoreProduct& product);
    void BuyLimitedPackGem1(const StoreProduct& product) { GrantGemPack("pd_package_gem1_one", product, 80'000, true); }
    void BuyPackGem1(const StoreProduct& product) { GrantGemPack("pd_package_gem1", product, 50'000, false); }
    void BuyLimitedPackGem2(const StoreProduct& product) {
        GrantGemPack("pd_package_gem2_one", product, 500'000, true);
    }
    void BuyPackGem2(const StoreProduct& product) { GrantGemPack("pd_package_gem2", product, 300'000, false); }

    TabButton *Tab_Gacha = nullptr, *Tab_Package = nullptr, *Tab_Limited = nullptr, *Tab_Change = nullptr;
    Object* Obj_PanGacha = nullptr;
    ScrollView *scrollView_Package = nullptr, *scrollView_Limited = nullptr;
    Object* Obj_PanChange = nullptr;
    Object* Obj_LockChangeTab = nullptr;
    Object* Obj_PanAP = nullptr;
    Label* lbl_AP = nullptr;

    // The offers of packages and limited packs. The scene may leave them out, and then they are passed over.
    Object* Obj_PanGotNoAds = nullptr;
    Label* lbl_noAdsDetail = nullptr;  // the scene's text, which the shop leaves as it is
    Object* Obj_LockLimitStone = nullptr;
    Label* lbl_unlock_limit_stone = nullptr;
    Object *Obj_PanSoldOut_Soul = nullptr, *Obj_PanSoldOut_Skill = nullptr, *Obj_PanSoldOut_Stone = nullptr;
    Object *Obj_PanSoldOut_Key = nullptr, *Obj_PanSoldOut_AP = nullptr;
    Object *Obj_PanLimitGem1 = nullptr, *Obj_PanLimitGem2 = nullptr;
    Label *lbl_limit_Soul = nullptr, *lbl_limit_Skill = nullptr, *lbl_limit_Stone = nullptr;

    // Where the icons of packs and exchanges fly from, and the shop's own pool of stone icons.
    Object *TR_PackDun = nullptr, *TR_RootMoveStone = nullptr;
    Object *TR_ChangeStone = nullptr, *TR_ChangeKey = nullptr, *TR_ChangeAP = nullptr;

    Image *img_GaugeGachaSoul = nullptr, *img_GaugeGachaSkill = nullptr;
    Label *lbl_GachaSoulLv = nullptr, *lbl_GachaSkillLv = nullptr;
    Label *lbl_GachaSoulCnt = nullptr, *lbl_GachaSkillCnt = nullptr;
    Label *lbl_GachaSoulAd = nullptr, *lbl_GachaSkillAd = nullptr;
    Label *lbl_gemSoul10 = nullptr, *lbl_gemSoul30 = nullptr, *lbl_gemSkill10 = nullptr, *lbl_gemSkill30 = nullptr;

    Ctr_GachaSoul* GachaSoulCtr = nullptr;
    Ctr_GachaSkill* GachaSkillCtr = nullptr;

private:
    // One kind's fields and names.
    struct Twin {
        Image* gauge;
        Label *level, *count, *adLeft;
        Ctr_GachaResult* results;
        const char* name;  // "soul" or "skill", in reason tags and event values
        const char* soldOutToast;
    };

    void OnFirstShown() override;
    void OnShown() override { RefreshUI(); }

    Twin TwinOf(SummonKind kind) const;
    void RefreshAdLeft(SummonKind kind);
    void ResetAdCountOnNewDay(SummonKind kind);
    void ShowTab(TabButton& tab, Object& content);
    int RefreshGauge(SummonKind kind, bool act, int lastLV);
    void ActLvUP(SummonKind kind);
    void Gacha(SummonKind kind, int cnt, bool isAd, const std::string& where, int setGrade);
    void CloseSummon(SummonKind kind, int levelBefore, std::vector<std::string> drawn);
    void GrantDraw(SummonKind kind, const std::string& id, int64_t gems, const std::string& where);
    void GrantCopy(SummonKind kind, const std::string& id, const std::string& where);
    void BuySummons(SummonKind kind, int cnt);
    void SummonForAd(SummonKind kind);
    Task RT_SummonForAd(SummonKind kind);
    void GetRewardAD(SummonKind kind);

    // Icons that fly from a point to their counter, a moment apart, and the refresh that ends the run. AP icons are
    // sent to `target`; the others know their way.
    struct FlyIn {
        Object* pool;
        Vec2 from;
        int count;
        std::optional<Vec2> target;
        std::function<void()> refresh;
    };
    Task RT_FlyIn(FlyIn flyIn);
    FlyIn StoneFlyIn(Vec2 from, int count);
    FlyIn KeyFlyIn(Vec2 from, int count);
    FlyIn APFlyIn(Vec2 from, int count, Vec2 target);
    FlyIn GemFlyIn(Vec2 from, int count);
    Vec2 ScreenCentre() const;

    void BuySummonPack(SummonKind kind);
    Task RT_BuySummonPack(SummonKind kind);
    Task RT_BuyDungeonPack();
    void Exchange(int64_t price, const char* tag, const std::function<void()>& grant, const FlyIn& flyIn);
    Task RT_Exchange(int64_t price, std::string tag, std::function<void()> grant, FlyIn flyIn);

    // `onOffer` is false while the product's cover shows.
    void BuyProduct(const std::string& id, bool onOffer);
    Task RT_BuyProduct(std::string id);
    void GrantPurchase(const StoreProduct& product);
    void GrantNoAds();
    void GrantMythPack(SummonKind kind, const StoreProduct& product);
    void GrantGemPack(const char* id, const StoreProduct& product, int64_t gems, bool firstPurchase);
    void FinishCurrencyPack(const char* id, const StoreProduct& product, const FlyIn& flyIn);
    void ConfirmPurchase(const char* id, const StoreProduct& product);
};
