// The operator build's tools in the operators' panel of the game scene's frame, over the local cloud: the trims of
// the ranking boards, which sign in with the operator account, and the language buttons. Set TOVRIN_GALLERY to a
// folder to keep the pictures.
#include <gmock/gmock.h>

#include "engine/core/Prefs.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "operator/tools/Ctr_OperatorTools.h"
#include "screens/system/Ctr_DevPopup.h"
#include "screens/system/Ctr_Setting.h"
#include "support/TestFrame.h"

using testing::HasSubstr;

namespace {

// Opens the operators' panel and its log over a local cloud and gives the tools the test account.
// The tests then type, tap and read the boards back through the helpers here.
class OperatorTools : public testing::Test {
protected:
    explicit OperatorTools(Language language = Language::Korean) : frame(language) {
        Frame().Obj_PanDev->SetActive(true);
        panel->Obj_PanLog->SetActive(true);
        game.RunFrames(2);
        // The account is set by hand so that a trim can sign in; one test clears it again to see
        // the trim refused.
        tools->account = TestOperator;
    }

    VL_AppHelper& helper() const { return VL_AppHelper::Instance(); }
    TestServices& services() { return frame.install.services; }
    void Tap(std::string_view name) { frame.Tap(name); }
    std::string Log() {
        // A frame has to pass first, so that lines added since the last one have reached the
        // label.
        game.RunFrames();
        return panel->lbl_log->Text();
    }

    // As many entries as asked, worth 1, 2, 3 ...
    void FillBoard(const std::string& board, int entries) {
        // Writing needs the operator's session. A failed ASSERT leaves only this helper and not
        // the test that called it, so the test would go on with an unfilled board.
        ASSERT_TRUE(services().SignInAsOperator());
        Json node = Json::EmptyObject();
        // The entries are user1 worth 1, user2 worth 2 and so on, so the values left after a trim
        // tell which entries were kept.
        for (int i = 1; i <= entries; ++i) node.Set(fmt::format("user{}", i), Json::Of({{"nick", "n"}, {"val", i}}));
        const auto written = services().Ask<Answer<>>(
            [&](auto reply) { helper().CloudDBRoot.Child("rank").Child(board).Write(node.Dump(), reply); });
        ASSERT_TRUE(written.Ok());
        // Signed out again, so that a trim which then succeeds must have signed in by itself.
        helper().SignOut_CloudAuth();
    }
    // Reads a board as an ordinary player and returns its values in ascending order, so front() is
    // the lowest one kept. It leaves that player signed in. The sign-in is an EXPECT because
    // googletest's ASSERT cannot be used in a function that returns a value.
    std::vector<int> Board(const std::string& board) {
        EXPECT_TRUE(services().SignIn());
        const auto read = services().Ask<Answer<std::string>>(
            [&](auto reply) { helper().CloudDBRoot.Child("rank").Child(board).Read(reply); });
        std::vector<int> values;
        // A reply that does not parse counts as an empty board, which then fails the size check of
        // the test.
        const Json entries = Json::Parse(read.value).value_or(Json::EmptyObject());
        for (const auto& [uid, entry] : entries.Members()) values.push_back(entry["val"].Int());
        std::ranges::sort(values);
        return values;
    }
    void Trim(const char* button, const std::string& group) {
        tools->ipl_rankGroup->SetText(group);
        Tap(button);
        // The sign-in, the read and the write are answered over several frames, so a fixed hundred
        // are run before anything is checked. Inside this loop, frame is the counter and hides the
        // member of that name.
        for (int frame = 0; frame < 100; ++frame) game.RunFrames();
    }

