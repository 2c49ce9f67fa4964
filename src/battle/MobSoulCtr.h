// A soul companion. It floats beside the mage and attacks on its own: it shoots, or flies over its target to strike it
// with a thunderbolt or to spray the ground around it. There is one for each soul slot, hidden while the slot is empty.
#pragma once

#include <string>
#include <vector>

#include "battle/ChrController.h"

class Animator;
class Drawable;
struct TableData_Mob;

class MobSoulCtr : public Component {
public:
    // `soulIdx` is a row of the monster table, or -1 for none.
    void SetSoul(int slot, int soulIdx);
    const TableData_Mob* NowSoulMob() const;

    std::vector<Drawable*> renders;
    // The soul's own monster, idling within a box whose largest side is `figureSize` world units long at grade 1,
    // centred on the companion. Optional.
    Animator* ani_figure = nullptr;
    float figureSize = 0.7f;
    std::vector<Color> colors_grade;  // Indexed by the grade itself.
    Object* TR_Root = nullptr;
    Object *TR_ShootRoot = nullptr, *Obj_AtkThunderRoot = nullptr, *Obj_AtkSprayRoot = nullptr;
    std::vector<Object*> ShootObjs, ThunderObjs, SprayObjs;  // From grade 1.
    Vec2 AreaHitSize{0, 0};
    std::string snd_shoot, snd_thunder, snd_spray;

    int NowIdx = -1;
    int NowSoulSlot = -1;
    ChrController::Ref TargetChr;

private:
    enum class Kind { Shoot, Thunder, Spray };

    void OnEnabled() override { StartTask("DoAttack", DoAttack()); }
    void OnFixedStep() override;

    void SetSoulMob();
    void ShowFigure(const TableData_Mob& mob);
    void ShowAttackLooks();
    int LevelsGained() const;
    void SetAtkSpeed();
    int64_t Damage() const;
    bool AttackAbleTarget();
    void CheckTarget();
    void StrikeTarget(int64_t damage);

    Task DoAttack();
    Task RT_Shoot(int64_t damage);
    Task RT_FlyToTarget();
    Task RT_Spray(int64_t damage);
    Task RT_Thunder(int64_t damage);

    Object* TR_ChrSlot = nullptr;
    Kind kind_ = Kind::Shoot;
    float atkDist_ = 4;  // From the mage.
    float atkSpeed = 5;  // Seconds between two attacks.
    bool isAtking = false;
};
