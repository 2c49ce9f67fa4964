// The save file across starts, when something went wrong with it: a power cut that tore the last save, a save from a
// build whose tables go further than this one's, and the notice of a save that could not be read.
#include <gmock/gmock.h>

#include <cmath>
#include <fstream>

#include "engine/core/Files.h"
#include "playerdata/AppDataMgr.h"
#include "playerdata/AppUtil.h"
#include "support/TestGame.h"

namespace {

namespace fs = std::filesystem;
namespace scene = AppDefines::constSceneName;
using testing::HasSubstr;

constexpr int Stage = 300;

bool InGame(TestGame& game) {
    return game.WaitUntil([&] { return game.Scene() == scene::Game; }, 20);
}

std::string NoticeText(TestGame& game) {
    return game.TextOf("lbl_detail").value_or("");
}

// On a file system that keeps a renamed file's new name without its contents, a power cut leaves the fight's last
// save, which was not flushed, empty. The next start goes back to the save last flushed, keeps the empty one aside,
// and says how many minutes of play went with it.
TEST(SaveFile, APowerCutThatEmptiesTheLastSaveGoesBackToTheLastFlushedOne) {
    TestGame game({.language = SystemLanguage::English});
    game.EnterAt(Stage);
    AppData().ChangePlayerGetGem(1, "test");
    game.Wait(4 * 60);
    AppData().AddKillMobCount();
    const fs::path save = game.dataDir / "Data_Player.dat";
    const DateTime lastSave = ModifiedTime(save).value();
    const DateTime lastFlushed = ModifiedTime(game.dataDir / "Data_Player.flushed.dat").value();
    const PlayerData flushed = PlayerData::FromJson(AppUtil::LoadEncryptFile("Data_Player.flushed")).value();
    ASSERT_GT(lastSave, lastFlushed);
    game.PowerCut();
    WriteFileAtomically(save, "", Flush::Later, {.modified = lastSave});

    game.Relaunch();
    ASSERT_TRUE(game.WaitFor("BtnClicked(true)", 20));
    const int minutes = static_cast<int>(std::ceil(lastSave.SecondsSince(lastFlushed) / 60));
    EXPECT_THAT(NoticeText(game), HasSubstr(fmt::format("The last {} min of play could not be recovered.", minutes)));
    EXPECT_THAT(NoticeText(game), HasSubstr("Data_Player.unreadable-1.dat"));
    game.Tap("BtnClicked(true)");
    ASSERT_TRUE(InGame(game));
    EXPECT_EQ(Player().Max_Stage.Number(), flushed.Max_Stage.Number()) << "not a new player";
    EXPECT_GE(Player().Gem.Number(), flushed.Gem.Number());
    EXPECT_EQ(ReadFile(game.dataDir / "Data_Player.unreadable-1.dat"), "");

    game.Relaunch();
    game.Wait(5);
    EXPECT_FALSE(game.CanTap("BtnClicked(true)")) << "the notice was seen";
}

// The tables of a later build go further: a robe level, an artifact grade and a skill that this one lacks. The repair
// fits the player to this build's tables, and keeps the save as it was aside first, so that nothing is lost for good.
TEST(SaveFile, ARepairKeepsTheSaveAsItWasAside) {
    TestGame game;
    game.EnterAt(Stage);
    game.Relaunch();
    ASSERT_TRUE(InGame(game));
    const fs::path aside = game.dataDir / "Data_Player.before-repair-1.dat";
    ASSERT_FALSE(exists(aside)) << "a save of this build needs no repair";

    Player().RobeEnchant.Number(99);
    Player().List_Artifact.at(0).grade = 8;
    Player().List_Skill.push_back({"skill_of_a_later_build", AppDefines::Crypt_Int(3), AppDefines::Crypt_Int(3)});
    Player().List_Slot_Skill.at(1) = "skill_of_a_later_build";
    const std::string artifact = Player().List_Artifact.at(0).id;
    game.Relaunch();
    ASSERT_TRUE(InGame(game));
    EXPECT_LT(Player().RobeEnchant.Number(), 99) << "repaired";
    ASSERT_TRUE(exists(aside));
    const PlayerData before = PlayerData::FromJson(AppUtil::LoadEncryptFile("Data_Player.before-repair-1")).value();
    EXPECT_EQ(before.RobeEnchant.Number(), 99);
    EXPECT_EQ(FindById(before.List_Artifact, artifact)->grade, 8);
    EXPECT_EQ(before.List_Slot_Skill.at(1), "skill_of_a_later_build");

    game.Wait(30);
    game.Relaunch();
    ASSERT_TRUE(InGame(game));
    EXPECT_EQ(
        PlayerData::FromJson(AppUtil::LoadEncryptFile("Data_Player.before-repair-1")).value().RobeEnchant.Number(), 99)
        << "never written over";
    EXPECT_FALSE(exists(game.dataDir / "Data_Player.before-repair-2.dat")) << "the repaired save needs no more";
}

// The notice of an unreadable save stays until the player has seen it: through a close within the start's first
// second, and through an update offer that came first and sent the player to the store.
TEST(SaveFile, TheUnreadableSaveNoticeWaitsUntilItHasBeenSeen) {
    struct Case {
        const char* interruption;
        std::function<void(TestGame&, const fs::path& cloud)> interrupt;
    };
    const auto writeConfig = [](const fs::path& cloud, std::string_view config) {
        std::ofstream(cloud / "remote_config.json") << config;
    };
    const Case cases[] = {
        {"a close within the first second",
         [](TestGame& game, const fs::path&) {
             game.Relaunch();
             game.Wait(0.5);
         }},
        {"an update offer first",
         [&writeConfig](TestGame& game, const fs::path& cloud) {
             writeConfig(cloud, R"({"app_ver": "9.0.0"})");
             game.Relaunch();
             ASSERT_TRUE(game.WaitFor("BtnClicked(false)", 20));
             game.Tap("BtnClicked(true)");
             writeConfig(cloud, "{}");
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.interruption);
        TempDir cloud;
        TestGame game({.cloudDir = cloud.Path(), .platform = DeviceKind::Android, .language = SystemLanguage::English});
        game.EnterAt(Stage);
        game.Close();
        std::ofstream(game.dataDir / "Data_Player.dat") << "garbage";
        test.interrupt(game, cloud.Path());

        game.Relaunch();
        ASSERT_TRUE(game.WaitFor("BtnClicked(true)", 20));
        EXPECT_THAT(NoticeText(game), HasSubstr("Your save file could not be read, so a new game has started."));
        EXPECT_THAT(NoticeText(game), HasSubstr("Data_Player.unreadable-1.dat"));
        game.Tap("BtnClicked(true)");
        EXPECT_TRUE(InGame(game));
        game.Relaunch();
        EXPECT_TRUE(InGame(game));
        EXPECT_FALSE(game.ShowsText("could not be read")) << "seen once, it does not come back";
    }
}

}  // namespace
