// The two ranking popups in the game scene's frame, on the local cloud. Other players' entries are
// written by the operator, who alone may replace a whole board. Set TOVRIN_GALLERY to a folder to keep the pictures.
#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "playerdata/AppUtil.h"
#include "screens/progression/Ctr_DungeonMenu.h"
#include "screens/progression/Ctr_PopRank.h"
#include "screens/progression/RankBoard.h"
#include "shell/localization/LocalizeUIText.h"
#include "shell/localization/LocalizedManager.h"
#include "shell/widgets/TabButton.h"
#include "support/TestFrame.h"
#include "tables/TableDataMgr.h"

namespace {

using testing::HasSubstr;

// Each test fills the boards, sets the player's records and opens a popup, which uploads the
// player's value where it qualifies and shows the lists. The boards are then read back from the
// local cloud to see what was really stored. The clock is moved by hand, since the age of the
// lists decides whether they are downloaded again.
class RankPopups : public ::testing::Test {
protected:
    RankPopups() {
        FindPopups();
        // A veteran of the master group, which the remote configuration leaves alone, not yet good enough for the
        // stage board.
        Player().Max_Stage.Number(900);
        Player().RankGroup = 1;
        Tables().DataCommon().rank_stage_min = 1000;
    }

    // The devil-king ranking is the dungeon menu's.
    void FindPopups() {
        // Both pointers belong to the scene entered last, so they are looked up again after every
        // Enter.
        rank = &Frame().Obj_PopRank->Get<Ctr_PopRank>();
        devil = &Frame().MenuDunCtr->Obj_PanPopRankDevilKing->Get<Ctr_PopRankDevilKing>();
    }
    // Enters the game again, so that the popups start over with empty lists.
    void Reload(Language language = Language::Korean) {
        frame.Enter(language);
        FindPopups();
    }

    // Replaces the boards as the operator, then signs the player in as `person` with a linked save.
    void Seed(const std::map<std::string, std::string>& boards, int person = 0) {
        // Signing in as the operator has to come before the writes, and the player's sign-in after
        // them, or the test would go on with the operator's rights. An empty map writes nothing
        // and just links the player.
        services.Ask<Answer<Account>>([&](auto reply) {
            services.platform.accounts.SignInWithPassword(TestOperator.mail, TestOperator.password, reply);
        });
        for (const auto& [board, json] : boards) {
            const auto written = services.Ask<Answer<>>([&](auto reply) {
                services.platform.database.Write({"rank", board}, json, reply);
            });
            ASSERT_TRUE(written.Ok()) << written.error.message;
        }
        LinkAccount(person);
    }

    // Three things make a linked save: the sign-in, the account's id copied into the player's data
    // and the login mark in the preferences. A test that wants them to disagree changes the id
    // afterwards.
    void LinkAccount(int person) {
        ASSERT_TRUE(services.SignIn(person));
        Player().uid = VL_AppHelper::Instance().VL_UserID;
        Preferences().SetInt(AppDefines::constPrefKeys::Login, 1);
    }

    // Entries "p0", "p1", ... named "Player 0", ... with the values from `first` down in steps.
    static std::string Board(int count, int64_t first, int64_t step = 10) {
        std::vector<AppDefines::RankInfo> entries;
        for (int i = 0; i < count; ++i) {
            // Board(3, 900) gives p0 with 900, p1 with 890 and p2 with 880.
            entries.push_back({"p" + std::to_string(i), "Player " + std::to_string(i), first - step * i});
        }
        return RankBoard::BoardJson(entries);
    }

    // Gives the stored text of the board just as it is, so that tests can look for exact pieces of
    // an entry.
    std::string Read(const std::string& board) {
        const auto read = services.Ask<Answer<std::string>>([&](auto reply) {
            services.platform.database.Read({"rank", board}, {}, reply);
        });
        return read.value;
    }

    // One second lets the answers of the cloud arrive, first to the upload and then to the
    // downloads, before a test looks at the rows.
    void Open(RankPopup& popup) {
        popup.SetActive(true);
        game.RunSeconds(1);
    }

