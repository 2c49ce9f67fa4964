// The shop, the fifth menu: four tabs (summons, packages, limited packs, exchanges), the daily reset of its counters,
// and the summons of souls and skills. Each kind of summon has a level that follows the number of summons made and
// sets the odds of the grades; a summon pays nothing itself, its callers do (gems, an ad, a reward).
//
// Soul and skill summons are twins: the functions named for each are thin over one written for a SummonKind.
#pragma once

#include <string>
#include <vector>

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

    TabButton *Tab_Gacha = nullptr, *Tab_Package = nullptr, *Tab_Limited = nullptr, *Tab_Change = nullptr;
    Object* Obj_PanGacha = nullptr;
    ScrollView *scrollView_Package = nullptr, *scrollView_Limited = nullptr;
    Object* Obj_PanChange = nullptr;
    Object* Obj_LockChangeTab = nullptr;
    Object* Obj_PanAP = nullptr;
    Label* lbl_AP = nullptr;

    // The offers of packages and limited packs. The scene may leave them out, and then they are passed over.
    Object* Obj_PanGotNoAds = nullptr;
    Object* Obj_LockLimitStone = nullptr;
    Label* lbl_unlock_limit_stone = nullptr;
    Object *Obj_PanSoldOut_Soul = nullptr, *Obj_PanSoldOut_Skill = nullptr, *Obj_PanSoldOut_Stone = nullptr;
    Object *Obj_PanSoldOut_Key = nullptr, *Obj_PanSoldOut_AP = nullptr;
    Object *Obj_PanLimitGem1 = nullptr, *Obj_PanLimitGem2 = nullptr;
    Label *lbl_limit_Soul = nullptr, *lbl_limit_Skill = nullptr, *lbl_limit_Stone = nullptr;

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
    void GrantDraw(SummonKind kind, const std::string& id, int64_t gems, const std::string& where);
    void BuySummons(SummonKind kind, int cnt);
    void SummonForAd(SummonKind kind);
    Task RT_SummonForAd(SummonKind kind);
    void GetRewardAD(SummonKind kind);
};
