// The game scene's dialog and blessing popup: their texts fit in the three languages, and the dialog answers as it
// should. Set TOVRIN_GALLERY to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <functional>

#include "battle/Ctr_Bless.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/ScrollView.h"
#include "playerdata/AppDataMgr.h"
#include "playerdata/AppDefines.h"
#include "shell/Ctr_Dialog.h"
#include "support/TestFrame.h"
#include "tables/TableDataMgr.h"

namespace {

// The dialog and the popup in the game scene's frame.
struct GameDialogs : testing::Test {
    // The language is a parameter so that the fixture for all languages can pass its own; plain
    // tests use Korean.
    explicit GameDialogs(Language language = Language::Korean) : frame(language, DeviceKind::Android) {}

    // Runs two frames first, so a panel shown just before is live and laid out. Throws if the name
    // is missing or found twice, as gtest's fatal assertions cannot be used in a function that
    // returns a value.
    Control& Find(std::string_view name) {
        game.RunFrames(2);
        const std::vector<Control*> found = LiveControls(name);
        if (found.size() != 1) throw std::runtime_error("No single control " + std::string(name));
        EXPECT_TRUE(CanTap(*found[0])) << name;
        return *found[0];
    }
    void Tap(std::string_view name) {
        // Calls the three handlers of a real tap in order. Find has already checked that the
        // control can be reached, which calling them directly would not show.
        Control& control = Find(name);
        control.OnPress();
        control.OnRelease();
        control.OnClick();
    }

    // Holds the deletion down until the veil is up, then lets go and tries to close the panel.
    void HoldUntilTheVeil() {
        dialog->ShowDelAccount();
        Control& hold = Find("BtnClickOn_DelAccount");
        // Looked up before the hold: once the veil is up it covers the button and Find would
        // report it as not tappable.
        Control& close = Find("BtnClick_Close");
        hold.OnPress();
        // Stops on the first frame with the veil up, so the release and the close below come right
        // at the start of the deletion. The limit of 400 frames keeps a hold that fails from
        // looping forever.
        for (int frame = 0; frame < 400 && !Frame().Pan_Loading->IsActive(); ++frame) game.RunFrames();
        ASSERT_TRUE(Frame().Pan_Loading->IsActive());
        EXPECT_EQ(TimeScale(), 0);
        hold.OnRelease();
        close.OnClick();
        game.RunSeconds(3);
    }