    void Close(RankPopup& popup) {
        popup.SetActive(false);
        game.RunFrames(1);
    }

    // Rows count from 0 and ranks from 1, so row 6 holds the seventh place.
    static Label& LabelOf(ScrollView* list, int row, std::string_view name) {
        return list->content->Child(row).FindDescendant(name)->Get<Label>();
    }

    // Counts active children alone, because a list may keep rows that it has hidden.
    static int ShownRows(ScrollView* list) {
        return static_cast<int>(std::ranges::count_if(list->content->Children(), &Object::IsActive));
    }

    bool ShowsBoards(const RankPopup& popup) const { return !popup.Obj_LoadRank->IsActive(); }

    // Downloads, told by the log.
    int downloads = 0;
    // Rests on the wording of the log line: if that changes, the count stays at 0. The ranking
    // popup loads two boards, so its downloads go up in twos.
    LogListener listener{[this](LogLevel, std::string_view line) {
        if (line.starts_with("Success to load")) ++downloads;
    }};
    TestFrame frame{Language::Korean, DeviceKind::Android};
    TestServices& services = frame.install.services;
    TestEngine& game = frame.game;
    Ctr_PopRank* rank = nullptr;
    Ctr_PopRankDevilKing* devil = nullptr;
};

TEST_F(RankPopups, ABoardOf120ShowsItsBestFiftyInOrderWithTheOwnRowMarked) {
    Seed({{"rank_stage1", Board(120, 2000)}, {"rank_battle1", Board(120, 9'000'000)}});
    // The values fall by 10 from 2000, so the sixth is 1950 and the seventh 1940. With 1945 the
    // player takes row 6, Player 6 moves down to row 7 as eighth, and row 49, the last one shown,
    // holds Player 48.
    Player().Max_Stage.Number(1945);  // between the sixth and the seventh
    Player().nickname = "Mina";
    Open(*rank);

    ASSERT_TRUE(ShowsBoards(*rank));
    EXPECT_EQ(ShownRows(rank->Scroll_Stage), RankBoard::Shown);
    EXPECT_EQ(LabelOf(rank->Scroll_Stage, 0, "lbl_nickname").Text(), "Player 0");
    EXPECT_EQ(LabelOf(rank->Scroll_Stage, 6, "lbl_nickname").Text(), "Mina");
    EXPECT_EQ(LabelOf(rank->Scroll_Stage, 6, "lbl_nickname").color, rank->colorMyNick);
    EXPECT_EQ(LabelOf(rank->Scroll_Stage, 7, "lbl_nickname").color, rank->colorNickDefault);
    EXPECT_EQ(LabelOf(rank->Scroll_Stage, 7, "lbl_rank").Text(), "8위");
    EXPECT_EQ(LabelOf(rank->Scroll_Stage, 49, "lbl_nickname").Text(), "Player 48");
    const std::vector<int64_t> values = [&] {
        std::vector<int64_t> shown;
        for (const auto& entry : rank->List_Rank_Stage.infos) shown.push_back(entry.val);
        return shown;
    }();
    EXPECT_TRUE(std::ranges::is_sorted(values, std::ranges::greater()));
    EXPECT_THAT(rank->lbl_myRankInfo->Text(), HasSubstr("7위</color> - "));
    EXPECT_THAT(rank->lbl_myRankInfo->Text(), HasSubstr("내 전투력 랭킹 : 랭커에 들지 못했습니다."));
    EXPECT_EQ(rank->lbl_myNickName->Text(), "Mina");

    // The trim that the operator panel does: read the best fifty, and write them back as the whole board.
    const auto best = services.Ask<Answer<std::string>>(
        [&](auto reply) { RankBoard::Best(VL_AppHelper::Instance().CloudDBRoot, "rank_stage1").Read(reply); });
    const std::vector<AppDefines::RankInfo> kept = RankBoard::ReadBoard(best.value);
    // Writing the shortened list as the whole board is what removes the entries below the best
    // fifty. Seed also signs the player in again afterwards.
    Seed({{"rank_stage1", RankBoard::BoardJson(kept)}});
    EXPECT_EQ(RankBoard::ReadBoard(Read("rank_stage1")).size(), 50u);
    EXPECT_THAT(Read("rank_stage1"), HasSubstr(Player().uid)) << "the player is among the best";
}

TEST_F(RankPopups, OnlyAValueAboveItsMinimumIsUploadedToTheGroupsBoard) {
    // The board's number is not the group's: groups 0, 1 and 2 share board 1, and group 6 uses
    // board 5.
    for (const auto& [group, node] : {std::pair{0, 1}, {1, 1}, {2, 1}, {6, 5}})
        EXPECT_EQ(RankBoard::GroupNode(group), node);
    Seed({});
    const struct {
        int group;
        int stage;
        const char* board;
        bool uploaded;
        const char* header;
    } cases[] = {{0, 1001, "rank_stage1", true, "(0 그룹)"},
                 {1, 1000, "rank_stage1", false, "(마스터 그룹)"},
                 {6, 1001, "rank_stage5", true, "(6 그룹)"}};
    // The minimum is 1000 and has to be passed: 1001 is uploaded, 1000 is not. The player's entry
    // is removed before each round, since the first two rounds use the same board and the entry of
    // the first would pass for one of the second.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.group);
        services.Ask<Answer<>>([&](auto reply) {
            RankBoard::Node(VL_AppHelper::Instance().CloudDBRoot, each.board).Child(Player().uid).Remove(reply);
        });
        Player().RankGroup = each.group;
        Player().Max_Stage.Number(each.stage);
        Open(*rank);
        // Stands in for the nickname on the board and ends in the last five characters of the id,
        // which therefore has to have at least five.
        const std::string standIn = "Tovrin_" + Player().uid.substr(Player().uid.size() - 5);
        // Holds the id, the name and the value in one piece of text, so a match proves that the
        // three belong to the same entry.
        const std::string own = Player().uid + "\":" + RankBoard::EntryJson(standIn, each.stage);
        EXPECT_EQ(Read(each.board).find(own) != std::string::npos, each.uploaded) << Read(each.board);
        EXPECT_THAT(rank->lbl_getRankInfo->Text(), HasSubstr(each.header));
        Close(*rank);
    }
}

