/*
 * Dresses a soul companion as its monster and runs its attacks. SetSoul fills in the looks, the
 * slot, the attack kind and the reach before it activates the object, because the DoAttack task
 * that starts on enabling uses them without a check. That task rests, waits for a target and
 * strikes, over and over. Meanwhile the fixed step holds the companion at its slot, and isAtking
 * tells it to let go while a thunder or spray soul is away. Speed and damage are worked out afresh
 * for each attack, so a level gained counts from the next one.
 */
#include "battle/MobSoulCtr.h"

#include "battle/InGameMgr.h"
#include "engine/anim/Animator.h"
#include "engine/draw/Drawable.h"
#include "engine/tween/Tween.h"
#include "playerdata/AppDataMgr.h"
#include "shell/AudioMgr.h"
#include "tables/TableDataMgr.h"

namespace {

// The kinds that fly out rest this much less, to make up for the way.
constexpr float FlightAllowance = 0.5f;

// Grade 1 is the first element. Grade 0 matches none, which is how ShowAttackLooks hides a whole
// set.
void ShowOnlyGrade(const std::vector<Object*>& looks, int grade) {
    for (int i = 0; i < std::ssize(looks); ++i) looks[i]->SetActive(i + 1 == grade);
}

// The box that a loop of the figure's idle sweeps, in art units: a flapping wing then keeps within the soul's size as
// a still body does. One loop is let pass first, past the blend from the rig's rest.
Rect IdleEnvelope(Animator& figure) {
    constexpr int Samples = 16;
    figure.Play("idle_1");
    const float loop = figure.StateLength();
    figure.Advance(loop);
    Rect envelope = figure.PosedBounds();
    for (int sample = 0; sample < Samples; ++sample) {
        // Sixteen even steps cover one loop: a loop of 0.8 seconds is sampled every 0.05. Each
        // pose can only widen the box.
        figure.Advance(loop / Samples);
        const Rect posed = figure.PosedBounds();
        envelope = Rect::Between(glm::min(envelope.Min(), posed.Min()), glm::max(envelope.Max(), posed.Max()));
    }
    // The sampling has moved the figure on, so the idle starts over for display.
    figure.Play("idle_1");
    return envelope;
}

}  // namespace

const TableData_Mob* MobSoulCtr::NowSoulMob() const {
    const auto& mobs = Tables().TD_Mob();
    return NowIdx >= 0 && NowIdx < std::ssize(mobs) ? &mobs[NowIdx] : nullptr;
}

// The flag and the tween of the previous soul are cleared first, since a flight under way would
// carry the new one off. Activation comes last, when all that the attack task reads is in place.
void MobSoulCtr::SetSoul(int slot, int soulIdx) {
    NowIdx = soulIdx;
    NowSoulSlot = slot;
    isAtking = false;
    tween::Kill(Owner());
    if (NowSoulMob()) SetSoulMob();
    SetActive(NowSoulMob() != nullptr);
}

void MobSoulCtr::SetSoulMob() {
    const TableData_Mob& mob = *NowSoulMob();
    for (Drawable* render : renders) {
        // The grade is the index here, without the minus one used elsewhere; a grade past the end
        // of the list gets white.
        render->color = mob.grade < std::ssize(colors_grade) ? colors_grade[mob.grade] : Color::White;
    }
    ShowFigure(mob);
    // Each grade above the first adds a tenth: grade 3 gives 1.2 times the base, or 3.6 by 4.8.
    TR_Root->scale = Vec2(3, 4) * (1 + static_cast<float>(mob.grade - 1) * 0.1f);
    TR_ChrSlot = Mage().Equip_MobSouls.at(NowSoulSlot);
    Owner().SetPosition(TR_ChrSlot->Position());

    // Any type other than "shoot" and "spray" becomes thunder.
    kind_ = mob.soul_type == "shoot" ? Kind::Shoot : mob.soul_type == "spray" ? Kind::Spray : Kind::Thunder;
    atkDist_ = kind_ == Kind::Shoot ? 8 : 7;
    ShowAttackLooks();
}

