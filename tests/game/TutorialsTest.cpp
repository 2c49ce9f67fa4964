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
#include "shell/GameSpeed.h"
#include "support/TestGame.h"

namespace {

using testing::ElementsAre;

bool TutorialShown() {
    return Frame().TutoCtr->IsActive();
}

std::vector<std::string> FramedControls(TestGame& game) {
    std::vector<std::string> framed = game.TappableControls();
    std::erase(framed, "OnPointDown");  // the touch marks, under everything
    return framed;
}

// Taps what the tutorial frames, as a player who does what it says. Answers whether it came to an end.
bool FollowToTheEnd(TestGame& game) {
    for (int tap = 0; tap < 40; ++tap) {
        if (!game.WaitUntil([] { return !TutorialShown() || !LiveControls("BtnClick_TutoNext").empty(); }, 1.5)) {
            const std::vector<std::string> framed = FramedControls(game);
            if (framed.empty()) continue;
            if (framed.front() == "BtnClick") {
                game.Hold("BtnClick", 0.5);
            } else {
                game.Tap(framed.front());
            }
            continue;
        }
        if (!TutorialShown()) return true;
        game.Tap("BtnClick_TutoNext");
    }
    return !TutorialShown();
}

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
    EXPECT_GT(FindById(Player().List_Upgrade, "atk")->lv.Number(), 1);
    game.Relaunch();
    game.Enter();
    EXPECT_TRUE(AppData().isTutoComplete(1));
}

struct Surprise {
    const char* name;
    int tutorial;
    int stage;  // 0: a new player
    std::function<void(TestGame&)> arrange;
};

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
    std::erase(Player().List_TutoComplete, surprise.tutorial);
    surprise.arrange(game);
    Frame().TutoCtr->SetTuto(surprise.tutorial);
    ASSERT_TRUE(TutorialShown() || AppData().isTutoComplete(surprise.tutorial));

    EXPECT_TRUE(FollowToTheEnd(game));
    EXPECT_EQ(TimeScale(), Frame().IsFastPlay() ? GameSpeed::FastPlayScale : 1);
    EXPECT_TRUE(AppData().isTutoComplete(surprise.tutorial));
}

const auto Nothing = [](TestGame&) {};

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
    ui.Pan_PopAttendance->SetActive(true);
    ui.Obj_PopSetting->SetActive(true);
    ui.TutoCtr->SetTuto(4);
    game.RunFrames(2);
    EXPECT_TRUE(ui.Pan_PopAttendance->IsActive());
    EXPECT_FALSE(ui.Obj_PopSetting->IsActive());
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
    for (Object* popup : {ui.Obj_PopSetting, ui.Obj_PanHelp, ui.Pan_PopAttendance}) popup->SetActive(true);
    game.RunFrames(2);
    EXPECT_FALSE(ui.Obj_PopSetting->IsActive());
    EXPECT_FALSE(ui.Obj_PanHelp->IsActive());
    EXPECT_TRUE(ui.Pan_PopAttendance->IsActive());
    ASSERT_TRUE(game.WaitFor("BtnClick_Close", 2));
    game.Tap("BtnClick_Close");
    EXPECT_TRUE(FollowToTheEnd(game));
    ui.Obj_PopSetting->SetActive(true);
    game.RunFrames(2);
    EXPECT_TRUE(ui.Obj_PopSetting->IsActive()) << "once it has ended";
}

TEST(Tutorials, KeepTheFramedControlInSightWhenItsListIsDraggedAway) {
    TestGame game;
    game.Enter([](PlayerData& player) {
        SkipIntroductions(player);
        player.List_Mob.push_back(HaveItemInfo{std::string(InGameMgr::FirstSoulId)});
    });
    std::erase(Player().List_TutoComplete, 2);
    Frame().TutoCtr->SetTuto(2);
    game.Wait(1);
    game.Tap("OnClickMenuTab(2)");
    game.Wait(1);
    const std::vector<std::string> framed = FramedControls(game);
    ASSERT_EQ(framed.size(), 1u);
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
    const int64_t gold = Player().Gold.Number();
    game.Tap("BtnClick_Close");
    EXPECT_TRUE(game.WaitUntil([] { return !Frame().Pan_PopOfflineReward->IsActive(); }, 2));
    EXPECT_GT(Player().Gold.Number(), gold);
    EXPECT_TRUE(FollowToTheEnd(game));
}

