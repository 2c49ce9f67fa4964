// The settings popup and the operators' panel in the game scene's frame, with the game dialog and the local cloud:
// switches, the account card, the link and its endings, the cloud save, the re-grant, the restore cap, the support
// mail, and the panel's presses and log, which the player's build has without the operators' tools. Set TOVRIN_GALLERY
// to a folder to keep the pictures.
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/core/Prefs.h"
#include "engine/data/Cipher.h"
#include "engine/ui/Inspect.h"
#include "screens/system/Ctr_DevPopup.h"
#include "screens/system/Ctr_Setting.h"
#include "shell/AudioMgr.h"
#include "support/TestFrame.h"
#include "tables/BuildSettings.h"
#include "tables/TableDataMgr.h"

using testing::HasSubstr;
using testing::Not;

namespace {

namespace prefs = AppDefines::constPrefKeys;
using Select = Ctr_Dialog::SelectDataType;

// Drives the popup and the panel through a TestFrame of each test's own. A test sets preferences,
// player data or service faults, opens the popup, taps buttons by handler name, and lets frames
// run until a dialog answers. Tests that use the cloud then read it back through the same helper
// that the game uses.
class Settings : public testing::Test {
protected:
    // The loading scene gets an empty builder, so the restart test can see the change of scene by
    // its name without building anything in it.
    explicit Settings(Language language = Language::Korean) : frame(language) {
        game.engine.RegisterScene(AppDefines::constSceneName::Loading, [](Object&) {});
    }

    VL_AppHelper& helper() const { return VL_AppHelper::Instance(); }
    RecordingDevice& device() { return frame.install.services.device; }

    void Open() {
        Frame().Obj_PopSetting->SetActive(true);
        game.RunFrames(2);
    }
    void Tap(std::string_view name) { frame.Tap(name); }
    bool Shows(std::string_view name) const { return frame.Offers(name); }
    std::string Alert() const { return frame.Alert(); }
    static bool Veiled() { return Frame().Pan_Loading->IsActive(); }
    // A fault stays until it is switched off with false, so a test that reads the server
    // afterwards has to lift it first.
    void Fail(Service service, bool failing = true) { frame.install.services.faults.Set(service, failing); }

    // Runs until the link has shown its data choice or its last alert, choosing the first person of the chooser.
    void RunLink() {
        // Taken before the loop, because the loop's counter is also called frame and hides the
        // fixture's member inside it.
        LocalIdentity& chooser = frame.install.services.platform.identity;
        // The cap of 300 frames turns a link that hangs into a failed expectation instead of an
        // endless test. An alert left from an earlier step ends the loop at once, so tests that
        // repeat an action call ResetPopup first.
        for (int frame = 0; frame < 300 && Alert().empty() && !Choosing() && !Asking(); ++frame) {
            if (chooser.IsChoosing()) chooser.Choose(0);
            game.RunFrames();
        }
    }
    static bool Choosing() { return Frame().DialogCtr->Obj_PanDataSelect->IsLive(); }
    static bool Asking() { return Frame().DialogCtr->Obj_PanConfirm->IsLive(); }

    // The first person's account holds the cloud copy that the link finds. None removes it.
    void PutServerCopy(const std::optional<std::string>& json) {
        // A failed ASSERT here leaves this helper but not the test that called it, which goes on
        // without the copy.
        ASSERT_TRUE(frame.install.services.SignIn());
        ASSERT_TRUE(Ask<bool>([&](auto reply) {
            if (json) return helper().SaveGameDataCloud("udata", *json, reply);
            helper().RemoveGameDataCloud("udata", reply);
        }));
        // Undoes the sign-in that was needed to write the copy. Together with the reset of the
        // user id below, the install looks unlinked again before the real link starts.
        helper().SignOut_CloudAuth();
        helper().VL_UserID = helper().ev_uuid;
    }
    // Leaves the account signed in. A test that links afterwards must sign out and put the user id
    // back, as the failed-link test does. An account without a copy also has to count as read,
    // since some cases come here with none.
    std::string ServerCopy() {
        EXPECT_TRUE(frame.install.services.SignIn());
        const auto [read, text] =
            Ask<std::pair<bool, std::string>>([&](auto reply) { helper().LoadGameDataCloud("udata", reply); });
        EXPECT_TRUE(read);
        return text;
    }
    // T is the shape of the answer: bool for a write or a removal, a pair of success and text for
    // a load.
    template <class T, class Request>
    T Ask(Request request) {
        return frame.install.services.Ask<T>(request);
    }

