// The bot as a veteran who has every dungeon and the whole tower open, a bag of artifacts that is full, today's
// attendance gift waiting and, after a long pause, an offline reward: what a sensible player who never pays would do
// with them shows in the save and in the rewarded ads it watched.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>

#include "battle/InGameUiMgr.h"
#include "playerdata/AppDataMgr.h"
#include "playtest/Bot.h"
#include "support/TestGame.h"
#include "tables/TableDataMgr.h"

namespace {

constexpr int LegendGrade = 5;

std::set<std::string> RewardedAdsWatched(const TestGame& game) {
    std::set<std::string> rewards;
    std::ifstream journal(game.dataDir.Path() / "services" / "analytics.jsonl");
    for (std::string line; std::getline(journal, line);) {
        const std::optional<Json> entry = Json::Parse(line);
        if (entry && (*entry)["event"].String() == "Reward_Show")
            rewards.insert((*entry)["properties"]["reward"].String());
    }
    return rewards;
}

std::vector<int> GradesFromBest(const std::vector<const ArtifactInfo*>& artifacts) {
    std::vector<int> grades;
    for (const ArtifactInfo* artifact : artifacts) grades.push_back(artifact ? artifact->grade : 0);
    std::ranges::sort(grades, std::greater{});
    return grades;
}

TEST(Bot, WorksTheDungeonsArtifactsTowerAndFreeOffersOfAVeteranAndBuysNothing) {
    TestGame game;
    game.EnterAt(1900, [](PlayerData& player) {
        player.Stone.Number(int64_t{1} << 40);
        player.LastAttendance.clear();
        while (std::ssize(player.List_Artifact) < Common().artifact_have_max) {
            AppData().GetPlayerGachaArtifactNew(0, "test");
        }
    });
    const PlayerData before = Player();
    PlayBot(game, 15);
    game.Away(Common().offline_reward_able_sec + 3600);
    // Long enough for a round of dungeons and the sorting of the artifacts that follows it.
    PlayBot(game, 4);

    const PlayerData& player = Player();
    EXPECT_GT(player.Max_DunBoss.Number(), before.Max_DunBoss.Number());
    EXPECT_GT(player.Max_DunGold.Number(), before.Max_DunGold.Number());
    EXPECT_GT(player.Max_Dmg_DevilKing.Number(), 0);

    EXPECT_LT(std::ssize(player.List_Artifact), Common().artifact_have_max) << "the full bag was salvaged";
    std::vector<const ArtifactInfo*> owned, equipped;
    for (const ArtifactInfo& artifact : player.List_Artifact) owned.push_back(&artifact);
    for (const std::string& id : player.List_Slot_Artifact) {
        equipped.push_back(id.empty() ? nullptr : FindById(player.List_Artifact, id));
    }
    const std::vector<int> best = GradesFromBest(owned);
    EXPECT_THAT(GradesFromBest(equipped), testing::ElementsAreArray(best.begin(), best.begin() + equipped.size()))
        << "the slots hold the best grades";

    const std::vector<const ArtifactInfo*> orbs = {&player.Orb, &player.Orb2, &player.Orb3};
    EXPECT_TRUE(std::ranges::any_of(orbs, [](const ArtifactInfo* orb) {
        return orb->locked && orb->grade >= LegendGrade;
    })) << "an orb rolled up to a legend is kept";
    const std::string& strongest = Tables().TD_Staff().back().id;
    EXPECT_EQ(player.EquipStaff, strongest);
    EXPECT_GT(FindById(player.List_Staff, strongest)->lv.Number(), 1);
    EXPECT_GT(player.Cnt_RobeEnchant.Number(), 0);

    EXPECT_GT(player.Acc_Attendance.Number(), before.Acc_Attendance.Number());
    EXPECT_THAT(RewardedAdsWatched(game), testing::IsSupersetOf({"shop_gem0", "shop_key0", "offline_2x"}));
    EXPECT_THAT(player.List_Purchase, testing::IsEmpty());
    EXPECT_THAT(player.List_Purchase_Day, testing::IsEmpty());
}

// A dungeon run can outlast the idle time; a bot that left the screen on would spend nothing for the rest of the day.
TEST(Bot, SlidesThePowerSaveScreenOpenAndGoesOnBuying) {
    TestGame game;
    game.EnterAt(300);
    game.Wait(200);
    ASSERT_TRUE(Frame().Obj_PauseUi->IsActive()) << "a few minutes without a touch";
    const int atk = FindById(Player().List_Upgrade, "atk")->lv.Number();
    PlayBot(game, 1);
    EXPECT_FALSE(Frame().Obj_PauseUi->IsActive());
    EXPECT_GT(FindById(Player().List_Upgrade, "atk")->lv.Number(), atk);
}

}  // namespace
