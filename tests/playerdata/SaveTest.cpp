/*
 * Follows the save file through writing, loading and repair. Tests put a player or a raw text in
 * place as the save, load it, and then look at the player in memory or at the file, which show
 * whether the repair was also written. Other tests damage the file, make a write fail or hand in a
 * cloud copy, to show that no usable data is lost on the way.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "playerdata/AppUtil.h"
#include "support/TestPlayer.h"
#include "tables/BuildSettings.h"
#include "tables/TableDataMgr.h"

namespace {

using AppDefines::Crypt_Int;
using testing::ElementsAre;

struct Save : testing::Test {
    // Puts the player as it stands in place as the save and loads it, so that changes made
    // directly to its fields go through the same repair as an old file.
    void SaveAndLoad() { install.Load(player.ToJson()); }

    TestPlayer install;
    AppDataMgr& data = AppData();
    PlayerData& player = Player();
};

// Decrypts with the openssl command instead of the game's own code, so a change to the file format
// shows even if the game can still read its own files. The first 16 bytes of the key text, in hex,
// serve as both key and initialisation vector. The input is base64 on a single line.
std::string DecryptWithOpenssl(const std::filesystem::path& file, const std::string& keyText) {
    const TempDir folder;
    const std::string key = fmt::format("{:02x}", fmt::join(keyText.substr(0, 16), ""));
    const std::string command = fmt::format("openssl enc -d -aes-128-cbc -a -A -K {0} -iv {0} -in '{1}' -out '{2}'",
                                            key, file.string(), (folder / "plain").string());
    EXPECT_EQ(std::system(command.c_str()), 0);
    return ReadFile(folder / "plain").value_or("");
}

TEST_F(Save, TheOpensslCommandReadsASaveAndATable) {
    // Any change writes the save, so the file matches the player in memory.
    data.ChangePlayerGetGold(1234, "");
    EXPECT_EQ(DecryptWithOpenssl(install.SavePath(), BuildSettings::Get().save_key), player.ToJson());
    const auto table = Json::Parse(DecryptWithOpenssl(AssetPath("Data/TD_Mob"), BuildSettings::Get().table_key));
    EXPECT_EQ(table.value().Items().at(0)["_id"].String(), "skeleton");
}

TEST_F(Save, ANewPlayerStartsAtStageOneWithHealAndAStaff) {
    const PlayerData saved = install.Saved();
    EXPECT_EQ(saved.nickname, "Tovrin_12345");
    EXPECT_THAT(saved.List_Slot_Skill, ElementsAre("heal", "", "", "", ""));
    EXPECT_EQ(saved.List_Slot_Artifact.size(), 4u);
    EXPECT_EQ(std::tuple(saved.Max_Stage.Number(), saved.EquipStaff, saved.MainQuest.id, saved.RankGroup),
              std::tuple(1, "w001", "1", 11));
    for (const auto& row : Tables().TD_Upgrade()) {
        // Upgrades that need no level to unlock start at 1, the others at 0.
        EXPECT_EQ(FindById(saved.List_Upgrade, row._id)->lv.Number(), row.unlock_lv < 1 ? 1 : 0) << row._id;
    }
}

TEST_F(Save, ACurrentSaveLoadsUnchanged) {
    install.OwnEverything();
    // Loading repairs what is invalid, so a complete and valid player must come through without a
    // single difference.
    const std::string before = player.ToJson();
    SaveAndLoad();
    EXPECT_EQ(player.ToJson(), before);
}

TEST_F(Save, AFailedWriteKeepsTheOldFileAndTheNextSaveMakesUpForIt) {
    int errors = 0;
    const LogListener listener([&errors](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    // The save is written to this temporary name first. The link leads to a device that is always
    // full, so the write fails before the real file is touched.
    std::filesystem::create_symlink("/dev/full", install.SavePath().string() + ".tmp");
    data.ChangePlayerGetGem(5, "");
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(install.Saved().Gem.Number(), 0);
    data.AddKillMobCount();
    install.services.game.RunSeconds(0.3f);
    // A save holds the whole player, so the one made for the kill also brings the gems that failed
    // to reach the disk.
    EXPECT_EQ(install.Saved().Gem.Number(), 5);
}

TEST_F(Save, EachUnreadableSaveIsKeptUnderANameOfItsOwn) {
    // Four ways to fail: no contents, no base64, a cut save, and a sound encryption of broken
    // JSON. The cut at 640 characters leaves 480 bytes, 30 whole cipher blocks, so neither the
    // base64 nor the block length gives it away.
    const std::string damaged[] = {"", "not base64", ReadFile(install.SavePath())->substr(0, 640),
                                   AppUtil::Encrypt("{\"Gold\":", BuildSettings::Get().save_key)};
    for (const std::string& contents : damaged) {
        // Makes sure that the 0 below comes from a new player and not from what was in memory.
        player.Gem.Number(9);
        WriteFileAtomically(install.SavePath(), contents);
        data.LoadPlayerData();
        EXPECT_EQ(install.Saved().Gem.Number(), 0);
    }
    for (size_t i = 0; i < std::size(damaged); ++i) {
        // Numbered from 1 in the order of loading, each with its bytes unchanged, so a later
        // failure never overwrites an earlier file.
        EXPECT_EQ(ReadFile(install.SavePath().parent_path() / fmt::format("Data_Player.unreadable-{}.dat", i + 1)),
                  damaged[i]);
    }
}

TEST_F(Save, TheOldestVersionIsBroughtUpToDateAndWrittenAtOnce) {
    // Most fields are missing, and one level is far beyond its maximum. No save is asked for after
    // loading, so what the file holds below was written by the load itself.
    install.Load(R"({"Max_Stage":{"ck":799},"RankGroup":2,"SelectSkillGroup":1,"LastPause":"2025-03-01 10:00:00",
                     "List_Upgrade":[{"id":"atk","lv":{"ck":2000000000}},{"id":"gone","lv":{"ck":7}}]})");
    const PlayerData saved = install.Saved();
    EXPECT_THAT(saved.nickname, testing::StartsWith("Tovrin_"));
    EXPECT_THAT(saved.List_Slot_Skill2, ElementsAre("", "", "", "", ""));
    // The registration date is taken from the last pause, the only date in this save.
    EXPECT_EQ(std::tuple(saved.SelectSkillGroup, saved.RankGroup, saved.EquipStaff, saved.RegDate),
              std::tuple(0, 11, "w001", "2025-03-01 10:00:00"));
    EXPECT_EQ(saved.List_Upgrade.size(), 17u);
    EXPECT_EQ(saved.List_Upgrade[0].lv.Number(), Tables().FindUpgrade("atk")->max_lv);
    // An upgrade that the tables don't know keeps its place and level; the missing ones are added
    // after it.
    EXPECT_EQ(saved.List_Upgrade[1].lv.Number(), 7);
    EXPECT_EQ(FindById(saved.List_Upgrade, "int")->lv.Number(), 0);
}

TEST_F(Save, FinishedPassRowsAreRetired) {
    // "both" has its two rewards taken, so it leaves the list and joins the cleared ones. "one"
    // still has a reward to take and stays. "listed" is already cleared, so it goes without being
    // listed twice.
    player.Mission_Pass = {{"both", true, true}, {"one", true, false}, {"listed"}};
    player.List_ClearMissionPass = {"listed"};
    SaveAndLoad();
    EXPECT_THAT(install.Saved().Mission_Pass, ElementsAre(testing::Field(&QuestInfo::id, "one")));
    EXPECT_THAT(install.Saved().List_ClearMissionPass, ElementsAre("listed", "both"));
}

TEST_F(Save, LockedSlotsAndBossSoulsAreEmptied) {
    install.OwnEverything();
    // At stage 800 only the first slot is open: a slot's stage must be passed, not just reached,
    // so the one at 800 is still emptied.
    Tables().DataCommon().list_unlock_artifact_slot = {799, 800, 801, 802};
    player.Max_Stage.Number(800);
    player.RankGroup = 7;
    player.List_Mob.back().id = "boss_devil_king";
    const std::string first = player.List_Slot_Artifact[0];
    SaveAndLoad();
    EXPECT_THAT(player.List_Slot_Artifact, ElementsAre(first, "", "", ""));
    EXPECT_EQ(player.RankGroup, 7);
    EXPECT_EQ(std::ssize(player.List_Mob), CountSouls(Tables().TD_Mob()));

    // Now the list is one entry longer than the number of souls in the tables. After the load the
    // boss is gone, but an id that the tables don't know stays.
    player.List_Mob.push_back({"unknown"});
    SaveAndLoad();
    EXPECT_FALSE(FindById(player.List_Mob, "boss_devil_king"));
    EXPECT_TRUE(FindById(player.List_Mob, "unknown"));
}

TEST_F(Save, WhatTheTablesLackIsUnequippedAndWhatIsValidStays) {
    player.Max_Stage = player.Now_Stage = player.RobeEnchant = Crypt_Int(99'999);
    // Owned but absent from the tables, so it can't stay equipped. The soul and the artifact below
    // are the other way round: named in a slot but not owned.
    player.List_Skill.push_back({"gone", Crypt_Int(3)});
    player.List_Slot_Skill = {"gone", "heal"};
    player.List_Slot_Soul = {"wolf"};
    player.List_Slot_Artifact = {"ring001"};
    // The unknown ability gives way to the slot's default, the valid one keeps its lock, and the
    // list is filled up to four.
    player.List_Slot_Ability = {{"gone"}, {"ab_004", AppDefines::Crypt_Float(2), true}};
    player.EquipStaff = "w999";
    SaveAndLoad();
    EXPECT_THAT(player.List_Slot_Skill, ElementsAre("", "heal", "", "", ""));
    EXPECT_THAT(player.List_Slot_Soul, ElementsAre("", "", "", "", ""));
    EXPECT_THAT(player.List_Slot_Artifact, ElementsAre("", "", "", ""));
    ASSERT_EQ(player.List_Slot_Ability.size(), 4u);
    EXPECT_EQ(player.List_Slot_Ability[0].id, "ab_001");
    EXPECT_TRUE(player.List_Slot_Ability[1].locked);
    EXPECT_EQ(std::tuple(player.EquipStaff, player.Now_Stage.Number(), player.RobeEnchant.Number()),
              std::tuple("w001", Tables().LastStage(), 7));
    // The battle power is computed from all that is equipped, so it shows that the repaired player
    // can be used.
    EXPECT_GT(data.GetNowBattlePower(), 0);
}

TEST_F(Save, ACloudCopyIsMigratedAndOneThatDoesNotParseReplacesNothing) {
    data.ChangePlayerGetGem(5, "");
    // Text that doesn't parse is refused before anything is replaced, so the 5 gems remain.
    for (const char* text : {"", "failed", "{\"Gem\":"}) EXPECT_FALSE(data.ChangePlayerData(text));
    EXPECT_EQ(player.Gem.Number(), 5);

    // A copy that parses goes through the same repair as a local save: the missing staff is added,
    // the level is cut to its maximum, and the result is on disk.
    EXPECT_TRUE(data.ChangePlayerData(R"({"Gem":{"ck":8},"List_Upgrade":[{"id":"lab_hp","lv":{"ck":2000000000}}]})"));
    const PlayerData saved = install.Saved();
    EXPECT_EQ(saved.Gem.Number(), 8);
    EXPECT_EQ(saved.List_Staff.size(), 1u);
    EXPECT_EQ(saved.List_Upgrade[0].lv.Number(), Tables().FindUpgrade("lab_hp")->max_lv);
}

}  // namespace