    // Must stay the first member: the ones below are initialised from it or from the scene that it
    // sets up, and members are initialised in the order of their declaration.
    TestFrame frame;
    TestEngine& game = frame.game;
    // These pointers own nothing and belong to the scene on show. The test that restarts into the
    // loading scene reads nothing through them after the change.
    Ctr_Setting* setting = &Frame().Obj_PopSetting->Get<Ctr_Setting>();
    Ctr_DevPopup* panel = &Frame().Owner().FindDescendant("Pan_Dev")->Get<Ctr_DevPopup>();
};

TEST_F(Settings, SwitchesShowWhatIsStoredFromTheFirstShowingAndStoreWhatIsTapped) {
    // Stored before the first Open, so the switches can only be right if the popup reads the
    // preferences when it is first shown.
    Preferences().SetInt(prefs::SFX, 0);
    Preferences().SetInt(prefs::PUSH, 0);
    Open();
    game.RunFrames(3);
    EXPECT_TRUE(setting->Obj_SoundOFF->IsLive());
    EXPECT_FALSE(setting->Obj_SoundON->IsLive());
    EXPECT_TRUE(setting->Obj_PowerSaveON->IsLive()) << "a switch never set is on";
    EXPECT_TRUE(setting->Obj_PushOFF->IsLive());

    // A tap name holds the handler and its argument, which tells the on button from the off button
    // of one handler.
    Tap("BtnClick_Sound(true)");
    EXPECT_EQ(Preferences().GetInt(prefs::SFX), 1);
    EXPECT_FALSE(AudioMgr::Instance().mute());
    EXPECT_TRUE(setting->Obj_SoundON->IsLive());
    Tap("BtnClick_Sound(false)");
    EXPECT_TRUE(AudioMgr::Instance().mute());
    Tap("BtnClick_PowerSave(false)");
    EXPECT_EQ(Preferences().GetInt(prefs::POWERSAVE), 0);
    EXPECT_TRUE(setting->Obj_PowerSaveOFF->IsLive());
}

TEST_F(Settings, TheVersionCarriesTheBuildNumberAsTheOperatorPanelShowsIt) {
    Open();
    // Built from the device and the build settings rather than written out, so a new version
    // number does not break the test.
    EXPECT_EQ(setting->lbl_version->Text(),
              fmt::format("Ver : {}({})", Device::Current().appVersion, helper().Settings->AppVersionCode));
}

TEST_F(Settings, TheAccountCardFollowsTheLinkAndThePlatform) {
    // The last three flags say which part of the card must be on show for this platform and link
    // state.
    struct Case {
        DeviceKind kind;
        bool linked;
        bool google, apple, id;
    };
    // Exactly one of the three parts shows in each row: Apple's button on an unlinked iOS device,
    // Google's on the other unlinked ones, and the id once linked.
    for (const Case& c :
         {Case{DeviceKind::Desktop, false, true, false, false}, Case{DeviceKind::Android, false, true, false, false},
          Case{DeviceKind::Ios, false, false, true, false}, Case{DeviceKind::Android, true, false, false, true}}) {
        device().kind = c.kind;
        Preferences().SetInt(prefs::Login, c.linked ? 1 : 0);
        // One popup serves all the rows, so the card is rebuilt by hand after the platform and the
        // link state have changed.
        setting->InitView();
        game.RunFrames(2);
        Open();
        const std::string where = fmt::format("{} {}", device().Model(), c.linked);
        EXPECT_EQ(setting->Obj_BtnLogin->IsLive(), c.google) << where;
        EXPECT_EQ(setting->Obj_BtnLoginApple->IsLive(), c.apple) << where;
        EXPECT_EQ(setting->Obj_PanID->IsLive(), c.id) << where;
        EXPECT_EQ(Shows("BtnClick_DeleteAccount"), c.id) << where;
        // Restore depends on the platform alone, unlike the other parts of the card, which also
        // follow the link.
        EXPECT_EQ(Shows("BtnClick_Restore"), c.kind == DeviceKind::Ios) << where;
        EXPECT_EQ(setting->lbl_nick->Text(), c.linked ? "" : Player().nickname) << where;
        if (c.linked) {
            EXPECT_EQ(setting->lbl_ID->Text(), Player().uid);
        }
        Frame().Obj_PopSetting->SetActive(false);
    }
}

TEST_F(Settings, ALinkWithoutAServerCopyUploadsThisOneAndRemembersTheAccount) {
    // A number set just for this test: finding 42 in the cloud at the end proves that the upload
    // took this install's data.
    Player().Max_Stage.Number(42);
    Open();
    Tap("BtnClick_LoginGoogle");
    RunLink();
    EXPECT_FALSE(Choosing());
    EXPECT_EQ(Alert(), "로그인 및 클라우드 저장에 성공했습니다.");
    EXPECT_FALSE(Veiled());
    EXPECT_EQ(TimeScale(), 1);

    // The link has to leave one id in four places: the helper, the player, the device preference
    // and the encrypted login preference. It must also differ from the install's own id, or
    // nothing was really linked.
    const std::string account = helper().VL_UserID;
    EXPECT_NE(account, helper().ev_uuid);
    EXPECT_EQ(Player().uid, account);
    EXPECT_EQ(Preferences().GetInt(prefs::Login), 1);
    EXPECT_EQ(Preferences().GetString(prefs::DEVICE_DUID), account);
    // The login id is stored encrypted with the build's account key, so it is decrypted before it
    // is compared.
    EXPECT_EQ(cipher::Decrypt(Preferences().GetString(prefs::LoginID), BuildSettings::Get().account_key), account);
    EXPECT_EQ(PlayerData::FromJson(ServerCopy())->Max_Stage.Number(), 42);
    EXPECT_TRUE(setting->Obj_PanID->IsLive()) << "the card shows the linked account at once";
}

TEST_F(Settings, AServerCopyIsOfferedBesideThisOneAndTakenWithARestart) {
    // A copy of the current player with two fields changed. Stage 57 on the server against 12 here
    // lets the labels, and later the save, tell which copy was used.
    PlayerData server = Player();
    server.Max_Stage.Number(57);
    server.nickname = "FromTheCloud";
    PutServerCopy(server.ToJson());
    Player().Max_Stage.Number(12);

    Open();
    Tap("BtnClick_LoginGoogle");
    RunLink();
    ASSERT_TRUE(Choosing());
    EXPECT_EQ(Frame().DialogCtr->lbl_dataServer->Text(), "서버 : 스테이지 " + Tables().GetStageName(57));
    EXPECT_EQ(Frame().DialogCtr->lbl_dataLocal->Text(), "로컬 : 스테이지 " + Tables().GetStageName(12));
    EXPECT_EQ(TimeScale(), 0);

    Tap("BtnClick_DataSelect_Server");
    // The first run stopped at the data choice; this one carries the link on from the answer to
    // its last alert.
    RunLink();
    EXPECT_EQ(Alert(), "로그인 및 클라우드 로드에 성공했습니다.\n게임을 재시작 합니다.");
    EXPECT_EQ(Player().nickname, "FromTheCloud");
    EXPECT_EQ(TestPlayer::Saved().Max_Stage.Number(), 57);
    EXPECT_EQ(Preferences().GetInt(prefs::Login), 1);
    EXPECT_FALSE(Veiled());
    EXPECT_EQ(TimeScale(), 0) << "time stays stopped until the restart";
    // The restart waits for the alert to be dismissed, and the frames after it let the change of
    // scene happen.
    Tap("BtnClick_Alert");
    game.RunFrames(2);
    EXPECT_EQ(game.engine.SceneName(), AppDefines::constSceneName::Loading);
}

TEST_F(Settings, AnAndroidLinkRestartsTheAppAfterTakingTheServerCopy) {
    device().kind = DeviceKind::Android;
    // The copy goes to the second person's account, which is why the chooser below is answered
    // with 1 as well.
    ASSERT_TRUE(frame.install.services.SignIn(1));
    ASSERT_TRUE(Ask<bool>([&](auto reply) { helper().SaveGameDataCloud("udata", Player().ToJson(), reply); }));
    Open();
    Tap("BtnClick_LoginGoogle");
    EXPECT_TRUE(Battle().isLoginCheckPause);
    // Answered before RunLink, which would pick person 0. That account has no copy, so the link
    // would upload and the data choice would not appear.
    frame.install.services.platform.identity.Choose(1);
    RunLink();
    Tap("BtnClick_DataSelect_Server");
    RunLink();
    Tap("BtnClick_Alert");
    // On Android the whole app is asked to restart, where the desktop link above loads the loading
    // scene.
    EXPECT_EQ(game.engine.RequestedExit(), Engine::Exit::Restart);
}

// Each ending but the server's takes the veil down, starts time again, and leaves the account unlinked and signed out
// with the install's id; and no cloud copy is written over.
TEST_F(Settings, AFailedOrRefusedLinkTouchesNeitherCopy) {
    struct Case {
        const char* what;
        std::optional<std::string> serverCopy;  // None for no copy.
        std::optional<Service> failing;
        const char* answer;  // What is tapped in the dialog that the link opens, if any.
        const char* alert;
    };
    const std::string copy = Player().ToJson();
    const char* failed = "로그인에 실패했습니다.\n잠시 후 다시 시도해주세요.";
    const char* cancelled = "로그인이 취소되었습니다.";
    // Each row stops the link at another point. The text "[1, 2]" is valid JSON but an array, not
    // a player's record, so the link asks before setting it aside. Rows with a null answer fail
    // before any dialog opens, as with a failed read, which goes straight to the alert.
    for (const Case& c :
         {Case{"cancelled", copy, {}, "BtnClick_DataSelect_Cancel", cancelled},
          Case{"unreadable copy kept", std::string("[1, 2]"), {}, "BtnClick_Confirm(false)", cancelled},
          Case{"unreadable copy not set aside", std::string("[1, 2]"), Service::DatabaseWrite, "BtnClick_Confirm(true)",
               failed},
          Case{"failed read", copy, Service::DatabaseRead, nullptr, failed},
          Case{"failed upload", {}, Service::DatabaseWrite, nullptr, failed},
          Case{"failed upload of the choice", copy, Service::DatabaseWrite, "BtnClick_DataSelect_Local", failed},
          Case{"failed sign-in", {}, Service::Accounts, nullptr, failed}}) {
        SCOPED_TRACE(c.what);
        PutServerCopy(c.serverCopy);
        // Reading the copy signs in, so the next two lines undo that before the link is tried.
        const std::string before = ServerCopy();
        helper().SignOut_CloudAuth();
        helper().VL_UserID = helper().ev_uuid;
        const std::string localBefore = Player().ToJson();
        // Set only after the server copy has been written and read, because the fault would make
        // those steps fail too.
        if (c.failing) Fail(*c.failing);
        // Without this the alert of the row before would still be up and RunLink would return at
        // once.
        Frame().DialogCtr->ResetPopup();

        Open();
        Tap("BtnClick_LoginGoogle");
        RunLink();
        if (c.answer) {
            ASSERT_TRUE(Choosing() || Asking());
            Tap(c.answer);
            RunLink();
        }
        EXPECT_EQ(Alert(), c.alert);
        EXPECT_FALSE(Veiled());
        EXPECT_EQ(TimeScale(), 1);
        // Compared with 1 rather than with 0, so a preference that was not written at all passes
        // too.
        EXPECT_NE(Preferences().GetInt(prefs::Login), 1);
        EXPECT_EQ(Player().uid, helper().ev_uuid);
        EXPECT_EQ(TestPlayer::Saved().uid, helper().ev_uuid);

        // Lifted before the server is read again, since a failing sign-in or read would otherwise
        // hit the check itself.
        if (c.failing) Fail(*c.failing, false);
        EXPECT_EQ(ServerCopy(), before);
        // Works on a copy with the old nickname put back, so the comparison of the whole JSON
        // covers the other fields without changing the player.
        PlayerData local = Player();
        local.nickname = PlayerData::FromJson(localBefore)->nickname;
        EXPECT_EQ(local.ToJson(), localBefore) << "only the nickname becomes the account's";
        Frame().Obj_PopSetting->SetActive(false);
    }
}

TEST_F(Settings, TheCloudSaveAlwaysAnswersAndStartsTimeAgain) {
    Open();
    // The first press finds no link, so it goes through the whole sign-in. The presses in the loop
    // then test the plain save.
    Tap("BtnClick_SaveCloud");
    RunLink();
    ASSERT_EQ(Alert(), "로그인 및 클라우드 저장에 성공했습니다.") << "unlinked, the button links";
    // Success comes first with stage 70, then failure with 80. The server must still hold 70 at
    // the end, while the local save has moved on to 80.
    for (const bool failing : {false, true}) {
        Fail(Service::DatabaseWrite, failing);
        Player().Max_Stage.Number(failing ? 80 : 70);
        Frame().DialogCtr->ResetPopup();
        Tap("BtnClick_SaveCloud");
        RunLink();
        EXPECT_EQ(Alert(), failing ? "클라우드 저장에 실패했습니다.\n잠시 후 다시 시도해주세요."
                                   : "클라우드 저장에 성공했습니다.");
        EXPECT_FALSE(Veiled());
        EXPECT_EQ(TimeScale(), 1);
        EXPECT_EQ(TestPlayer::Saved().Max_Stage.Number(), failing ? 80 : 70) << "the local save is written";
    }
    Fail(Service::DatabaseWrite, false);
    EXPECT_EQ(PlayerData::FromJson(ServerCopy())->Max_Stage.Number(), 70);
}

// Another install took the account with the cloud copy: this one is told, wiped and closed, and writes nothing.
TEST_F(Settings, ACloudSaveAfterAnotherInstallTookTheAccountWipesThisOne) {
    Player().Max_Stage.Number(33);
    Open();
    Tap("BtnClick_LoginGoogle");
    RunLink();
    ASSERT_EQ(Preferences().GetInt(prefs::Login), 1);
    // Overwrites the account's device record with another install's id, using the sign-in that the
    // link left open.
    const std::string record = Json::Of({{"duid", "another-install"}, {"model", "Simulated iPhone"}}).Dump();
    ASSERT_TRUE(Ask<bool>([&](auto reply) { helper().SaveGameDataCloud("adata", record, reply); }));
    Frame().DialogCtr->ResetPopup();

    // Stage 33 went up with the link. If the refused save wrote anything, the last line would find
    // 99 instead.
    Player().Max_Stage.Number(99);
    Tap("BtnClick_SaveCloud");
    RunLink();
    EXPECT_EQ(Alert(), "다른기기에서 로그인하였습니다. 게임을 초기화 하고 종료합니다.");
    Tap("BtnClick_Alert");
    EXPECT_EQ(game.engine.RequestedExit(), Engine::Exit::Quit);
    EXPECT_FALSE(std::filesystem::exists(frame.install.SavePath()));
    EXPECT_FALSE(Preferences().Has(prefs::Login));
    EXPECT_EQ(PlayerData::FromJson(ServerCopy())->Max_Stage.Number(), 33);
}

TEST_F(Settings, OnePressGrantsOneWaitingPurchase) {
    // Both purchases are completed with callbacks that do nothing, so they stay in the pending
    // list in the order they were bought.
    for (const char* id : {AppDefines::kAdFreeProduct, "pd_limited_key"}) {
        helper().IAP_BuyProductID(id, [](auto, auto) {});
        game.RunFrames(2);
        frame.install.services.platform.store.Buy();
        game.RunFrames(2);
    }
    ASSERT_EQ(helper().List_PendingPurchaseComplete.size(), 2u);
    Open();
    Tap("BtnClick_PurchaseFailed");
    EXPECT_TRUE(Player().IsAdFree());
    // The list is served from the front: the ad-free product was bought first and goes first, and
    // the key pack stays.
    EXPECT_EQ(helper().List_PendingPurchaseComplete, std::vector<std::string>{"pd_limited_key"});
    EXPECT_FALSE(Shows("BtnClick_PurchaseFailed"));
    // The button hides on a press and comes back about a second later if the list still holds
    // something, so the checks wait slightly longer than that.
    game.RunSeconds(1.1f);
    EXPECT_TRUE(setting->Obj_BtnPurchaseFailed->IsLive()) << "back for the purchase still waiting";
    EXPECT_TRUE(Shows("BtnClick_PurchaseFailed"));

    const int64_t keys = Player().Key.Number();
    Tap("BtnClick_PurchaseFailed");
    EXPECT_EQ(Player().Key.Number(), keys + 100);
    EXPECT_TRUE(helper().List_PendingPurchaseComplete.empty());
    game.RunSeconds(1.1f);
    EXPECT_FALSE(setting->Obj_BtnPurchaseFailed->IsLive()) << "each purchase is granted once";

    // Puts an id in the list without any purchase behind it. The press then finds no receipt, and
    // the button stays for another try.
    helper().List_PendingPurchaseComplete.push_back("pd_limited_ap");
    setting->InitView();
    Frame().DialogCtr->ResetPopup();
    Tap("BtnClick_PurchaseFailed");
    EXPECT_EQ(Alert(), "영수증 정보가 존재하지 않습니다.\n[문의하기]를 통해 문의해주세요.");
    EXPECT_TRUE(setting->Obj_BtnPurchaseFailed->IsLive());
}

TEST_F(Settings, ARestoreThatNeverAnswersLiftsTheVeilAfterTwentySeconds) {
    device().kind = DeviceKind::Ios;
    Open();
    Tap("BtnClick_Restore");
    // Nothing in the test makes the store answer. At 19 seconds the veil must still be up, and at
    // 20.5 the cap has passed.
    game.RunSeconds(19);
    EXPECT_TRUE(Veiled());
    game.RunSeconds(1.5f);
    EXPECT_FALSE(Veiled());

    // Offline, the press is refused with an alert at once and no veil is left up.
    device().online = false;
    Tap("BtnClick_Restore");
    EXPECT_EQ(Alert(), "인터넷 연결 후 시도해 주세요.");
    EXPECT_FALSE(Veiled());
}

TEST_F(Settings, TheSupportMailCarriesThePlayerAndTheDeviceEncoded) {
    Open();
    Tap("BtnClick_CS");
    ASSERT_FALSE(device().openedUrls.empty());
    const std::string& url = device().openedUrls.back();
    EXPECT_THAT(url, testing::StartsWith("mailto:" + helper().Settings->Support_Mail + "?subject="));
    // None of these may reach the URL raw. The third is a no-break space, two bytes in UTF-8,
    // which must appear as %C2%A0.
    for (const char* raw : {" ", "+", "\xC2\xA0", "\n"}) EXPECT_THAT(url, Not(HasSubstr(raw)));
    EXPECT_THAT(url, HasSubstr("%C2%A0"));
    // The ids are added to the expected text as they are, so this relies on ids made of characters
    // that the escaping leaves alone.
    for (const std::string& field : {"UID%20%3A%20" + Player().uid, std::string("APP%20Version%20%3A%201.2.3"),
                                     "EVDD%20%3A%20" + AppData().ev_uuid, std::string("%0A%3D%3D%3D%3D%3D%3D%3D")})
        EXPECT_THAT(url, HasSubstr(field));
    // A space becomes %20 and not a plus sign, while a real plus becomes %2B, so the two cannot be
    // confused.
    EXPECT_EQ(Ctr_Setting::EscapeURL("a b+c\xC2\xA0"), "a%20b%2Bc%C2%A0");
}

TEST_F(Settings, TheIdIsCopiedWithAToast) {
    // The preference alone is enough to show the id card, so no real link is needed here.
    Preferences().SetInt(prefs::Login, 1);
    Open();
    Tap("BtnClick_ID");
    EXPECT_EQ(device().clipboard, Player().uid);
    EXPECT_EQ(frame.Toast(), "ID가 복사되었습니다.");
}

// Adds the switched-on panel to the settings fixture, with presses on its hidden spot and a way to
// read its log.
class OperatorPanel : public Settings {
protected:
    OperatorPanel() {
        Frame().Obj_PanDev->SetActive(true);
        game.RunFrames(2);
    }
    void Press(int times) {
        // The press goes straight to the control that holds the handler. With no such control
        // live, at(0) throws and the test fails there.
        Control& spot = *LiveControls("OnPointDown").at(0);
        for (int i = 0; i < times; ++i) {
            spot.OnPress();
            spot.OnRelease();
            game.RunFrames(2);
        }
    }
    std::string Log() {
        // One frame passes first, so that what was just logged has reached the label.
        game.RunFrames();
        return panel->lbl_log->Text();
    }
};

TEST_F(OperatorPanel, FourQuickPressesOpenItAndFewerDoNot) {
    Press(3);
    // Waiting out the window drops the three presses. The next four are then counted from zero.
    game.RunSeconds(0.8f);
    EXPECT_FALSE(panel->Obj_PanLog->IsLive());
    Press(4);
    EXPECT_FALSE(panel->Obj_PanLog->IsLive()) << "it opens when the window closes";
    game.RunSeconds(0.8f);
    ASSERT_TRUE(panel->Obj_PanLog->IsLive());
    EXPECT_EQ(panel->lbl_info->Text(),
              fmt::format("Ver : 1.2.3({})\n{}", helper().Settings->AppVersionCode, Player().uid));
    for (const char* tool : {"BtnClick_LangEN", "BtnClick_CleanRank_Stage", "ipl_rankGroup"})
        EXPECT_FALSE(Shows(tool)) << "the player's build has no " << tool;
}

TEST_F(OperatorPanel, TheLogKeepsErrorsAndExceptionsOnly) {
    LogWarning("a warning");
    LogInfo("a message");
    LogError("an error");
    WriteLog(LogLevel::Exception, "an exception");
    const std::string log = Log();
    // Each entry ends with an arrow line, which is empty here because nothing follows the message.
    EXPECT_THAT(log, HasSubstr("an error\n==> \n\n"));
    EXPECT_THAT(log, HasSubstr("an exception\n==> \n\n"));
    EXPECT_THAT(log, Not(HasSubstr("a warning")));
    EXPECT_THAT(log, Not(HasSubstr("a message")));
}

class SettingsTexts : public Settings, public testing::WithParamInterface<Language> {
protected:
    // The language goes through the base class to the frame, so the scene is built in it from the
    // start.
    SettingsTexts() : Settings(GetParam()) {}
};

TEST_P(SettingsTexts, FitInEveryLanguage) {
    game.engine.screen.pixels = {720, 1280};
    const auto expectFits = [&](const std::string& name) {
        // A second passes before the picture, to let the view settle before its texts are
        // measured.
        game.RunSeconds(1);
        frame.Picture("settings_" + name + "_" + std::string(InfoOf(GetParam()).code));
        TestFrame::ExpectReadable(name);
    };
    Open();
    expectFits("unlinked");
    // Closed and opened again, so the card is shown afresh with the login preference set in
    // between.
    Frame().Obj_PopSetting->SetActive(false);
    Preferences().SetInt(prefs::Login, 1);
    Open();
    expectFits("linked");
    Frame().Obj_PopSetting->SetActive(false);
    Frame().Obj_PanDev->SetActive(true);
    // Opened directly instead of by four presses, so the panel's info is refreshed by hand below.
    panel->Obj_PanLog->SetActive(true);
    LogError("A long error line that the log view has to wrap over several lines of the panel's width");
    panel->Refresh_Info();
    expectFits("operator");
}

// The language codes become part of the test names, for which GoogleTest accepts letters, digits
// and underscores and wants no duplicates.
INSTANTIATE_TEST_SUITE_P(Languages, SettingsTexts, testing::ValuesIn(TranslatedLanguages),
                         [](const auto& info) { return std::string(InfoOf(info.param).code); });

}  // namespace