    // Comes first because the members below refer to what it builds.
    TestFrame frame;
    TestPlayer& install = frame.install;
    TestEngine& game = frame.game;
    Ctr_Bless* bless = Frame().BlessCtr;
    Ctr_Dialog* dialog = Frame().DialogCtr;
};

TEST_F(GameDialogs, AHoldLetGoBeforeItsEndStartsOverAndDeletesNothing) {
    const std::string savedAt = Preferences().GetString(AppDefines::constPrefKeys::CheckSaveCloudDate);
    dialog->ShowDelAccount();
    EXPECT_EQ(dialog->img_gaugeDelAccount->fill, 0);
    Control& hold = Find("BtnClickOn_DelAccount");
    hold.OnPress();
    // The full hold takes 5.2 seconds. After 2.5 the gauge has run down to 1 - 2.5 / 5.2, about
    // 0.52, and the count from 5 to 3.
    game.RunSeconds(2.5f);
    EXPECT_EQ(dialog->lbl_delCount->Text(), "3");
    EXPECT_NEAR(dialog->img_gaugeDelAccount->fill, 1 - 2.5f / 5.2f, 0.02f);
    // 4.9 seconds in all, just short of the end, so letting go must still put count and gauge back
    // to the start.
    game.RunSeconds(2.4f);
    hold.OnRelease();
    game.RunSeconds(1);
    EXPECT_EQ(dialog->lbl_delCount->Text(), "5");
    EXPECT_EQ(dialog->img_gaugeDelAccount->fill, 1);
    EXPECT_FALSE(Frame().Pan_Loading->IsActive());
    EXPECT_EQ(Preferences().GetString(AppDefines::constPrefKeys::CheckSaveCloudDate), savedAt);
}

TEST_F(GameDialogs, OnceTheVeilIsUpNeitherLettingGoNorClosingStopsTheDeletion) {
    // Nobody is signed in, so the cloud refuses the copy and the account stays.
    HoldUntilTheVeil();
    EXPECT_EQ(dialog->lbl_alert->Text(), Localize("계정 삭제에 실패했습니다.\n잠시 후 다시 시도해주세요."));
    EXPECT_FALSE(Frame().Pan_Loading->IsActive());
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_TRUE(std::filesystem::exists(install.SavePath()));

    // Signed in, the cloud takes the copy, and the same hold now goes through to the end and
    // removes the save.
    ASSERT_TRUE(install.services.SignIn());
    HoldUntilTheVeil();
    EXPECT_EQ(dialog->lbl_alert->Text(), Localize("계정 삭제가 완료되었습니다.\n게임을 종료합니다."));
    EXPECT_TRUE(dialog->Obj_PanAlert->IsActive());
    EXPECT_FALSE(std::filesystem::exists(install.SavePath()));

    // The game goes on until the alert is answered; nothing that saves in that while writes the file again.
    game.RunSeconds(3);
    AppData().SavePlayerData_NoLog();
    game.engine.SetPaused(true);
    EXPECT_FALSE(std::filesystem::exists(install.SavePath()));
}

TEST_F(GameDialogs, OnePanelAnswersAtATimeAndTheBackKeyCancelsOnlyWhatItMay) {
    std::vector<std::string> answers;
    dialog->ShowConfirm("?", [&](bool ok) { answers.push_back(ok ? "yes" : "no"); });
    // The alert takes the confirm's place without answering it: the list below holds "seen" and no
    // "no".
    dialog->ShowAlert("!", [&] { answers.push_back("seen"); });
    EXPECT_FALSE(dialog->Obj_PanConfirm->IsActive());
    Tap("BtnClick_Alert");
    EXPECT_EQ(answers, std::vector<std::string>{"seen"});
    EXPECT_FALSE(dialog->IsActive());

    dialog->ShowConfirm("?", [&](bool ok) { answers.push_back(ok ? "yes" : "no"); });
    Tap("BtnClick_Confirm(true)");
    dialog->ShowEndGame([&](bool ok) { answers.push_back(ok ? "quit" : "stay"); });
    // Cancelling counts as a refusal, so the quit question answers false, recorded as "stay".
    dialog->AllCanclePopup();
    dialog->ShowDataSelect("a", "b", [&](auto choice) {
        answers.push_back(choice == Ctr_Dialog::SelectDataType::Local ? "local" : "other");
    });
    Tap("BtnClick_DataSelect_Local");
    EXPECT_EQ(answers, (std::vector<std::string>{"seen", "yes", "stay", "local"}));

    // Pairs each panel with whether the back key may cancel it. The choice between two saves and
    // the account deletion must be answered on the panel itself, so isPopup is false although they
    // are showing.
    const std::pair<void (*)(Ctr_Dialog&), bool> backKeyCancels[] = {
        {[](Ctr_Dialog& d) { d.ShowEndGame([](bool) {}); }, true},
        {[](Ctr_Dialog& d) { d.ShowAlert("!"); }, true},
        {[](Ctr_Dialog& d) { d.ShowConfirm("?", [](bool) {}); }, true},
        {[](Ctr_Dialog& d) { d.ShowGachaRate(); }, true},
        {[](Ctr_Dialog& d) { d.ShowRobeRate(); }, true},
        {[](Ctr_Dialog& d) { d.ShowDataSelect("a", "b", [](auto) {}); }, false},
        {[](Ctr_Dialog& d) { d.ShowDelAccount(); }, false},
    };
    for (size_t k = 0; k < std::size(backKeyCancels); ++k) {
        backKeyCancels[k].first(*dialog);
        EXPECT_EQ(dialog->isPopup(), backKeyCancels[k].second) << "panel " << k;
    }
    dialog->BtnClick_Close();
    EXPECT_FALSE(dialog->isPopup());
}

TEST_F(GameDialogs, TheAbilityOddsShareAGradesRateAmongItsRows) {
    const std::vector<TableData_Ability>& rows = Tables().TD_Ability();
    // Three rows in grade 1 share its rate of 10, so each must read 10 / 3 = 3.333%. The remaining
    // rows share the 90.
    for (size_t k = 0; k < rows.size(); ++k) Editable(&rows[k]).grade = k < 3 ? 1 : 2;
    // With equal limits the label shows the single value 5 instead of a range, which makes the
    // first line predictable.
    Editable(&rows[0]).min = Editable(&rows[0]).max = 5;
    Tables().DataCommon().list_ability_rate = {10, 90};
    dialog->ShowAbilityRate();
    const std::string& text = dialog->lbl_rate->Text();
    size_t thirds = 0;
    for (size_t at = text.find(" :  3.333%"); at != std::string::npos; at = text.find(" :  3.333%", at + 1)) ++thirds;
    EXPECT_EQ(thirds, 3u) << text;
    const std::string first = "\nE " + Localize(rows[0].label, "5") + " :  3.333%\n";
    EXPECT_EQ(text.substr(0, first.size()), first);
    EXPECT_TRUE(dialog->Obj_PanRate->IsActive());
}

struct GameDialogLooks : GameDialogs, testing::WithParamInterface<Language> {
    GameDialogLooks() : GameDialogs(GetParam()) {}

