/*
 * Brings a player to a chosen point by writing to the loaded save data. EnterGame waits for the
 * load, lets its caller change the player, saves, and goes on to the scene. MakeVeteran is such a
 * change: it sets stage and purses, then gives skills, souls and late items, and raises upgrades
 * last, so that attack and health are measured with the items in place. Several steps go through
 * AppData, which takes no player, so the one passed in must be the loaded one.
 */
#include "playtest/Shortcuts.h"

#include "playerdata/AppDataMgr.h"
#include "playtest/Driver.h"
#include "tables/TableDataMgr.h"

namespace {

constexpr int TutorialCount = 6;
constexpr float StageOfOwningAll = 2400;
constexpr char Reason[] = "playtest";

// Owns every row up to the grade, at that level.
template <class Row>
void Collect(const std::vector<Row>& rows, int topGrade, int level, std::vector<HaveItemInfo>& owned,
             int (CommonData::*copiesForStep)(int, int) const) {
    // What was owned before is dropped. The new items keep the order of the table, which EquipLast
    // relies on.
    owned.clear();
    for (const Row& row : rows) {
        if (row.grade > topGrade) continue;
        HaveItemInfo& item = owned.emplace_back(HaveItemInfo{row._id});
        item.lv.Number(level);
        // Adds up the copies for every step from 1 to the level, so an item at level 3 has those
        // of steps 1, 2 and 3.
        for (int step = 1; step <= level; ++step) item.have_acc.Add((Common().*copiesForStep)(step, row.grade));
    }
}

template <class Item>
void EquipLast(const std::vector<Item>& owned, const std::vector<int>& unlocks, int stage,
               std::vector<std::string>& slots) {
    for (size_t i = 0; i < slots.size(); ++i) {
        // The stage must be past the unlock, not just at it. The size checks come first, as they
        // guard the index.
        const bool fills = i < owned.size() && i < unlocks.size() && stage > unlocks[i];
        // Fills from the end of the list: with five owned and three open slots, items 4, 3 and 2.
        // Other slots are emptied.
        slots[i] = fills ? owned[owned.size() - 1 - i].id : "";
    }
}

void GiveSkillsAndSouls(PlayerData& player, int stage, float progress) {
    // Stage 80 gives 1 + sqrt(4) = 3, before the cap. Skills use the same cap as souls.
    const int topGrade = std::min(kTopSoulGrade, 1 + Cut<int>(std::sqrt(stage / 20.f)));
    // Runs from 1 to the lower of the two top levels, so that one level suits both kinds.
    const int level = 1 + Cut<int>(progress * (std::min(Common().max_lv_skill, Common().max_lv_soul) - 1));
    Collect(Tables().TD_Skill(), topGrade, level, player.List_Skill, &CommonData::NeedSkillUpCount);
    Collect(Tables().TD_Mob(), topGrade, level, player.List_Mob, &CommonData::NeedSoulUpCount);
    EquipLast(player.List_Skill, Common().list_unlock_skill_slot, stage, player.List_Slot_Skill);
    EquipLast(player.List_Mob, Common().list_unlock_soul_slot, stage, player.List_Slot_Soul);
    player.AutoSkill = true;
}

void GiveLateItems(PlayerData& player, int stage, float progress) {
    const CommonData& common = Common();
    if (stage > common.unlock_ability) AppData().SetDefaultAbility(0);
    if (stage > common.list_unlock_artifact_slot.front()) {
        // With a limit of 24, half progress gives 11 artifacts and full progress 21, three short
        // of the limit.
        const int count = Cut<int>(progress * (common.artifact_have_max - 4)) + 1;
        while (std::ssize(player.List_Artifact) < count) AppData().GetPlayerGachaArtifactNew(progress * 20, Reason);
        EquipLast(player.List_Artifact, common.list_unlock_artifact_slot, stage, player.List_Slot_Artifact);
    }
    if (stage > common.unlock_tower) AppData().SetPlayerGachaOrb(0, 1, Reason);
    // Staff and the robe come only at full progress, from stage 2,400 on.
    if (progress < 1) return;
    for (const TableData_Staff& staff : Tables().TD_Staff()) {
        // Staff already owned are passed over.
        if (!FindById(player.List_Staff, staff.id)) AppData().ChangeGetStaff(staff.id, Reason);
    }
    player.EquipStaff = Tables().TD_Staff().back().id;
    player.RobeEnchant.Number(5);
}

template <class Enough>
void RaiseUntil(PlayerData& player, const char* upgrade, Enough isEnough) {
    // The upgrade must be both in the player's list and in the table, as neither lookup is
    // checked.
    auto& level = FindById(player.List_Upgrade, upgrade)->lv;
    const int top = Tables().FindUpgrade(upgrade)->max_lv;
    // Starts over from 1, dropping the level that GiveUpgrades has just set. Steps grow with the
    // level, 7, 8, 10, 12, 14, 16, 19, so the result may lie a little above the least that is
    // enough.
    level.Number(1);
    while (level.Number() < top && !isEnough()) level.Number(std::min(top, level.Number() + level.Number() / 8 + 1));
}

void GiveUpgrades(PlayerData& player, int stage, float progress) {
    for (UpStatInfo& upgrade : player.List_Upgrade) {
        const int top = std::min(Tables().FindUpgrade(upgrade.id)->max_lv, 2000);
        // At stage 1,200 an upgrade with a top of 2,000 or more gets level 1,000, unless it
        // already stands higher.
        upgrade.lv.Number(std::max(upgrade.lv.Number(), Cut<int>(progress * top)));
    }
    const TableData_Stage& row = Tables().StageRow(stage);
    const float blow = row.atk * Tables().FindMob(row.boss)->atk;
    // Enough attack to bring the boss down in 40 base hits: 100 for a boss with 4,000 health.
    RaiseUntil(player, "atk", [&] { return AppData().GetNowPlayerBaseATK(false) >= row.boss_hp / 40; });
    // Enough health for 60 of the boss's blows.
    RaiseUntil(player, "hp", [&] { return AppData().GetNowPlayerHP() >= Cut(blow * 60); });
}

}  // namespace

