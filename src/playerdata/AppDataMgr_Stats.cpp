// The mage's stats. All of it is single-precision arithmetic in the order written, so a save is worth the same
// everywhere, and every integer saturates.

#include "playerdata/AppDataMgr.h"
#include "playerdata/SceneLinks.h"
#include "playerdata/StatSum.h"
#include "tables/TableDataMgr.h"

namespace {

// An upgrade the player has no entry for counts as level 0.
int UpgradeLevel(const PlayerData& player, std::string_view id) {
    const UpStatInfo* upgrade = FindById(player.List_Upgrade, id);
    return upgrade ? upgrade->lv.Number() : 0;
}

// The row's starting value plus a fixed step per level: std 10 and up_add 2 at level 3 give 16.
// The starting value counts even at level 0, and an id without a table row gives 0.
float Upgrade(const PlayerData& player, std::string_view id) {
    const auto* row = Tables().FindUpgrade(id);
    return row ? row->std + row->up_add * static_cast<float>(UpgradeLevel(player, id)) : 0;
}

// For the upgrades that are worth nothing until their first level is bought.
float BoughtUpgrade(const PlayerData& player, std::string_view id) {
    return UpgradeLevel(player, id) == 0 ? 0 : Upgrade(player, id);
}

// The value passes through a float, which holds every whole number only up to 16,777,216, so a
// larger one can shift slightly even under a factor of 1.
int64_t Times(float factor, int64_t value) {
    return Nearest(factor * static_cast<float>(value));
}

// Only the share goes through the float. The value itself is added untouched, so a share of 0
// returns it exactly, which Times(1 + share, value) could not promise for large values.
int64_t PlusShare(int64_t value, float share) {
    return SaturatingAdd(value, Times(share, value));
}

// An upgrade's whole part, raised by a percentage of which only the whole part counts too.
int WholeWithBonus(float upgrade, float percent) {
    // An upgrade of 12.9 at 30 percent counts as 12, its bonus of 3.6 counts as 3, and the result
    // is 15.
    const int whole = Cut<int>(upgrade);
    return SaturatingAdd(whole, Cut<int>(percent * kPercent * static_cast<float>(whole)));
}

// Without a game scene, or when the caller wants no buffs, this is a default TimedBuffs, so
// callers need no null check.
TimedBuffs Buffs(bool buffCheck) {
    const auto* game = GameSceneLink::Current();
    return buffCheck && game ? game->ActiveBuffs() : TimedBuffs{};
}

// In percent, like the sums that both cure stats add it to.
float CureBlessing(bool buffCheck) {
    return Buffs(buffCheck).blessCure ? Common().bless_cure_val : 0;
}

}  // namespace

// Adds up an attack, a defence and a mana part. Attack and both cures are asked for without timed
// buffs, so a blessing that runs out does not move them. Each step rounds before the next, so
// reordering the factors can change the result.
int64_t AppDataMgr::GetNowBattlePower() {
    int64_t attack = Times(GetNowPlayerAtk_Speed() + 1, GetNowPlayerBaseATK(false));
    attack = Times(1 + GetNowPlayerDoubleCasting() * kPercent, attack);
    // The critical chance is a percentage and the power a plain factor: a chance of 20 and a power
    // of 2.5 multiply attack by 1.5.
    attack = Times(1 + GetNowPlayerCriticalPower() * (GetNowPlayerCritical() * kPercent), attack);

    // The cure is widened first, so adding two large int values cannot overflow.
    int64_t defence = SaturatingAdd(GetNowPlayerHP(), int64_t{GetNowPlayerHP_Cure(false)} + GetNowPlayerShield());
    // Defense comes back as a share already, so it takes no kPercent here.
    defence = PlusShare(defence, GetNowPlayerDefense());
    defence = Times(1 + GetNowPlayerAvoid() * 0.05f, defence);

    int64_t mana = SaturatingAdd(GetNowPlayerMP(), GetNowPlayerMP_Cure(false));
    mana = Times(1 + GetNowPlayerMP_Drain() * 0.02f, mana);
    mana = Times(GetNowPlayerMpChange() + 1, mana);

    return SaturatingAdd(SaturatingAdd(attack, defence), mana);
}

// The bonuses compound in a fixed order. An upgrade of 100 with 10 percent int power is 110, 50
// percent of added attack makes 165, and a staff term of 1 doubles that to 330. The timed buffs
// come last and need buffCheck.
int64_t AppDataMgr::GetNowPlayerBaseATK(bool buffCheck) {
    int64_t attack = Times(1 + GetNowPlayerIntPower() * kPercent, Nearest(Upgrade(playerData, "atk")));
    attack = PlusShare(attack, GetNowPlayerTotalAddAtk() * kPercent);
    if (const auto staff = StatSum(playerData, "atk").StaffEquipTerm()) attack = Times(1 + *staff, attack);

    const TimedBuffs buffs = Buffs(buffCheck);
    // The blessing's value is the whole factor, while the int buff's power is what it adds to 1.
    if (buffs.blessAtk) attack = Times(Common().bless_atk_val, attack);
    return buffs.intBuff ? Times(buffs.intBuffPower + 1, attack) : attack;
}

// A sum in percent. The equipped staff is missing on purpose of the formula: GetNowPlayerBaseATK
// multiplies by it separately.
float AppDataMgr::GetNowPlayerTotalAddAtk() {
    return StatSum(playerData, "atk").Souls().Skills().Abilities().Artifacts().Total();
}

float AppDataMgr::GetNowPlayerAtk_Speed() {
    return Upgrade(playerData, "speed");
}

// The lab factor is applied before rounding, the other bonuses after it: 250 with 10 percent from
// the lab is 275, and 20 percent more makes 330.
int64_t AppDataMgr::GetNowPlayerHP() {
    return PlusShare(Nearest(GetNowPlayerLabHP() * Upgrade(playerData, "hp")), GetNowPlayerTotalAddHP() * kPercent);
}

