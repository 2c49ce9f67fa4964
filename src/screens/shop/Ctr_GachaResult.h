// The summon result screens: every summon hands them the drawn ids, and they reveal one cell per id with sounds and
// grade effects. After a reveal of several that held a real copy they offer the all-in repeat, 30 summons after 30
// for gems until the player stops it or the gems run short.
//
// A cell shows an item id in its grade's frame, or one of the conversions "ap" and "gem", which the summon paid in
// place of a copy. Soul and skill screens and cells are twins over the classes below.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "screens/shop/SummonKind.h"
#include "shell/widgets/Showable.h"

class Button;
class CanvasGroup;
class IconSet;
class Image;
class Label;
struct TableData_Mob;
struct TableData_Skill;

class Ctr_GachaItem : public Component {
public:
    // `cnt` is the gem count that a "gem" shows; 0 shows none.
    void SetItem(const std::string& id, int cnt);
    void RefreshUi();

    std::string setID;
    int NowIdx = -1;  // In the kind's table; -1 for none or a conversion.

    IconSet* TR_GradeRoot = nullptr;
    IconSet* TR_IconRoot = nullptr;
    Object *Obj_grade4Ptc = nullptr, *Obj_grade5Ptc = nullptr, *Obj_grade6Ptc = nullptr, *Obj_grade7Ptc = nullptr;
    Object *Obj_ChangeAP = nullptr, *Obj_ChangeGem = nullptr;
    Label* lbl_gem = nullptr;

protected:
    explicit Ctr_GachaItem(SummonKind kind) : kind_(kind) {}
    virtual void TintByGrade(int /*grade*/) {}

private:
    void OnEnabled() override { RefreshUi(); }
    int GradeOfRow() const;
    void HideAll();
    void ShakeForGrade();

    SummonKind kind_;
};

class Ctr_GachaItemSkill : public Ctr_GachaItem {
public:
    Ctr_GachaItemSkill() : Ctr_GachaItem(SummonKind::Skill) {}
    const TableData_Skill* NowSkillData() const;
};

class Ctr_GachaItemSoul : public Ctr_GachaItem {
public:
    Ctr_GachaItemSoul() : Ctr_GachaItem(SummonKind::Soul) {}
    const TableData_Mob* NowMobData() const;

    Image* img_soul = nullptr;
    std::vector<Color> colors_grade;  // By grade; element 0 is unused.

private:
    void TintByGrade(int grade) override;
};

class Ctr_GachaResult : public Showable {
public:
    // Shows the ids in draw order, restarting the reveal if one is running.
    void SetInfo(std::vector<std::string> list);
    void ShowGacha();
    void BtnClick_Close();
    // True starts the repeat (paying for the first 30 when the gems suffice); false ends it after the running reveal.
    void BtnClick_Allin(bool act);
    bool isAllIn = false;

    std::vector<std::string> List_NowGacha;
    CanvasGroup *CVG_PanGachaOne = nullptr, *CVG_PanGacha10 = nullptr, *CVG_PanGacha30 = nullptr;
    Ctr_GachaItem* GachaOne_Item = nullptr;
    Button* Btn_Close = nullptr;
    Object* Obj_lblComplete = nullptr;
    Object *Obj_BtnAllin = nullptr, *Obj_BtnAllinHide = nullptr;
    Sound snd_gacha;
    std::vector<Sound> list_sndDoremi;  // Rising tones, one per revealed cell.

protected:
    explicit Ctr_GachaResult(SummonKind kind) : kind_(kind) {}

private:
    void OnShown() override { ShowGacha(); }
    void OnDisabled() override;

    Task RT_RevealOne();
    Task RT_RevealMany();
    Task RT_EndReveal();
    bool CanRepeat() const;
    bool HasRealEntry() const;
    void PayAndSummon30();
    int NextTone();

    SummonKind kind_;
    int tone_ = 0, toneStep_ = 1;
};

class Ctr_GachaSkill : public Ctr_GachaResult {
public:
    Ctr_GachaSkill() : Ctr_GachaResult(SummonKind::Skill) {}
};

class Ctr_GachaSoul : public Ctr_GachaResult {
public:
    Ctr_GachaSoul() : Ctr_GachaResult(SummonKind::Soul) {}
};