TEST(Tutorials, TheSoulOneWaitsForTheFirstWhoseEndOpensTheSoulsTab) {
    TestGame game;
    game.Enter(
        [](PlayerData& player) { player.List_Mob.push_back(HaveItemInfo{std::string(InGameMgr::FirstSoulId)}); });
    // The first comes only over the status menu.
    Frame().Obj_PanMenus.at(InGameUiMgr::StatusTab)->SetActive(false);
    EXPECT_FALSE(game.WaitUntil(TutorialShown, 20));
    game.Tap("OnClickMenuTab(0)");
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
    Player().List_Slot_Skill.at(1).clear();
    std::erase(Player().List_TutoComplete, 3);
    Ctr_Tuto& tuto = *Frame().TutoCtr;
    const Object& bubble = *tuto.Owner().FindDescendant("Bubble");
    const Object& frame = *tuto.Owner().FindDescendant("Frame");
    const Object& results = Frame().MenuShopCtr->GachaSkillCtr->Owner();
    tuto.SetTuto(3);
    bool sawResults = false;
    for (int beat = 0; beat < 12; ++beat) {
        game.Wait(1.5);  // the reveal and the dim's fade
        if (!TutorialShown()) break;
        const std::vector<std::string> framed = FramedControls(game);
        ASSERT_EQ(framed.size(), 1u) << beat;
        const Rect message = bubble.GlobalRect();
        EXPECT_FALSE(Overlap(message, frame.GlobalRect())) << framed.front();
        EXPECT_LT(std::abs(message.Center().y - frame.GlobalRect().Center().y), 400) << framed.front();
        if (results.IsActive()) {
            sawResults = true;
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
    Frame().GetRewardAD_FastForward();
    Frame().TutoCtr->SetTuto(4);
    game.RunFrames(2);
    ASSERT_EQ(TimeScale(), 0);
    Frame().TutoCtr->SetActive(false);
    EXPECT_EQ(TimeScale(), 1.5f);
    EXPECT_FALSE(AppData().isTutoComplete(4));
}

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
    for (const Object* hint : hints.Children()) last = hint->IsActive() ? hint : last;
    const float below = last->GlobalRect().y - guide.FindDescendant("Window")->GlobalRect().y;
    EXPECT_GT(below, 40);
    EXPECT_LT(below, 120);
    game.ExpectReadable("guide");
    game.Tap("BtnClick_Close");
    EXPECT_FALSE(guide.IsActive());
}

INSTANTIATE_TEST_SUITE_P(Tutorials, Guide, testing::Values(GuideCase{3, false}, GuideCase{50, true}));

TEST(Bot, PlaysANewGameByTapsAloneAndKeepsWhatItGotAcrossARestart) {
    TestGame game;
    game.Enter();
    const BotReport report = PlayBot(game, 20);
    EXPECT_GE(report.bestStage, 15);

    game.Relaunch();
    game.Enter();
    const PlayerData& player = Player();
    for (int tutorial : {1, 2, 3, 4, 6}) EXPECT_TRUE(AppData().isTutoComplete(tutorial)) << tutorial;
    EXPECT_GT(FindById(player.List_Upgrade, "atk")->lv.Number(), 10);
    EXPECT_GT(player.Acc_GachaSkill.Number(), 0);
    EXPECT_FALSE(player.List_Slot_Skill.at(1).empty());
    EXPECT_FALSE(player.List_Slot_Soul.at(0).empty());
    EXPECT_GT(std::stoi(player.MainQuest.id), 1);
    EXPECT_TRUE(std::ranges::any_of(player.Mission_Day, [](const QuestInfo& mission) { return mission.getReward; }));
    EXPECT_FALSE(player.List_ClearMissionPass.empty());
    EXPECT_TRUE(std::ranges::any_of(player.Book_Info, [](const QuestInfo& set) { return set.progress.Number() > 1; }));
}

}  // namespace