TEST_F(RankPopups, TheNicknameSwitchRewritesTheEntriesAndIsKept) {
    Seed({});
    Player().Max_Stage.Number(1500);
    Player().nickname = "Mina";
    Player().RankNickPublic = false;
    Open(*rank);
    EXPECT_FALSE(rank->tab_NickPublic->isOn());
    EXPECT_THAT(Read("rank_stage1"), HasSubstr("Tovrin_"));
    EXPECT_EQ(LabelOf(rank->Scroll_Stage, 0, "lbl_nickname").Text(), "Mina") << "the own row shows the nickname";

    // The switch has to do three things: rewrite the entry on the board with the nickname, show
    // its new state and save the choice. The half second is for the upload.
    rank->BtcClick_TabNickPublic();
    game.RunSeconds(0.5f);
    EXPECT_TRUE(rank->tab_NickPublic->isOn());
    EXPECT_THAT(Read("rank_stage1"), HasSubstr(R"("nick":"Mina")"));
    EXPECT_TRUE(TestPlayer::Saved().RankNickPublic);
}

TEST_F(RankPopups, BoardsAreReusedForAnHourAndAMissingOrDamagedFileIsDownloadedAgain) {
    Seed({{"rank_stage1", Board(3, 900)}, {"rank_battle1", Board(3, 900'000)}});
    Open(*rank);
    Close(*rank);
    // With the seconds that the popup was open, 58 minutes stay just under the hour for which the
    // lists may be reused.
    game.now = game.now.PlusSeconds(58 * 60);
    Open(*rank);
    Close(*rank);
    EXPECT_EQ(downloads, 2) << "the second showing used the lists";

    // A restart: the lists are empty and the files are read.
    const auto reopen = [&] {
        Reload();
        Open(*rank);
        Close(*rank);
    };
    reopen();
    // Still the two downloads of the first showing: the files are less than an hour old and are
    // used in place of the cloud.
    EXPECT_EQ(downloads, 2);
    EXPECT_EQ(rank->List_Rank_Stage.infos.size(), 3u);
    EXPECT_TRUE(ShowsBoards(*rank));

    AppUtil::SaveEncryptFile(std::string("not a list"), "Data_RB");
    reopen();
    EXPECT_EQ(downloads, 4) << "both boards again";
    EXPECT_EQ(rank->List_Rank_Battle.infos.size(), 3u);

    // The other board's file this time, and gone rather than damaged. Again both are downloaded,
    // which brings the count from 4 to 6.
    AppUtil::DeleteEncryptFile("Data_RS");
    reopen();
    EXPECT_EQ(downloads, 6);

    game.now = game.now.PlusSeconds(61 * 60);
    Open(*rank);
    EXPECT_EQ(downloads, 8) << "the lists in memory are too old";
}

TEST_F(RankPopups, OthersNamesAreShownAsPlainTextAndBrokenEntriesAreSkipped) {
    Seed({{"rank_stage1", R"({"a":{"nick":"<size=90>Boss","val":900},
                              "b":{"nick":7,"val":880},
                              "c":{"val":870},
                              "d":{"nick":"Dee","val":"860"},
                              "e":{"nick":"A name far longer than any row can hold","val":850},
                              "f":{"nick":"line\nbreak","val":840},
                              "g":"just text"})"},
          {"rank_battle1", Board(1, 500'000)}});
    Open(*rank);
    ASSERT_TRUE(ShowsBoards(*rank));
    // Three of the seven are usable: "a", "e" and "f". The others have a number for a name, no
    // name, text for a value, or are no object at all.
    ASSERT_EQ(ShownRows(rank->Scroll_Stage), 3);
    Label& tagged = LabelOf(rank->Scroll_Stage, 0, "lbl_nickname");
    EXPECT_EQ(tagged.Text(), "<size=90>Boss");
    // The size is taken while the name is shown as plain text. The same text set in the ordinary
    // way has its tag obeyed, so equal widths would mean that the tag had been working from the
    // start.
    const Vec2 plain = tagged.TextSize();
    tagged.SetText(std::string(tagged.Text()));
    EXPECT_NE(tagged.TextSize().x, plain.x) << "the tag was shown, not obeyed";
    // Names are cut to 12 letters and two dots, which makes 14 in all. A line break becomes a
    // space, so that a name stays on one line.
    EXPECT_EQ(LabelOf(rank->Scroll_Stage, 1, "lbl_nickname").Text(), "A name far l..");
    EXPECT_EQ(LabelOf(rank->Scroll_Stage, 2, "lbl_nickname").Text(), "line break");
}

TEST_F(RankPopups, AnEmptyOrUnreachableBoardSaysSoAndKeepsWhatItHad) {
    Seed({});
    Open(*devil);
    EXPECT_FALSE(ShowsBoards(*devil));
    EXPECT_TRUE(devil->lbl_rankLoad->Owner().IsActive());
    // An empty board is told apart from a failed download by its message; the spinner stops and
    // the player's own line is still filled in.
    EXPECT_EQ(devil->lbl_rankLoad->Text(), "아직 랭킹에 오른 기록이 없습니다.");
    EXPECT_FALSE(devil->Obj_LoadSpin->IsActive());
    EXPECT_EQ(devil->lbl_myRankInfo->Text(), "내 랭킹 : 랭커에 들지 못했습니다.\n내 기록 : 데미지 0");
    Close(*devil);

    Seed({{"rank_devilking1", Board(2, 5'000'000)}});
    Player().Max_Dmg_DevilKing.Number(1'234'567);
    // More than an hour passes, so that the popup asks the cloud again instead of showing the
    // empty list it got before.
    game.now = game.now.PlusSeconds(61 * 60);
    Open(*devil);
    ASSERT_TRUE(ShowsBoards(*devil));
    // 1,234,567 comes third, after 5,000,000 and 4,999,990, and is shown shortened as 1.23b.
    EXPECT_EQ(devil->lbl_myRankInfo->Text(), "내 랭킹 : <color=#FFE300>3위</color>\n내 기록 : 데미지 1.23b");
    Close(*devil);

    services.faults.Set(Service::DatabaseRead, true);
    game.now = game.now.PlusSeconds(61 * 60);
    Open(*devil);
    EXPECT_FALSE(ShowsBoards(*devil));
    EXPECT_EQ(devil->lbl_rankLoad->Text(), "랭킹을 불러오지 못했습니다.\n잠시 후 다시 시도해 주세요.");
    // The three rows are the two seeded ones and the player's own. A failed download must not
    // empty the list.
    EXPECT_EQ(devil->List_Rank.infos.size(), 3u) << "the rows of the last download stay";
}

TEST_F(RankPopups, OnePlayerCannotWriteAnothersEntry) {
    Seed({});
    Player().Max_Stage.Number(1700);
    Open(*rank);
    Close(*rank);
    const std::string victim = Player().uid;
    const std::string before = Read("rank_stage1");
    ASSERT_THAT(before, HasSubstr(victim));

    LinkAccount(1);
    // The sign-in is the second account's while the save carries the first one's id. The cloud has
    // to go by the account, so even a value as high as 9999 must leave the board as it was.
    Player().uid = victim;  // a save that claims the other's id
    Player().Max_Stage.Number(9999);
    Open(*rank);
    EXPECT_EQ(Read("rank_stage1"), before);
}

TEST_F(RankPopups, TextsFitInEveryLanguage) {
    // The numbers are chosen for both texts of the player's line. Stage 1462 comes fourth, after
    // 1480, 1473 and 1466, while the damage of 777,000,000 lies below all 60 entries and so
    // outside the fifty shown. The nickname of twenty wide letters tests the cutting.
    Seed({{"rank_stage1", Board(60, 1480, 7)},
          {"rank_battle1", Board(60, 987'654'321'000, 9'876'543'210)},
          {"rank_devilking1", Board(60, 55'000'000'000, 900'000'000)}});
    Player().nickname = "WWWWWWWWWWWWWWWWWWWW";
    Player().Max_Stage.Number(1462);
    Player().Max_Dmg_DevilKing.Number(777'000'000);
    for (const auto& [language, tag] : EveryLanguage) {
        // The texts follow the language that the game is entered in. This also renews both popup
        // pointers, which is why the list of popups is made inside the loop.
        Reload(language);
        for (RankPopup* popup : std::initializer_list<RankPopup*>{rank, devil}) {
            const std::string name = popup == rank ? "rank" : "devil";
            Open(*popup);
            frame.Picture("ranking_" + name + "_" + tag);
            TestFrame::ExpectReadable(name + " " + tag);
            Close(*popup);
        }
    }
}

}  // namespace

namespace {

// Found by fuzzing the boards: stray continuation bytes, each of which a label shows as a letter, were not counted, so
// such a name was never cut.
TEST(ShownNick, CountsLettersAsTheLabelShowsThem) {
    // The limit is 14 letters: a name of 14 stays whole, and one of 15 keeps 12 and gets two dots.
    // In the last case the four-byte character counts as one letter and the two stray bytes as one
    // each, so 1 + 2 + 12 makes 15, and nine of the twelve a's are kept.
    const std::pair<std::string, std::string> cases[] = {
        {std::string(20, '\x80'), std::string(12, '\x80') + ".."},
        {"가나다라마바사아자차카타파하", "가나다라마바사아자차카타파하"},
        {"가나다라마바사아자차카타파하거", "가나다라마바사아자차카타.."},
        {"\xF0\x9F\x98\x80\x80\x80" + std::string(12, 'a'), "\xF0\x9F\x98\x80\x80\x80" + std::string(9, 'a') + ".."},
    };
    for (const auto& [nick, shown] : cases) EXPECT_EQ(RankBoard::ShownNick(nick, 14), shown) << nick;
}

}  // namespace
