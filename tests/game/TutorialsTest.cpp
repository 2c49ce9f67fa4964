// The tutorials as a player meets them, also when one starts in a state its script did not expect; the guide after a
// lost boss; and the bot, which plays a new game by taps alone.
#include <gmock/gmock.h>

#include "battle/InGameUiMgr.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Inspect.h"
#include "playerdata/AppDataMgr.h"
#include "playtest/Bot.h"
#include "screens/progression/Ctr_Tuto.h"
#include "screens/shop/Ctr_GachaResult.h"
#include "screens/shop/Ctr_ShopMenu.h"
#include "screens/upgrade/Ctr_MonsterMenu.h"
#include "screens/upgrade/Ctr_SkillMenu.h"
#include "shell/GameSpeed.h"
#include "shell/widgets/TabButton.h"
#include "support/TestGame.h"

namespace {

using testing::ElementsAre;

// A hidden tutorial may have finished or merely put itself aside, so tests that care about the
// difference also ask isTutoComplete.
bool TutorialShown() {
    return Frame().TutoCtr->IsActive();
}

// While a tutorial dims the screen, what it frames is what a tap can still reach, so the tappable
// controls stand for the framed ones. The tests mostly expect a single name here; the list can be
// empty between two steps of a script.
std::vector<std::string> FramedControls(TestGame& game) {
    std::vector<std::string> framed = game.TappableControls();
    std::erase(framed, "OnPointDown");  // the touch marks, under everything
    return framed;
}

// Taps what the tutorial frames, as a player who does what it says, until `done`. Answers whether that came.
bool FollowUntil(TestGame& game, const std::function<bool()>& done) {
    // The rounds are bounded so that a script that never ends fails the test instead of hanging
    // it. A round presses one thing at most: the tutorial's own button if it turns up within the
    // wait, otherwise the first framed control.
    for (int tap = 0; tap < 40; ++tap) {
        if (done()) return true;
        // The wait fails when neither the end nor the tutorial's own button came in time, which
        // means that the script is waiting for the player to press what it frames.
        if (!game.WaitUntil([&] { return done() || game.CanTap("BtnClick_TutoNext"); }, 1.5)) {
            const std::vector<std::string> framed = FramedControls(game);
            // With nothing to press yet, the round is used up as waiting time and the next one
            // looks again.
            if (framed.empty()) continue;
            // The upgrade button is held rather than tapped, as in the first test below, which
            // expects such a hold to raise the attack level.
            if (framed.front() == "BtnClick") {
                game.Hold("BtnClick", 0.5);
            } else {
                game.Tap(framed.front());
            }
            continue;
        }
        // The wait also succeeds when `done` came true, and then the tutorial's button may be
        // gone, so the end is checked again before the tap.
        if (done()) return true;
        game.Tap("BtnClick_TutoNext");
    }
    // The last round's press may be the one that brought the end about, and the loop has no check
    // after it.
    return done();
}

bool FollowToTheEnd(TestGame& game) {
    return FollowUntil(game, [] { return !TutorialShown(); });
}

// Here the tutorial must come by itself in a new game, without SetTuto. The test then checks both
// sides of the contract: while it is shown the game stands still and the menu tabs are out of
// reach, and once the attack level is raised the speed is back.
TEST(Tutorials, TheFirstFramesTheAttackUpgradeAndGivesTheGameBackOnceItIsRaised) {
    TestGame game;
    game.Enter();
    ASSERT_TRUE(game.WaitUntil(TutorialShown, 60));
    game.Wait(1);
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_THAT(FramedControls(game), ElementsAre("BtnClick"));
    EXPECT_FALSE(game.CanTap("OnClickMenuTab(1)"));

    game.Hold("BtnClick", 0.5);
    ASSERT_TRUE(game.WaitUntil([] { return !TutorialShown(); }, 2));
    EXPECT_EQ(TimeScale(), 1);
    // The level of a fresh upgrade is 1, so anything above it proves that the hold bought
    // something and that the tutorial didn't just close.
    EXPECT_GT(FindById(Player().List_Upgrade, "atk")->lv.Number(), 1);
    // Completion is asked after a relaunch, so a mark that was kept in memory but not saved would
    // fail here.
    game.Relaunch();
    game.Enter();
    EXPECT_TRUE(AppData().isTutoComplete(1));
}

// One case of a tutorial started by hand in a state that its script did not expect. `arrange` runs
// after the game is entered and the tutorial is struck from the completed list, but before
// SetTuto, so the script meets the arranged state from its first step.
struct Surprise {
    const char* name;
    int tutorial;
    int stage;  // 0: a new player
    std::function<void(TestGame&)> arrange;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// Surprise. Without it, a failing case would be printed as raw bytes.
void PrintTo(const Surprise& surprise, std::ostream* out) {
    *out << surprise.name;
}

class StartingInAnUnexpectedState : public testing::TestWithParam<Surprise> {};

TEST_P(StartingInAnUnexpectedState, StillComesToItsEndAndRestoresTheTimeScale) {
    const Surprise& surprise = GetParam();
    TestGame game;
    if (surprise.stage == 0) {
        game.Enter([](PlayerData& player) { SkipIntroductions(player); });
    } else {
        game.EnterAt(surprise.stage);
    }
    // A tutorial already marked complete would make the last check pass without a run. Erasing a
    // number that isn't in the list does nothing, so the case with 99 can go through the same
    // line.
    std::erase(Player().List_TutoComplete, surprise.tutorial);
    surprise.arrange(game);
    Frame().TutoCtr->SetTuto(surprise.tutorial);
    // A tutorial whose goal is already met may finish inside SetTuto and never be seen. That is
    // accepted if it is marked complete; being neither shown nor complete is not.
    ASSERT_TRUE(TutorialShown() || AppData().isTutoComplete(surprise.tutorial));

    EXPECT_TRUE(FollowToTheEnd(game));
    // The scale to come back is the player's own, so it depends on whether fast play is on at the
    // end, not on a fixed 1.
    EXPECT_EQ(TimeScale(), Frame().IsFastPlay() ? GameSpeed::FastPlayScale : 1);
    EXPECT_TRUE(AppData().isTutoComplete(surprise.tutorial));
}

// For cases where the entered state is itself the surprise, such as a stage 50 player whose slots
// are already filled.
const auto Nothing = [](TestGame&) {};

// The names become part of the test names, so GoogleTest needs them unique and made of letters and
// digits. Number 99 has to pass the same checks as the rest: it must not leave the game stopped,
// and it must end up marked complete.
INSTANTIATE_TEST_SUITE_P(
    Tutorials, StartingInAnUnexpectedState,
    testing::Values(Surprise{"UpgradeListScrolledAway", 1, 0,
                             [](TestGame&) { ScrollIntoView(*LiveControls("BtnClick").back()); }},
                    Surprise{"GoldAlreadySpent", 1, 0, [](TestGame&) { Player().Gold.Number(0); }},
                    Surprise{"AnotherStatusTabOpen", 1, 150, [](TestGame& game) { game.Tap("OnClickTab_Ability"); }},
                    Surprise{"SoulSlotAlreadyFilled", 2, 50, Nothing},
                    Surprise{"SkillMenuOpenInstead", 2, 50, [](TestGame& game) { game.Tap("OnClickMenuTab(1)"); }},
                    Surprise{"SecondSkillSlotAlreadyFilled", 3, 50, Nothing},
                    Surprise{"BossTutorialOnAVeteran", 4, 50, Nothing},
                    Surprise{"DungeonMenuAlreadyOpen", 5, 50, [](TestGame& game) { game.Tap("OnClickMenuTab(3)"); }},
                    Surprise{"FastPlayOfAnOldSave", 6, 50, Nothing}, Surprise{"NoSuchTutorial", 99, 50, Nothing}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Tutorials, CloseOtherPopupsButTheComebackOnesAndLeaveTheBackKeyAlone) {
    TestGame game;
    game.EnterAt(50);
    InGameUiMgr& ui = Frame();
    // Both popups are open before the tutorial starts, so this covers what it does with popups it
    // finds; the next test covers those opened while it runs.
    ui.Pan_PopAttendance->SetActive(true);
    ui.Obj_PopSetting->SetActive(true);
    ui.TutoCtr->SetTuto(4);
    game.RunFrames(2);
    EXPECT_TRUE(ui.Pan_PopAttendance->IsActive());
    EXPECT_FALSE(ui.Obj_PopSetting->IsActive());
    // The back key must neither end the tutorial nor close the attendance popup that was let
    // through.
    game.Back();
    EXPECT_TRUE(TutorialShown());
    EXPECT_TRUE(ui.Pan_PopAttendance->IsActive());
    // Left under the tutorial, it would cover the boss button that the tutorial frames.
    game.Tap("BtnClick_Close");
    EXPECT_TRUE(FollowToTheEnd(game));
}

// Opened over the script, a popup would hide what it frames and take no press: the game would stay stopped.
TEST(Tutorials, KeepClosedThePopupsThatOpenWhileOneRunsButThoseItLeadsInto) {
    TestGame game;
    game.EnterAt(50);
    InGameUiMgr& ui = Frame();
    std::erase(Player().List_TutoComplete, 4);
    ui.TutoCtr->SetTuto(4);
    game.RunFrames(2);
    // All three are opened straight on their objects, past any button, so it is the running
    // tutorial that has to shut the two it doesn't allow.
    for (Object* popup : {ui.Obj_PopSetting, ui.Obj_PanHelp, ui.Pan_PopAttendance}) popup->SetActive(true);
    game.RunFrames(2);
    EXPECT_FALSE(ui.Obj_PopSetting->IsActive());
    EXPECT_FALSE(ui.Obj_PanHelp->IsActive());
    EXPECT_TRUE(ui.Pan_PopAttendance->IsActive());
    ASSERT_TRUE(game.WaitFor("BtnClick_Close", 2));
    game.Tap("BtnClick_Close");
    EXPECT_TRUE(FollowToTheEnd(game));
    // The ban on popups must end with the tutorial. If it outlived it, the settings could not be
    // opened again.
    ui.Obj_PopSetting->SetActive(true);
    game.RunFrames(2);
    EXPECT_TRUE(ui.Obj_PopSetting->IsActive()) << "once it has ended";
}

TEST(Tutorials, KeepTheFramedControlInSightWhenItsListIsDraggedAway) {
    TestGame game;
    game.Enter([](PlayerData& player) {
        SkipIntroductions(player);
        // The soul tutorial needs a soul to frame, and this player is given exactly the first one.
        player.List_Mob.push_back(HaveItemInfo{std::string(InGameMgr::FirstSoulId)});
    });
    std::erase(Player().List_TutoComplete, 2);
    Frame().TutoCtr->SetTuto(2);
    game.Wait(1);
    game.Tap("OnClickMenuTab(2)");
    game.Wait(1);
    const std::vector<std::string> framed = FramedControls(game);
    // Besides checking the script, this guards the front() calls below against an empty list.
    ASSERT_EQ(framed.size(), 1u);
    // The drag starts on the framed control itself and is long enough to carry it out of sight.
    // The same name must be tappable two frames later, so the tutorial has to bring it back into
    // view.
    game.DragFrom(CenterOf(*LiveControls(framed.front()).front()), {0, -900});
    game.RunFrames(2);
    EXPECT_EQ(FramedControls(game), framed);
    EXPECT_TRUE(FollowToTheEnd(game));
}

TEST(Tutorials, LetTheOfflineRewardThatComesMeanwhileBeClaimedAndThenGoOn) {
    TestGame game;
    game.EnterAt(50);
    std::erase(Player().List_TutoComplete, 3);
    Frame().TutoCtr->SetTuto(3);
    game.RunFrames(2);
    game.Away(3600);
    ASSERT_TRUE(game.WaitFor("BtnClick_Close", 10));
    // Read once the popup is up and before its button is tapped, so that the gain checked below
    // comes from the claim.
    const int64_t gold = Player().Gold.Number();
    game.Tap("BtnClick_Close");
    EXPECT_TRUE(game.WaitUntil([] { return !Frame().Pan_PopOfflineReward->IsActive(); }, 2));
    EXPECT_GT(Player().Gold.Number(), gold);
    EXPECT_TRUE(FollowToTheEnd(game));
}

// This player already has a soul but has done no tutorial, so the first two are both due. With the
// status menu hidden the first can't come, and the second must not jump ahead of it.
TEST(Tutorials, TheSoulOneWaitsForTheFirstWhoseEndOpensTheSoulsTab) {
    TestGame game;
    game.Enter(
        [](PlayerData& player) { player.List_Mob.push_back(HaveItemInfo{std::string(InGameMgr::FirstSoulId)}); });
    // The first comes only over the status menu.
    Frame().Obj_PanMenus.at(InGameUiMgr::StatusTab)->SetActive(false);
    // This wait has to run out: any tutorial that shows up in that time is the wrong one.
    EXPECT_FALSE(game.WaitUntil(TutorialShown, 20));
    game.Tap("OnClickMenuTab(0)");
    // The order matters as much as the ends: NowIdx must be 1 the first time and 2 the second.
    for (const int tutorial : {1, 2}) {
        ASSERT_TRUE(game.WaitUntil(TutorialShown, 20)) << tutorial;
        EXPECT_EQ(Frame().TutoCtr->NowIdx, tutorial);
        EXPECT_TRUE(FollowToTheEnd(game)) << tutorial;
    }
}

bool Overlap(const Rect& a, const Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

// A message far from the framed control lay over what the player was asked to look at: the drawn skills, which the
// dim also darkened.
TEST(Tutorials, SayWhatToPressBesideItAndLeaveWhatASummonDrewInPlainSight) {
    TestGame game;
    game.EnterAt(50);
    // An emptied second slot gives the script something to fill. With the slot filled, it could
    // end before it led to a summon.
    Player().List_Slot_Skill.at(1).clear();
    std::erase(Player().List_TutoComplete, 3);
    Ctr_Tuto& tuto = *Frame().TutoCtr;
    const Object& bubble = *tuto.Owner().FindDescendant("Bubble");
    const Object& frame = *tuto.Owner().FindDescendant("Frame");
    const Object& results = Frame().MenuShopCtr->GachaSkillCtr->Owner();
    tuto.SetTuto(3);
    // The checks on the results sit inside a condition and would pass unnoticed if that screen
    // never opened, so its appearance is recorded and expected at the end.
    bool sawResults = false;
    // Each beat checks the layout and then taps the framed control. The loop leaves early when the
    // tutorial ends; if twelve beats are not enough, the check after the loop fails.
    for (int beat = 0; beat < 12; ++beat) {
        game.Wait(1.5);  // the reveal and the dim's fade
        if (!TutorialShown()) break;
        const std::vector<std::string> framed = FramedControls(game);
        ASSERT_EQ(framed.size(), 1u) << beat;
        const Rect message = bubble.GlobalRect();
        EXPECT_FALSE(Overlap(message, frame.GlobalRect())) << framed.front();
        // Together with the check above, this keeps the message beside the control: not over it,
        // yet with its centre less than 400 away in height. A gap of 350 between the centres
        // passes, one of 450 fails.
        EXPECT_LT(std::abs(message.Center().y - frame.GlobalRect().Center().y), 400) << framed.front();
        if (results.IsActive()) {
            sawResults = true;
            // The dim must be almost gone while the drawn skills are on show, or they would be
            // darkened just when the player looks at them.
            EXPECT_LT(tuto.img_black->alpha, 0.1f);
            results.ForEachBelow<Ctr_GachaItemSkill>([&](const Ctr_GachaItemSkill& cell) {
                if (!cell.IsLive() || cell.setID.empty()) return;  // an empty cell of the larger grid
                EXPECT_FALSE(Overlap(message, cell.Owner().GlobalRect())) << cell.setID;
            });
        }
        game.Tap(framed.front());
    }
    EXPECT_TRUE(sawResults);
    EXPECT_FALSE(TutorialShown());
    EXPECT_FALSE(Player().List_Slot_Skill.at(1).empty());
}

TEST(Tutorials, LeftInTheMiddleGiveTheGameBackAndComeAgainLater) {
    TestGame game;
    game.EnterAt(50);
    std::erase(Player().List_TutoComplete, 4);
    // Fast play is switched on first so that the scale to restore is 1.5. With normal speed, a
    // tutorial that simply set the scale to 1 would pass too.
    Frame().GetRewardAD_FastForward();
    Frame().TutoCtr->SetTuto(4);
    game.RunFrames(2);
    ASSERT_EQ(TimeScale(), 0);
    // Switching the panel off is leaving, not finishing. The scale must be back at once, with no
    // frame run in between, and the tutorial must not count as complete, or it would not be
    // offered again.
    Frame().TutoCtr->SetActive(false);
    EXPECT_EQ(TimeScale(), 1.5f);
    EXPECT_FALSE(AppData().isTutoComplete(4));
}

// A player of stage 50 whose second skill slot is empty, at the start of the skill tutorial.
InGameUiMgr& StartTheSkillTutorial(TestGame& game) {
    game.EnterAt(50);
    InGameUiMgr& ui = Frame();
    Player().List_Slot_Skill.at(1).clear();
    std::erase(Player().List_TutoComplete, 3);
    ui.TutoCtr->SetTuto(3);
    return ui;
}

// A popup that one script leads into is no business of another's: left open, it covers what that one frames.
TEST(Tutorials, CloseAtOnceThePopupsThatOnlyAnotherTutorialLeadsInto) {
    TestGame game;
    InGameUiMgr& ui = StartTheSkillTutorial(game);
    game.RunFrames(2);
    Object& soulInfo = ui.MenuMobCtr->PopSelectCtr->Owner();
    // The soul card belongs to the soul tutorial, so the skill tutorial running here must shut it.
    // It is opened by a call, as the running tutorial frames something else.
    ui.MenuMobCtr->PopSelectCtr->SetItem(0);
    game.RunFrames(2);
    EXPECT_FALSE(soulInfo.IsActive());
    EXPECT_TRUE(FollowToTheEnd(game));
    EXPECT_TRUE(AppData().isTutoComplete(3));
    EXPECT_FALSE(Player().List_Slot_Skill.at(1).empty());
}

// A stray tap in the list opened the card of a skill that the player doesn't own, whose equip button is greyed.
TEST(Tutorials, FrameAnEquipButtonOnlyForWhatThePlayerOwns) {
    TestGame game;
    InGameUiMgr& ui = StartTheSkillTutorial(game);
    // The script is followed just until the skill menu is open and then left there, so that the
    // card of a locked skill can be opened in the middle of it.
    ASSERT_TRUE(FollowUntil(game, [&ui] { return ui.Obj_PanMenus.at(InGameUiMgr::SkillTab)->IsActive(); }));
    game.Wait(0.5);
    const std::vector<Ctr_ItemCopies*> rows = ui.MenuSkillCtr->Rows();
    const auto unowned =
        std::ranges::find_if(rows, [](const Ctr_ItemCopies* row) { return row->Obj_Locked->IsActive(); });
    // If the player owned every skill there would be no card to open, and the line below would
    // dereference the end iterator.
    ASSERT_NE(unowned, rows.end());
    (*unowned)->BtnClick();
    // With the wrong card open, the script must still find its way to a skill that the player
    // owns; the filled slot below proves that one was equipped.
    EXPECT_TRUE(FollowToTheEnd(game));
    EXPECT_TRUE(AppData().isTutoComplete(3));
    EXPECT_FALSE(Player().List_Slot_Skill.at(1).empty());
}

// A veteran back on a cleared stage farms it, as after a lost boss fight, and is offered the boss tutorial.
void EnterFarmingWithTheBossTutorialDue(TestGame& game, const std::function<void(PlayerData&)>& prepare = {}) {
    // The tutorial is left to start by its own trigger instead of SetTuto. `prepare` runs last, so
    // a test can override what is set here. The function returns void because the ASSERT macros
    // need that, and a failing one leaves this function but not the test that called it.
    game.EnterAt(50, [&prepare](PlayerData& player) {
        player.Now_Stage.Number(49);
        std::erase(player.List_TutoComplete, 4);
        // The default argument is an empty std::function, and calling that would throw.
        if (prepare) prepare(player);
    });
    ASSERT_TRUE(game.WaitUntil(TutorialShown, 10));
    ASSERT_EQ(Frame().TutoCtr->NowIdx, 4);
}

// The soul tutorial comes as the monster's body leaves, before the soul it dropped lands to redraw an open soul menu.
TEST(Tutorials, TheSoulOneFramesTheSoulThatHasJustDroppedInAnOpenMenu) {
    TestGame game;
    game.Enter([](PlayerData& player) {
        SkipIntroductions(player);
        std::erase(player.List_TutoComplete, 2);
    });
    // The menu is opened before the soul is added, and no frame runs between the new soul and
    // SetTuto, so the tutorial starts over a menu that was drawn without it.
    game.Tap("OnClickMenuTab(2)");
    AppData().ChangePlayerGetSoul(1, std::string(InGameMgr::FirstSoulId), "stage_1");
    Frame().TutoCtr->SetTuto(2);
    EXPECT_TRUE(FollowToTheEnd(game));
    EXPECT_TRUE(AppData().isTutoComplete(2));
    EXPECT_EQ(Player().List_Slot_Soul.at(0), InGameMgr::FirstSoulId);
}

TEST(Tutorials, TheSkillOnesGiftIsGivenOnceForADoubleTap) {
    TestGame game;
    game.EnterAt(50);
    Player().List_Slot_Skill.at(1).clear();
    std::erase(Player().List_TutoComplete, 3);
    Frame().TutoCtr->SetTuto(3);
    ASSERT_TRUE(game.WaitFor("TutoGachaSkill", 2));
    const int64_t summoned = Player().Acc_GachaSkill.Number();
    game.Tap("TutoGachaSkill");
    // TryTap, since the button may rightly be gone after the first tap, and that must not fail the
    // test.
    game.TryTap("TutoGachaSkill");
    game.Wait(0.5);
    // One gift adds 15 to the count. From 100 it must end at 115; a second gift from the double
    // tap would make it 130.
    EXPECT_EQ(Player().Acc_GachaSkill.Number(), summoned + 15);
}

// Under them, what a tutorial frames can't be reached, and the resume screen's restart would wait for the tutorial.
TEST(Tutorials, WaitForTheResumeScreenAndTheLoadingVeilToGo) {
    TestGame game;
    game.EnterAt(50);
    std::erase(Player().List_TutoComplete, 4);
    Ctr_Tuto& tuto = *Frame().TutoCtr;
    Object& resume = *Battle().Obj_PanResumeLoad;
    // A tutorial asked for under this screen must stay hidden. The screen is then left to go away
    // by itself before the veil is shown, so that the second half tests the veil alone.
    resume.SetActive(true);
    tuto.SetTuto(4);
    game.RunFrames(2);
    EXPECT_FALSE(TutorialShown());
    ASSERT_TRUE(game.WaitUntil([&resume] { return !resume.IsActive(); }, 10));

    Frame().ShowLoading(true);
    tuto.SetTuto(4);
    game.RunFrames(2);
    EXPECT_FALSE(TutorialShown());
    Frame().ShowLoading(false);
}

// One attendance day whose reward is a summon, with the screen that shows what was drawn.
struct Claim {
    const char* name;
    int day;  // 0-based
    // A function rather than a reference, because the test parameters are built before any game is
    // entered, when there is no such screen to refer to yet.
    const Object& (*results)();
};

void PrintTo(const Claim& claim, std::ostream* out) {
    *out << claim.name;
}

class ClaimingAttendanceDuringATutorial : public testing::TestWithParam<Claim> {};

// The summons of days 3 and 7 are paid at once; their result screens must show and close over the stopped game.
TEST_P(ClaimingAttendanceDuringATutorial, ShowsTheSummonsOverItAndThenLetsItGoOn) {
    const Claim& claim = GetParam();
    TestGame game;
    EnterFarmingWithTheBossTutorialDue(game, [&claim](PlayerData& player) {
        player.LastAttendance = "";
        // The count of days already claimed equals the 0-based index of the day now due: with 2
        // claimed, the third day's button, BtnClick_GetReward(2), is the one to tap.
        player.Acc_Attendance.Number(claim.day);
    });
    InGameUiMgr& ui = Frame();
    ui.Pan_PopAttendance->SetActive(true);
    game.RunFrames(2);
    game.Tap(fmt::format("BtnClick_GetReward({})", claim.day));
    const Object& results = claim.results();
    ASSERT_TRUE(
        game.WaitUntil([&results] { return results.IsActive() && !LiveControls("BtnClick_Close").empty(); }, 1));
    // The attendance popup below has a button of the same name, so a search by name alone could
    // find the wrong one. This accepts only a button inside the results screen, and only once it
    // can be tapped.
    const auto closeOfResults = [&results] {
        const std::vector<Control*> closes = LiveControls("BtnClick_Close");
        return std::ranges::any_of(
            closes, [&results](const Control* close) { return close->Owner().IsWithin(results) && CanTap(*close); });
    };
    ASSERT_TRUE(game.WaitUntil(closeOfResults, 3));
    // Claiming must not end the tutorial or let the game run on behind the results.
    EXPECT_TRUE(TutorialShown());
    EXPECT_EQ(TimeScale(), 0);
    // The same filter picks the button to tap. The list is taken before the tap, so closing the
    // screen doesn't change what is being looped over.
    for (const Control* close : LiveControls("BtnClick_Close")) {
        if (close->Owner().IsWithin(results)) game.Tap(*close);
    }
    EXPECT_FALSE(results.IsActive());
    // The attendance popup has to leave by itself after the claim; no tap closes it here.
    EXPECT_TRUE(game.WaitUntil([&ui] { return !ui.Pan_PopAttendance->IsActive(); }, 2));
    EXPECT_TRUE(FollowToTheEnd(game));
    EXPECT_TRUE(AppData().isTutoComplete(4));
    EXPECT_EQ(TimeScale(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Tutorials, ClaimingAttendanceDuringATutorial,
    testing::Values(
        Claim{"SkillsOfDayThree", 2, []() -> const Object& { return Frame().MenuShopCtr->GachaSkillCtr->Owner(); }},
        Claim{"SoulsOfDaySeven", 6, []() -> const Object& { return Frame().MenuShopCtr->GachaSoulCtr->Owner(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Tutorials, TheBossOnesButtonChallengesTheBossAtOnce) {
    TestGame game;
    EnterFarmingWithTheBossTutorialDue(game);
    InGameUiMgr& ui = Frame();
    game.Wait(1);
    ASSERT_EQ(TimeScale(), 0);
    // This one tap must do two things: end the tutorial as complete and start the boss fight,
    // which the boss gauge shows a little later.
    game.Tap("BtnClick_BossStart");
    EXPECT_TRUE(game.WaitUntil([] { return !TutorialShown(); }, 1));
    EXPECT_TRUE(AppData().isTutoComplete(4));
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_TRUE(game.WaitUntil([&ui] { return ui.Obj_PanGaugeBoss->IsActive(); }, 5));
}

// Nothing there to press: the tutorial gives the game back unfinished, and its trigger offers it again.
TEST(Tutorials, PutThemselvesAsideWhenWhatTheyFrameIsGone) {
    TestGame game;
    // With all soul slots empty the tutorial has work to do, so it can't finish at once.
    game.EnterAt(50, [](PlayerData& player) { std::ranges::fill(player.List_Slot_Soul, ""); });
    InGameUiMgr& ui = Frame();
    std::erase(Player().List_TutoComplete, 2);
    ui.TutoCtr->SetTuto(2);
    game.RunFrames(2);
    Object& soulTab = ui.MenuTabs.at(InGameUiMgr::SoulTab)->Owner();
    // Hiding the tab takes away what the tutorial frames. It must then withdraw by itself and give
    // the time back, without being marked complete.
    soulTab.SetActive(false);
    EXPECT_TRUE(game.WaitUntil([] { return !TutorialShown(); }, 4));
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_FALSE(AppData().isTutoComplete(2));
    soulTab.SetActive(true);
    ASSERT_TRUE(game.WaitUntil(TutorialShown, 60)) << "the next monster that falls offers it again";
    EXPECT_TRUE(FollowToTheEnd(game));
    EXPECT_TRUE(AppData().isTutoComplete(2));
    EXPECT_TRUE(std::ranges::any_of(Player().List_Slot_Soul, [](const std::string& id) { return !id.empty(); }));
}

// Opened over a tutorial, it covered what the tutorial framed, and once that was put aside it kept the game stopped.
TEST(Tutorials, KeepThePowerSaveScreenAwayWhileOneRuns) {
    TestGame game;
    EnterFarmingWithTheBossTutorialDue(game);
    InGameUiMgr& ui = Frame();
    EXPECT_FALSE(game.CanTap("ShowPowerSaveMode")) << "under the dim from the first frame";
    // The button can't be reached under the dim, so the mode is asked for directly, past the
    // button.
    ui.ShowPowerSaveMode();
    // This wait has to run out too: a request made during the tutorial must not be carried out
    // late, while the tutorial is still up.
    EXPECT_FALSE(game.WaitUntil([&ui] { return ui.Obj_PauseUi->IsActive(); }, 200));
    EXPECT_TRUE(TutorialShown());
    EXPECT_EQ(TimeScale(), 0);
}

// The best stage a player has reached, and whether the guide should show that player the skill
// hint.
struct GuideCase {
    int bestStage;
    bool showsSkill;
};

class Guide : public testing::TestWithParam<GuideCase> {};

TEST_P(Guide, RevealsTheHintsThatTheBestStageHasOpenedThenLetsItselfBeClosed) {
    TestGame game;
    game.EnterAt(GetParam().bestStage);
    Object& guide = *Frame().Obj_PanHelp;
    guide.SetActive(true);
    game.RunFrames(1);
    // The guide can't be closed in its first frame; its button becomes tappable after the hints
    // have been revealed over the next few.
    EXPECT_FALSE(game.CanTap("BtnClick_Close"));
    game.RunFrames(12);
    EXPECT_TRUE(guide.FindDescendant("Obj_PanUpgrade")->IsActive());
    EXPECT_EQ(guide.FindDescendant("Obj_PanSkill")->IsActive(), GetParam().showsSkill);
    if (!GetParam().showsSkill) {
        EXPECT_FALSE(guide.FindDescendant("Obj_PanSoul")->IsActive());
    }
    // The window ends a little below the last hint shown, however many there are.
    const Object& hints = *guide.FindDescendant("Hints");
    const Object* last = nullptr;
    // The last active child in order is the lowest hint shown, since hidden ones are passed over.
    for (const Object* hint : hints.Children()) last = hint->IsActive() ? hint : last;
    // The distance from the window's lower edge up to that of the last hint. With the hint at 300
    // and the window at 220 it is 80 and passes; a window still sized for hidden hints, ending at
    // 100, would give 200 and fail.
    const float below = last->GlobalRect().y - guide.FindDescendant("Window")->GlobalRect().y;
    EXPECT_GT(below, 40);
    EXPECT_LT(below, 120);
    game.ExpectReadable("guide");
    game.Tap("BtnClick_Close");
    EXPECT_FALSE(guide.IsActive());
}

// One stage on either side of the point where the skill hint opens, so both window heights are
// tried.
INSTANTIATE_TEST_SUITE_P(Tutorials, Guide, testing::Values(GuideCase{3, false}, GuideCase{50, true}));

TEST(Bot, PlaysANewGameByTapsAloneAndKeepsWhatItGotAcrossARestart) {
    TestGame game;
    game.Enter();
    const BotReport report = PlayBot(game, 20);
    EXPECT_GE(report.bestStage, 15);

    // Everything below is read after a restart, so it checks what was saved and not just what the
    // bot had reached. `player` is taken after entering again for the same reason.
    game.Relaunch();
    game.Enter();
    const PlayerData& player = Player();
    // Tutorial 5 is not in the list, so the test makes no demand about it.
    for (int tutorial : {1, 2, 3, 4, 6}) EXPECT_TRUE(AppData().isTutoComplete(tutorial)) << tutorial;
    EXPECT_GT(FindById(player.List_Upgrade, "atk")->lv.Number(), 10);
    EXPECT_GT(player.Acc_GachaSkill.Number(), 0);
    EXPECT_FALSE(player.List_Slot_Skill.at(1).empty());
    EXPECT_FALSE(player.List_Slot_Soul.at(0).empty());
    // The quest id is a number kept as text; std::stoi throws on text that doesn't start with one,
    // which would also fail the test.
    EXPECT_GT(std::stoi(player.MainQuest.id), 1);
    EXPECT_TRUE(std::ranges::any_of(player.Mission_Day, [](const QuestInfo& mission) { return mission.getReward; }));
    EXPECT_FALSE(player.List_ClearMissionPass.empty());
    EXPECT_TRUE(std::ranges::any_of(player.Book_Info, [](const QuestInfo& set) { return set.progress.Number() > 1; }));
}

}  // namespace