void MobSoulCtr::ShowFigure(const TableData_Mob& mob) {
    constexpr float ArtUnit = 0.01f;
    const std::string rig = "characters/" + mob._id;
    if (!ani_figure || !Animator::RigExists(rig)) return;
    ani_figure->SetRig(rig);
    const Rect art = IdleEnvelope(*ani_figure);
    // A box whose longer side is 140 art units is 1.4 world units long, so a figureSize of 0.7
    // gives a fit of 0.5. The offset below then moves the middle of the scaled box onto the
    // companion.
    const float fit = figureSize / (std::max(art.width, art.height) * ArtUnit);
    Object& figure = ani_figure->Owner();
    figure.scale = Vec2(fit);
    figure.place.offset = -art.Center() * ArtUnit * fit;
}

void MobSoulCtr::ShowAttackLooks() {
    for (Object* root : {TR_ShootRoot, Obj_AtkThunderRoot, Obj_AtkSprayRoot}) root->SetActive(false);
    const int grade = NowSoulMob()->grade;
    ShowOnlyGrade(ShootObjs, kind_ == Kind::Shoot ? grade : 0);
    ShowOnlyGrade(ThunderObjs, kind_ == Kind::Thunder ? grade : 0);
    ShowOnlyGrade(SprayObjs, kind_ == Kind::Spray ? grade : 0);
}

// At the slot, and at the size, that the screen shows with the camera at rest: the zoom of hits and grand skills
// would push a soul by the screen's edge out of view.
void MobSoulCtr::OnFixedStep() {
    // A shooter stays at its slot even while it attacks, as only its shot flies. The other kinds
    // would be pulled back in mid-flight without the flag.
    if (TR_ChrSlot && (!isAtking || kind_ == Kind::Shoot)) {
        Owner().SetPosition(Battle().UnzoomedPoint(TR_ChrSlot->Position()));
    }
    Owner().scale = Vec2(Battle().CameraZoom());
}

// Level 1 is the base and counts as 0, as does a soul that the player doesn't own.
int MobSoulCtr::LevelsGained() const {
    const HaveItemInfo* owned = FindById(Player().List_Mob, NowSoulMob()->_id);
    return owned ? owned->lv.Number() - 1 : 0;
}

// The tables hold attacks per second, and atkSpeed is the time between two. With a base of 0.5,
// 0.1 per level and 5 levels gained, the rate is 1; an orb effect of 25 percent makes it 1.25, so
// 0.8 seconds.
void MobSoulCtr::SetAtkSpeed() {
    const int index = NowSoulMob()->grade - 1;
    const float perSecond = Common().list_soul_equip_atk_speed.at(index) +
                            Common().list_soul_equip_atk_speed_add.at(index) * static_cast<float>(LevelsGained());
    const char* orbEffect = kind_ == Kind::Shoot ? "shoot" : kind_ == Kind::Spray ? "spray" : "thunder";
    atkSpeed = 1 / (perSecond * (1 + AppData().GetNowPlayerOrbEff(orbEffect) * 0.01f));
}

// A soul_atk of 150 with 10 per level and 5 levels gained is 200 percent: a base attack of 1000
// gives 2000, and a soul bonus of 20 percent brings it to about 2400.
int64_t MobSoulCtr::Damage() const {
    const TableData_Mob& mob = *NowSoulMob();
    const float percent =
        mob.soul_atk + Common().list_soul_equip_atk_add.at(mob.grade - 1) * static_cast<float>(LevelsGained());
    return Cut(percent * 0.01f * static_cast<float>(AppData().GetNowPlayerBaseATK(true)) *
               (1 + AppData().GetNowPlayerSoulAtkAdd() * 0.01f));
}

bool MobSoulCtr::AttackAbleTarget() {
    if (Battle().isLoading) return false;
    CheckTarget();
    return TargetChr != nullptr;
}

// Reach is measured from the mage and not from the soul, and only to the right. The random pick
// relies on RandomInt leaving out its upper bound.
void MobSoulCtr::CheckTarget() {
    std::vector<ChrController*> inReach;
    for (ChrController* enemy : Battle().chr_emList) {
        if (!enemy->IsDead() && enemy->Position().x < Mage().Position().x + atkDist_) inReach.push_back(enemy);
    }
    TargetChr = inReach.empty() ? nullptr : inReach[RandomInt(0, static_cast<int>(inReach.size()))];
}