void EnterGame(Driver& game, const std::function<void(PlayerData&)>& prepare) {
    if (!game.WaitUntil([] { return AppDataMgr::InstanceOrNull() && AppData().LoadComplete; }, 30)) {
        throw DriverError("the player did not load");
    }
    if (prepare) {
        prepare(Player());
        AppData().SavePlayerData_NoLog();
    }
    const auto hasEntered = [&game] { return game.Scene() == AppDefines::constSceneName::Game; };
    // Ends on whichever comes first, as the question may not appear. Its result is dropped because
    // the wait for the scene below decides.
    game.WaitUntil([&] { return hasEntered() || game.CanTap("BtnClick_AgreePrivacy"); }, 30);
    game.TryTap("BtnClick_AgreePrivacy");
    if (!game.WaitUntil(hasEntered, 30)) throw DriverError("the game scene did not come");
    game.Wait(1.5);
}

void SkipIntroductions(PlayerData& player) {
    for (int tutorial = 1; tutorial <= TutorialCount; ++tutorial) AppData().AddTutoComplete(tutorial);
    player.LastAttendance = UtcNow().DateText();
}

void MakeVeteran(PlayerData& player, int stage) {
    // Stage 600 gives 0.25; the cap holds it at 1 beyond 2,400.
    const float progress = std::min(1.f, stage / StageOfOwningAll);
    SkipIntroductions(player);
    player.Max_Stage.Number(stage);
    player.Now_Stage.Number(stage);
    player.Gold.Number(SaturatingMultiply(Tables().StageRow(stage).gold, 5000));
    player.Gem.Number(100'000);
    // Widened before multiplying, as an int would overflow from stage 429,497 on.
    player.Stone.Number(int64_t{stage} * 5000);
    player.Key.Number(10);
    player.AP.Number(2000);
    GiveSkillsAndSouls(player, stage, progress);
    GiveLateItems(player, stage, progress);
    GiveUpgrades(player, stage, progress);
}

void PatchPlayer(PlayerData& player, const Json& patch) {
    Json document = *Json::Parse(player.ToJson());
    for (const auto& [key, value] : patch.Members()) {
        // Thrown while only the copy has changed, so a wrong name leaves the player as it was.
        if (!document.Has(key)) throw DriverError("the player has no " + key);
        // A holder is told by its "ck" member: 0 for Gem becomes {"ck":0}. Any other value
        // replaces the member as it is.
        document.Set(key, value.IsNumber() && document[key].Has("ck") ? Json::Of({{"ck", value}}) : value);
    }
    player = *PlayerData::FromJson(document.Dump());
}
