// From a hit's power to the HP that it takes: criticals, evasion, defences and shields, and the reaction.
#include <algorithm>

#include "battle/ChrController.h"
#include "battle/InGameUiMgr.h"
#include "engine/anim/Animator.h"
#include "engine/tween/Tween.h"
#include "playerdata/AppDataMgr.h"
#include "tables/TableRows.h"

using GameMode = InGameMgr::GameMode;

// One blow on its way through the resolvers, which change dmg in place; ApplyDamage and Report
// then only read it.
struct ChrController::Hit {
    int64_t dmg = 0;
    bool critical = false;
    Vec3 anchor{0};  // Where its text shows.
};

namespace {

constexpr float StruckDepth = -0.5f;
// A blow warms the fighter's colours for a blink; a full red would blot out its face and clothes.
constexpr Color StruckTint{1, 0.62f, 0.58f};
constexpr float StruckHold = 0.06f, StruckFade = 0.12f;

bool Evades(float percent) {
    return percent > 0 && RandomFloat(0, 100) < percent;
}

// The fewest mana points, of `have`, that buy `needed` HP.
int ManaToCover(int64_t needed, float hpPerMana, int have) {
    // Halves the range while the answer stays within low to high, and relies on `have` being
    // enough. With 10 HP needed, 3 per point and 8 points: 4 gives 12, 2 gives 6, 3 gives 9, so
    // the answer is 4. Without mana it is 0.
    int low = std::min(1, have), high = have;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (hpPerMana * static_cast<float>(middle) >= static_cast<float>(needed)) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

}  // namespace

void ChrController::SetDamage(int64_t power, bool soulAtk) {
    if (IsDead()) return;
    Hit hit{power};
    if (!(isPlayer_ ? ResolveOnPlayer(hit) : ResolveOnMonster(hit, soulAtk))) return;
    // A blow that was absorbed whole still gets reported, but there is no flash and no reaction.
    if (hit.dmg <= 0) return Report(hit, 0);
    ApplyDamage(hit);
}

bool ChrController::ResolveOnMonster(Hit& hit, bool soulAtk) {
    AppDataMgr& data = AppData();
    hit.critical = RandomFloat(0, 100) <= data.GetNowPlayerCritical();
    if (hit.critical) hit.dmg = Scaled(hit.dmg, data.GetNowPlayerCriticalPower());
    // Guard comes off after the critical: 100 doubled less a guard of 30 is 170. At least 1 is
    // left, however high the guard.
    hit.dmg = std::max<int64_t>(hit.dmg - guard_.Number(), 1);

    hit.anchor = Position() + Vec3(0, posHeadPoint_.y * SizeRate(), posHeadPoint_.z);
    hit.anchor.x += RandomFloat(-0.15f, 0.15f);
    hit.anchor.y += RandomFloat(1.4f, 1.6f) * SizeRate();

    const bool inStage = Battle().InStage();
    if (!inStage || isBoss) hit.dmg = Scaled(hit.dmg, data.GetNowPlayerBossAtkAdd());
    if (inStage && !soulAtk && !PassStageDefence(hit)) return false;
    if (inStage && !isBoss) hit.dmg = Scaled(hit.dmg, 1 + data.GetNowPlayerOrbEff("mob_dmg") * 0.01f);
    if (LockedMove && Battle().NowGameMode == GameMode::DungeonGold) Battle().SetMoveAble_NowGoldDungeonMob();
    return true;
}

// A stage's `boss_dex` is evasion up to 100, and defence beyond.
bool ChrController::PassStageDefence(Hit& hit) {
    const float dex = Battle().NowStageData->boss_dex;
    if (dex <= 0) return true;
    float evasion = std::min(dex, 100.f);
    float defence = dex - evasion;
    // For a dex of 130 a boss has 100 evasion and 30 defence, an ordinary monster 50 and 15. Below
    // 10 nothing is halved, so 8 stays 8 while 12 becomes 6.
    if (!isBoss && evasion >= 10) {
        evasion /= 2;
        defence /= 2;
    }
    if (Evades(evasion - AppData().GetNowPlayerAim())) {
        Frame().ShowAvoid(hit.anchor, *this);
        return false;
    }
    defence -= AppData().GetNowPlayerPenetrate();
    if (defence > 0) hit.dmg = Scaled(hit.dmg, 1 - std::min(defence, 100.f) * 0.01f);
    return true;
}

bool ChrController::ResolveOnPlayer(Hit& hit) {
    AppDataMgr& data = AppData();
    hit.dmg = std::max<int64_t>(hit.dmg - guard_.Number(), 1);
    hit.anchor = Position() + Vec3(2 * posHeadPoint_.x, posHeadPoint_.y, posHeadPoint_.z);
    hit.anchor.x -= RandomFloat(0.1f, 0.4f);
    hit.anchor.y += RandomFloat(1.4f, 1.6f);
    // The defence is a share: 0.25 takes 20 off a hit of 80.
    hit.dmg -= Scaled(hit.dmg, data.GetNowPlayerDefense());

    // Comes before the evasion roll, so a guarded hit counts as a landed one of 0.
    if (Battle().Buff_managuard.isOn) {
        hit.dmg = 0;
        return true;
    }
    if (Evades(data.GetNowPlayerAvoid())) {
        Frame().ShowAvoid(hit.anchor, *this);
        return false;
    }
    if (InGameMgr::BuffInfo& iceGuard = Battle().Buff_iceguard; iceGuard.isOn) {
        // The buff ends a frame after it is used up. What broke it must not count against the next hit again.
        const int64_t shield = std::max<int64_t>(iceGuard.buffVal_l, 0);
        // A shield of 50 against 80 leaves -30, so 30 go through; the next hit then starts from a
        // shield of 0.
        iceGuard.buffVal_l = shield - hit.dmg;
        hit.dmg = std::max<int64_t>(-iceGuard.buffVal_l, 0);
    }
    if (hit.dmg > 0) hit.dmg = std::max<int64_t>(hit.dmg - data.GetNowPlayerShield(), 0);
    return true;
}

void ChrController::ApplyDamage(const Hit& hit) {
    Owner().z = StruckDepth;
    FlashStruck();
    const bool isDevilKing =
        Battle().NowGameMode == GameMode::DungeonDelvilKing && Owner().name.starts_with(InGameMgr::DevilKingId);
    if (isDevilKing) return TallyOnDevilKing(hit);
    if (hit.dmg < HP()) return Survive(hit);
    if (isPlayer_ && ExchangeMPForHP(hit)) return;

    // Kept for the report, which passes on the HP really lost and needs the new HP of 0 for its
    // rate.
    const int64_t hpBefore = HP();
    hp_.Number(0);
    Report(hit, hpBefore);
    SetAction(ActionState::death);
}

// The damage goes on a tally and the HP stay as they are, so the blow can't kill. Once the mage is
// dead nothing more is added.
void ChrController::TallyOnDevilKing(const Hit& hit) {
    Bump();
    if (Mage().IsDead()) return;
    Battle().NowDunDevilKing_Hit.Add(hit.dmg);
    Report(hit, hit.dmg);
}

void ChrController::Survive(const Hit& hit) {
    hp_.Subtract(hit.dmg);
    Report(hit, hit.dmg);
    if (!isPlayer_) Bump();

    if (IsMidAction() || Battle().NowGameMode == GameMode::DungeonDelvilKing) return;
    // Against 1000 maximum HP a hit of 150 is a scratch, as 0.15 is under 0.2, and a boss flinches
    // at about one such hit in twenty.
    const bool isScratch = static_cast<double>(hit.dmg) / static_cast<double>(SetHp.Number()) < 0.2;
    if (isBoss && isScratch && RandomInt(0, 100) < 95) return;
    SetAction(ActionState::hit);
}

// Mana stands in for the HP that a fatal blow lacks. When there is too little, it is all spent in vain.
bool ChrController::ExchangeMPForHP(const Hit& hit) {
    const float hpPerMana = AppData().GetNowPlayerMpChange();
    if (hpPerMana == 0) return false;
    const int64_t over = hit.dmg - HP();
    if (Scaled(MP(), hpPerMana) < over) {
        UseMP(MP());
        return false;
    }
    const int mana = ManaToCover(over, hpPerMana, MP());
    UseMP(mana);
    // With 40 HP left, a blow of 100 and 7 HP per point, 60 are lacking: 9 points give 63, which
    // leaves 3 HP. An exact match still leaves 1, so the mage survives.
    hp_.Number(std::max<int64_t>(Scaled(mana, hpPerMana) - over, 1));
    Report(hit, hit.dmg);
    if (!IsMidAction()) SetAction(ActionState::hit);
    return true;
}

bool ChrController::IsMidAction() const {
    return NowState == ActionState::atk || NowState == ActionState::skill || NowState == ActionState::evade;
}

void ChrController::Report(const Hit& hit, int64_t realDmg) {
    Frame().ShowDamage(hit.critical, hit.dmg, realDmg, Left_HP_Rate(), hit.anchor, *this);
}

void ChrController::FlashStruck() {
    // The old fade would otherwise go on under the new tint.
    tween::Kill(*AniPlayer);
    AniPlayer->color = StruckTint;
    tween::Tint(*AniPlayer, Color::White, StruckFade).After(StruckHold);
}

void ChrController::Bump() {
    tween::Kill(Owner());
    // Measured from OriPosY, not from the present height, so quick blows don't push the fighter
    // lower and lower.
    Owner().place.offset.y = OriPosY - 0.1f;
    tween::MoveY(Owner(), OriPosY, 0.1f).After(0.1f);
}