// The target is chosen well before the blow lands and may be gone by then.
void MobSoulCtr::StrikeTarget(int64_t damage) {
    if (TargetChr) TargetChr->SetDamage(damage, true);
}

Task MobSoulCtr::DoAttack() {
    while (true) {
        SetAtkSpeed();
        co_await Seconds(kind_ == Kind::Shoot ? atkSpeed : atkSpeed - FlightAllowance);
        while (!AttackAbleTarget()) co_await Seconds(0.1f);

        // Set before the flight starts, or the next fixed step would put the soul back at its
        // slot.
        isAtking = true;
        const int64_t damage = Damage();
        if (kind_ == Kind::Shoot) {
            co_await RT_Shoot(damage);
            isAtking = false;
            continue;
        }
        co_await RT_FlyToTarget();
        Task strike = kind_ == Kind::Spray ? RT_Spray(damage) : RT_Thunder(damage);
        co_await strike;
        // The loop doesn't wait for the way back, so the next rest already runs during it. The
        // flag clears only on arrival, which keeps the fixed step from cutting the flight short.
        tween::Move(Owner(), TR_ChrSlot->Position(), 0.4f).With(Ease::InOutQuad).OnComplete([this] {
            isAtking = false;
        });
    }
}

Task MobSoulCtr::RT_Shoot(int64_t damage) {
    TR_ShootRoot->place.offset = {0, 0};
    TR_ShootRoot->SetActive(true);
    tween::Move(*TR_ShootRoot, Vec2(TargetChr->PointAt(BodyPoint::targetBody)) - Vec2(0.3f, 0), 0.4f);
    PlaySFX(snd_shoot);
    // The damage lands at 0.28 seconds, shortly before the shot's 0.4 second move is over; the
    // shot is hidden at 0.68.
    co_await Seconds(0.28f);
    StrikeTarget(damage);
    co_await Seconds(0.4f);
    TR_ShootRoot->SetActive(false);
}

// It aims ahead of a target that is still coming; the spray, which pours forwards, stays further back and higher.
Task MobSoulCtr::RT_FlyToTarget() {
    const bool sprays = kind_ == Kind::Spray;
    const bool coming = TargetChr->IsMoving();
    Vec3 goal = TargetChr->PointAt(BodyPoint::targetHead);
    goal.x -= coming ? RandomFloat(1, 1.5f) : RandomFloat(0.2f, 0.9f);
    goal.y += RandomFloat(1, 1.5f);
    float seconds = RandomFloat(0.3f, 0.4f);
    // For a target that is coming, the spray ends up 2 to 2.5 units before its head and 2 to 2.5
    // above it, after a flight of 0.15 to 0.25 seconds.
    if (sprays) {
        goal += Vec3(coming ? -1 : -0.5f, 1, 0);
        seconds -= 0.15f;
    }

    tween::Kill(Owner());
    tween::Move(Owner(), goal, seconds).With(Ease::OutQuart);
    co_await Seconds(seconds + 0.05f);
    // The target may have walked on during the flight, so the soul is held at least 0.2 to its
    // left.
    if (TargetChr) Owner().SetX(std::min(Owner().X(), TargetChr->Position().x - 0.2f));
}

Task MobSoulCtr::RT_Spray(int64_t damage) {
    Obj_AtkSprayRoot->SetActive(true);
    co_await Seconds(0.4f);
    PlaySFX(snd_spray);
    // The spray hits all the enemies in this box, whether or not the chosen target is still among
    // them.
    const Rect area = Rect::Around(Vec2(Obj_AtkSprayRoot->Position()) + Vec2(0.2f, 0), AreaHitSize);
    for (ChrController* enemy : FightersIn(area, Battle().chr_emList)) enemy->SetDamage(damage, true);
    co_await Seconds(0.54f);
    Obj_AtkSprayRoot->SetActive(false);
}

Task MobSoulCtr::RT_Thunder(int64_t damage) {
    PlaySFX(snd_thunder);
    Obj_AtkThunderRoot->SetActive(true);
    co_await Seconds(0.04f);
    StrikeTarget(damage);
    co_await Seconds(0.5f);
    Obj_AtkThunderRoot->SetActive(false);
}
