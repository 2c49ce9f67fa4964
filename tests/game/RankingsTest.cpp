// The ranking popup and the operators' panel in the whole game on a desktop: a crowded board, and the panel of the
// player's build, which has no tools to trim it.
#include <gmock/gmock.h>

#include "battle/InGameUiMgr.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "platform/local/CloudFile.h"
#include "playerdata/AppDataMgr.h"
#include "screens/progression/Ctr_PopRank.h"
#include "services/VL_AppHelper_Setting.h"
#include "support/TestGame.h"

namespace {

constexpr const char* StageBoard = "rank/rank_stage1";

// The board's other players: "p0" with the most, then ten less for each.
void SeedBoard(const TempDir& cloud, int count, int64_t first) {
    CloudFile file(cloud.Path());
    for (int i = 0; i < count; ++i) {
        const Json entry = Json::Of({{"nick", "Player " + std::to_string(i)}, {"val", first - 10 * i}});
        file.Run("INSERT INTO records (collection, key, json) VALUES (?, ?, ?)",
                 {StageBoard, "p" + std::to_string(i), entry.Dump()});
    }
}

int EntriesOnBoard(const TempDir& cloud) {
    CloudFile file(cloud.Path());
    return std::stoi(file.Run("SELECT COUNT(*) FROM records WHERE collection = ?", {StageBoard}).at(0).at(0));
}

Label& RowLabel(const Ctr_PopRank& popup, int row, std::string_view name) {
    return popup.Scroll_Stage->content->Child(row).FindDescendant(name)->Get<Label>();
}

class Rankings : public testing::Test {
protected:
    Rankings() {
        SeedBoard(cloud, 120, 2500);
        game.EnterAt(2405, [](PlayerData& player) { player.RankGroup = 1; });
        game.Tap("BtnClick_Setting");
        game.Tap("BtnClick_LoginGoogle");
        EXPECT_TRUE(game.WaitFor("SignIn_Choose(0)", 5));
        game.Tap("SignIn_Choose(0)");
        EXPECT_TRUE(game.WaitFor("BtnClick_Alert", 10));
        game.Tap("BtnClick_Alert");
        game.Tap("BtnClick_Close");
    }

    void OpenOperatorPanel() {
        for (int press = 0; press < 4; ++press) game.Tap("OnPointDown");
        game.Wait(1);
    }

    TempDir cloud;
    TestGame game{{.cloudDir = cloud.Path(), .language = SystemLanguage::English}};
};

TEST_F(Rankings, ACrowdedBoardShowsItsBestFiftyWithTheOwnRow) {
    game.Tap("BtnClick_Rank");
    game.Wait(3);
    const auto& popup = Frame().Obj_PopRank->Get<Ctr_PopRank>();
    ASSERT_EQ(popup.List_Rank_Stage.infos.size(), 50u);
    EXPECT_EQ(RowLabel(popup, 0, "lbl_nickname").Text(), "Player 0");
    EXPECT_EQ(RowLabel(popup, 9, "lbl_nickname").Text(), "Player 9");
    EXPECT_EQ(RowLabel(popup, 10, "lbl_nickname").Text(), popup.lbl_myNickName->Text()) << "between 2,410 and 2,400";
    EXPECT_EQ(RowLabel(popup, 10, "lbl_nickname").color, popup.colorMyNick);
    EXPECT_EQ(RowLabel(popup, 11, "lbl_nickname").color, popup.colorNickDefault);
    EXPECT_EQ(RowLabel(popup, 49, "lbl_nickname").Text(), "Player 48");
    EXPECT_TRUE(
        std::ranges::is_sorted(popup.List_Rank_Stage.infos, std::ranges::greater(), &AppDefines::RankInfo::val));
    EXPECT_THAT(popup.lbl_myRankInfo->Text(), testing::HasSubstr("#11"));
    game.ExpectReadable("the rankings");
    game.Tap("BtnClick_Close");
}

// The player's build has the panel's log, version and id behind the plate, and neither the operators' tools nor the
// operator account: nothing can trim the shared board.
TEST_F(Rankings, ThePlayersBuildOpensTheOperatorsPanelWithoutItsTools) {
    const int entries = EntriesOnBoard(cloud);
    OpenOperatorPanel();
    EXPECT_TRUE(game.ShowsText("Ver : "));
    for (const char* tool : {"BtnClick_CleanRank_Stage", "BtnClick_CleanRank_Battle", "BtnClick_CleanRank_DevilKing",
                             "BtnClick_LangEN", "ipl_rankGroup"})
        EXPECT_FALSE(game.CanTap(tool)) << tool;
    EXPECT_FALSE(OperatorAccount::Load()) << "the assets carry no operator account";
    EXPECT_EQ(EntriesOnBoard(cloud), entries);
}

}  // namespace