    // The order of these members matters: game refers into frame, panel is found in the scene that
    // frame has set up, and tools is found below panel. Each must be declared after what it is
    // made from.
    TestFrame frame;
    TestEngine& game = frame.game;
    Ctr_DevPopup* panel = &Frame().Owner().FindDescendant("Pan_Dev")->Get<Ctr_DevPopup>();
    Ctr_OperatorTools* tools = &panel->Owner().FindDescendant("Obj_PanBtns")->Get<Ctr_OperatorTools>();
};

TEST_F(OperatorTools, ATrimSignsInAsTheOperatorAndKeepsTheFiftyBestOfTheTypedGroup) {
    FillBoard("rank_stage3", 120);
    FillBoard("rank_battle3", 30);
    FillBoard("rank_devilking1", 60);
    FillBoard("rank_stage", 60);
    // Spaces around the number are ignored, so this still means rank_stage3.
    Trim("BtnClick_CleanRank_Stage", " 3 ");
    EXPECT_EQ(Board("rank_stage3").size(), 50u);
    // Of the values 1 to 120 the fifty best are 71 to 120, so 71 is the lowest left.
    EXPECT_EQ(Board("rank_stage3").front(), 71);
    EXPECT_THAT(Log(), HasSubstr("\n====> rank_stage3 데이터 정리 완료!"));
    Trim("BtnClick_CleanRank_Battle", "3");
    // Thirty entries are fewer than the fifty to keep, so the board stays whole.
    EXPECT_EQ(Board("rank_battle3").size(), 30u);
    Trim("BtnClick_CleanRank_DevilKing", "x");
    EXPECT_EQ(Board("rank_devilking1").size(), 50u) << "the devil king's board has no group";
    // While this fault is set, writes to the database fail, and the trim must report that it
    // stopped. The fault stays on until it is cleared below.
    services().faults.Set(Service::DatabaseWrite, true);
    Trim("BtnClick_CleanRank_Battle", "3");
    EXPECT_THAT(Log(), HasSubstr("\n====> rank_battle3 데이터 삭제 실패로 랭킹 정리 진행 안함."));
    services().faults.Set(Service::DatabaseWrite, false);

    // An empty group would turn the name into plain rank_stage, which is a board of its own. It
    // was filled with 60 entries for this reason, and all 60 must still be there after the loop.
    for (const char* typed : {"", "  ", "3/x", "a3", "-1", "3 4", "3."}) {
        Trim("BtnClick_CleanRank_Stage", typed);
        EXPECT_FALSE(Ctr_OperatorTools::RankGroupSuffix(typed)) << typed;
    }
    EXPECT_EQ(Board("rank_stage").size(), 60u) << "no text reaches another board";
    EXPECT_THAT(Log(), HasSubstr("랭킹 그룹 번호가 아니어서"));
    EXPECT_EQ(Ctr_OperatorTools::RankGroupSuffix("\t12 "), "12");
}

// Linked or not, the trim signs in as the operator, and the player's session is as it was afterwards. Without the
// operator account nothing signs in.
TEST_F(OperatorTools, ATrimSignsInAsTheOperatorEvenWhenLinkedAndGivesThePlayerTheSessionBack) {
    FillBoard("rank_stage1", 60);
    Preferences().SetInt(AppDefines::constPrefKeys::Login, 1);
    ASSERT_TRUE(services().SignIn(1));
    // Copies, because the trim's own sign-in may change the helper's fields; they are compared
    // with these afterwards.
    const std::string player = helper().VL_UserID, nickname = helper().VL_Nickname;
    ASSERT_EQ(services().platform.accounts.CurrentCaller().id, player);
    Trim("BtnClick_CleanRank_Stage", "1");
    EXPECT_THAT(Log(), HasSubstr("\n====> rank_stage1 데이터 정리 완료!"));
    const LocalAccounts::Caller caller = services().platform.accounts.CurrentCaller();
    EXPECT_EQ(std::tuple(caller.id, caller.isOperator), std::tuple(player, false)) << "the player's session";
    EXPECT_EQ(std::tuple(helper().VL_UserID, helper().VL_Nickname), std::tuple(player, nickname));
    EXPECT_EQ(Board("rank_stage1").size(), 50u);

    Preferences().SetInt(AppDefines::constPrefKeys::Login, 0);
    // Board has just signed a player in, so that session is ended before the case without a link
    // begins.
    helper().SignOut_CloudAuth();
    Trim("BtnClick_CleanRank_Stage", "1");
    EXPECT_EQ(services().platform.accounts.CurrentCaller().id, "") << "not linked, nobody stays signed in";
    tools->account.reset();
    // The earlier trims left 50 entries, and a board of 50 looks the same trimmed or not. Filling
    // works without the tools' account because it signs in through the services.
    FillBoard("rank_stage1", 60);
    Trim("BtnClick_CleanRank_Stage", "1");
    EXPECT_THAT(Log(), HasSubstr("로그인 실패로 랭킹 정리 진행 안함."));
    EXPECT_EQ(Board("rank_stage1").size(), 60u);
}

TEST_F(OperatorTools, TheLanguageButtonsChangeTheTextsOnScreen) {
    Frame().Obj_PopSetting->SetActive(true);
    game.RunFrames(2);
    // The same label is read after each tap, so its text has to change without the popup being
    // opened again.
    const Label& title = *Frame().Obj_PopSetting->FindDescendant("lbl_title")->Find<Label>();
    EXPECT_EQ(title.Text(), "환경 설정");
    Tap("BtnClick_LangEN");
    EXPECT_EQ(title.Text(), "Settings");
    Tap("BtnClick_LangJP");
    EXPECT_EQ(title.Text(), "設定");
    Tap("BtnClick_LangKR");
    EXPECT_EQ(title.Text(), "환경 설정");
    EXPECT_THAT(Log(),
                HasSubstr("\n====> Language Set English!\n====> Language Set Japanese!\n====> Language Set Korean!"));
}

TEST_F(OperatorTools, AreLeftOutOnThePhones) {
    frame.install.services.device.kind = DeviceKind::Android;
    // The frame is entered again after the device has changed, so that the scene is set up for a
    // phone. What follows is looked up from Frame(), since panel and tools were found before this
    // entry.
    frame.Enter();
    game.RunFrames(2);
    Frame().Obj_PanDev->SetActive(true);
    // The panels are opened so that the button cannot be absent merely because its parent is
    // closed.
    Frame().Owner().FindDescendant("Obj_PanLog")->SetActive(true);
    game.RunFrames(2);
    EXPECT_FALSE(frame.Offers("BtnClick_CleanRank_Stage"));
}

// Runs the fixture in the language of the test's parameter. googletest sets the parameter before
// it constructs the fixture, so GetParam already works in the constructor.
class OperatorToolsTexts : public OperatorTools, public testing::WithParamInterface<Language> {
protected:
    OperatorToolsTexts() : OperatorTools(GetParam()) {}
};

TEST_P(OperatorToolsTexts, FitInEveryLanguage) {
    game.engine.screen.pixels = {720, 1280};
    // Gives the log a text too long for one line, so that wrapping is part of what is checked.
    LogError("A long error line that the log view has to wrap over several lines of the panel's width");
    panel->Refresh_Info();
    game.RunSeconds(1);
    frame.Picture(std::string("operator_tools_") + std::string(InfoOf(GetParam()).code));
    TestFrame::ExpectReadable("the operator's tools");
}

// The language code becomes part of the test's name, where googletest accepts only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, OperatorToolsTexts, testing::ValuesIn(TranslatedLanguages),
                         [](const auto& info) { return std::string(InfoOf(info.param).code); });

}  // namespace