    // Every live label fits and speaks the language; the picture is kept when asked for.
    void ExpectReadable(const std::string& name) {
        game.RunSeconds(1.2f);
        frame.Picture("dialog_" + name + "_" + LanguageCode());
        TestFrame::ExpectReadable(name);
    }
    // Static, and with a parameter, because the test names are made before any test runs, when
    // GetParam has no value to give. The default argument is evaluated at each call inside a test.
    static std::string LanguageCode(Language language = GetParam()) { return std::string(InfoOf(language).code); }
};

// The longest messages of the game scene, all at once.
std::string LongAlert() {
    return Localize("광고 제거 구매 완료.\n이제 모든 광고 보상을 광고 시청없이 획득 가능합니다.") + "\n\n" +
           Localize("다른기기에서 로그인하였습니다. 게임을 초기화 하고 종료합니다.") + "\n\n" +
           Localize("AP는 광고 시청시 1개씩 획득 하며 아티팩트를 분해시 추가로 획득 가능합니다.");
}

TEST_P(GameDialogLooks, EveryPanelHoldsItsLongestTexts) {
    // A small screen, so the long texts have little room. Each Show below replaces the panel
    // before it.
    game.engine.screen.pixels = {720, 1280};
    dialog->ShowEndGame([](bool) {});
    ExpectReadable("endgame");
    dialog->ShowAlert(LongAlert());
    ExpectReadable("alert");
    dialog->ShowConfirm(Localize("랭킹은 계정연동이 필요합니다.\n로그인하러 설정으로 이동할까요?"), [](bool) {});
    ExpectReadable("confirm");
    dialog->ShowDataSelect(Localize("서버 : 스테이지 {0}", 12840), Localize("로컬 : 스테이지 {0}", 9), [](auto) {});
    ExpectReadable("data");
    dialog->ShowDelAccount();
    ExpectReadable("delete");
    Control& hold = Find("BtnClickOn_DelAccount");
    // Held for the 1.2 seconds that ExpectReadable runs, far less than the full 5.2, so the
    // picture shows the countdown and the release deletes nothing.
    hold.OnPress();
    ExpectReadable("delete_held");
    hold.OnRelease();
    dialog->ShowGachaRate();
    ExpectReadable("gacha");
    const Object& gachaText = dialog->lbl_rateGacha->Owner();
    // Two levels up from the text is the window it scrolls in; a taller text shows that there is
    // something to scroll.
    EXPECT_GT(gachaText.Size().y, gachaText.Parent()->Parent()->Size().y) << "the summon odds scroll rather than clip";
    const std::pair<std::string, std::function<void()>> tables[] = {
        {"ability", [this] { dialog->ShowAbilityRate(); }},
        {"orb", [this] { dialog->ShowOrbRate(); }},
        {"artifact", [this] { dialog->ShowArtifactTable(); }},
        {"robe", [this] { dialog->ShowRobeRate(); }}};
    for (const auto& [name, show] : tables) {
        show();
        ExpectReadable(name);
        const Object& view = dialog->scroll_rate->Owner();
        EXPECT_GT(dialog->scroll_rate->content->Size().y, view.Size().y) << name << " scrolls rather than clips";
    }
    dialog->BtnClick_Close();

    // With the 1.2 seconds run before the picture, a little over a minute has passed, so the time
    // left is just under 19:00. Comparing four characters leaves the last digit of the seconds
    // free.
    Player().LastViewAD_BlessATK = UtcNow().PlusSeconds(-59.5).Text();
    bless->SetActive(true);
    ExpectReadable("bless");
    EXPECT_EQ(bless->lbl_timeATK->Text().substr(0, 4), "18:5");
    // While the blessing runs, its ad offer is hidden; the gold blessing, not started, can still
    // be tapped.
    EXPECT_FALSE(bless->Obj_adATK->IsActive());
    EXPECT_TRUE(CanTap(Find("BtnClick_Gold")));
}

// Runs the panel test once per translated language and names each run by its code, so a failure
// tells which language broke.
INSTANTIATE_TEST_SUITE_P(Languages, GameDialogLooks, testing::ValuesIn(TranslatedLanguages),
                         [](const auto& info) { return GameDialogLooks::LanguageCode(info.param); });

}  // namespace