float AppDataMgr::GetNowPlayerLabHP() {
    return 1 + Upgrade(playerData, "lab_hp") * kPercent;
}

float AppDataMgr::GetNowPlayerTotalAddHP() {
    return StatSum(playerData, "hp").Skills().Abilities().Artifacts().Staffs().Robe(1).Total();
}

// The blessing joins the other percentages instead of multiplying their result: an upgrade of 41
// with 25 percent and a blessing of 50 gains 75 percent, cut from 30.75 to 30, and gives 71.
int AppDataMgr::GetNowPlayerHP_Cure(bool buffCheck) {
    const float percent = StatSum(playerData, "hp_cure").Abilities().Artifacts().Staffs().Total();
    return WholeWithBonus(Upgrade(playerData, "hp_cure"), percent + CureBlessing(buffCheck));
}

int AppDataMgr::GetNowPlayerMP() {
    return WholeWithBonus(Upgrade(playerData, "mp"),
                          StatSum(playerData, "mp").Abilities().Artifacts().Staffs().Total());
}

int AppDataMgr::GetNowPlayerMP_Cure(bool buffCheck) {
    const float percent = StatSum(playerData, "mp_cure").Abilities().Artifacts().Total();
    return WholeWithBonus(Upgrade(playerData, "mp_cure"), percent + CureBlessing(buffCheck));
}

float AppDataMgr::GetNowPlayerMP_Drain() {
    return Upgrade(playerData, "mp_drain") + StatSum(playerData, "mp_drain").Abilities().Total();
}

float AppDataMgr::GetNowPlayerCritical() {
    return Upgrade(playerData, "luck") + GetNowPlayerTotalAddCri();
}

float AppDataMgr::GetNowPlayerTotalAddCri() {
    return StatSum(playerData, "luck").Skills().Abilities().Total();
}

// Starts from 2 and is a factor, not a percentage. The terms given kPercent are scaled to fit it,
// while the equipped staff's is added without that scale.
float AppDataMgr::GetNowPlayerCriticalPower() {
    StatSum factor(playerData, "cri_atk", 2);
    return factor.Artifacts(kPercent).Staffs(kPercent).EquippedStaff().Robe(6, kPercent).Total();
}

float AppDataMgr::GetNowPlayerDoubleCasting() {
    return Upgrade(playerData, "double_cast") + StatSum(playerData, "double_cast").Abilities().Total();
}

float AppDataMgr::GetNowPlayerAvoid() {
    return Upgrade(playerData, "dex") + GetNowPlayerTotalAddDex();
}

float AppDataMgr::GetNowPlayerTotalAddDex() {
    return StatSum(playerData, "dex").Skills().Abilities().Total();
}

// The base is cut before the factor and the product once more: 10.8 counts as 10, and a factor of
// 1.25 gives 12. Until the upgrade is bought the base is 0, so no bonus can raise a shield.
int AppDataMgr::GetNowPlayerShield() {
    const int base = Cut<int>(BoughtUpgrade(playerData, "mp_shield"));
    StatSum factor(playerData, "mp_shield", 1);
    return Cut<int>(static_cast<float>(base) * factor.Staffs(kPercent).Artifacts(kPercent).Robe(2, kPercent).Total());
}

float AppDataMgr::GetNowPlayerIntPower() {
    return BoughtUpgrade(playerData, "int");
}

// A share to which the battle power adds 1, so an upgrade not yet bought leaves the mana part
// unchanged.
float AppDataMgr::GetNowPlayerMpChange() {
    return BoughtUpgrade(playerData, "mp_change");
}

float AppDataMgr::GetNowPlayerDefense() {
    return StatSum(playerData, "def").Artifacts(kPercent).Robe(4, kPercent).Total();
}

float AppDataMgr::GetNowPlayerAim() {
    return StatSum(playerData, "aim").Orb().EquippedStaff().Total();
}

float AppDataMgr::GetNowPlayerPenetrate() {
    return StatSum(playerData, "def_pass").EquippedStaff().Robe(3).Total();
}

float AppDataMgr::GetNowPlayerOrbEff(std::string_view type) {
    return StatSum(playerData, type).Orb().Total();
}

float AppDataMgr::GetNowPlayerTargetSkillPowerAdd() {
    return StatSum(playerData, "target_skill").Orb().EquippedStaff().Total();
}

float AppDataMgr::GetNowPlayerBossAtkAdd() {
    return StatSum(playerData, "boss_atk", 1).EquippedStaff().Total();
}

float AppDataMgr::GetNowPlayerSoulAtkAdd() {
    return StatSum(playerData, "soul_atk").EquippedStaff().Total();
}

float AppDataMgr::GetNowPlayerNormalMobGetStone() {
    return Upgrade(playerData, "lab_stone") + GetNowPlayerOrbEff("stone");
}

int AppDataMgr::GetNowPlayerNormalMobAddStone() {
    return Nearest<int>(GetNowPlayerOrbEff("stone_add"));
}

// Scaled once on the total, so the result is a share, as in GetNowPlayerDefense, where each term
// is scaled.
float AppDataMgr::GetNowPlayerBossDefense() {
    return StatSum(playerData, "boss_def").Orb().Robe(5).Total() * kPercent;
}

// More haste shortens the term without reaching 0: 25 gives 0.8 and 100 gives 0.5. Haste of 0 or
// less gives 1, which also keeps the divisor away from 0.
float AppDataMgr::GetNowPlayerCureTerm() {
    const float haste = Upgrade(playerData, "lab_cure");
    return haste > 0 ? 1 / (1 + haste * kPercent) : 1;
}
