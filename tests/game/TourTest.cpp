// The whole game by taps alone, on each platform in another language: from a first launch through the logo and the
// agreement into the game and its first tutorials, then as a veteran into every menu and each of its tabs, every popup
// and dungeon, and out again. Each stop checks that its own controller is the one shown, that its labels hold text
// that fits, and that it closes.
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "battle/Ctr_Bless.h"
#include "battle/InGameMgr.h"
#include "battle/InGameUiMgr.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Inspect.h"
#include "platform/local/LocalAds.h"
#include "playerdata/AppDataMgr.h"
#include "playtest/Habits.h"
#include "screens/progression/Ctr_Attendance.h"
#include "screens/progression/Ctr_DungeonMenu.h"
#include "screens/progression/Ctr_ItemMissionDay.h"
#include "screens/progression/Ctr_ItemMissionPass.h"
#include "screens/progression/Ctr_OfflineReward.h"
#include "screens/progression/Ctr_PopRank.h"
#include "screens/progression/Ctr_Quest.h"
#include "screens/progression/Ctr_Tuto.h"
#include "screens/shop/Ctr_GachaResult.h"
#include "screens/shop/Ctr_GetArtifact.h"
#include "screens/shop/Ctr_ItemShopDay.h"
#include "screens/shop/Ctr_ShopMenu.h"
#include "screens/system/Ctr_PowerSaveMode.h"
#include "screens/system/Ctr_ResumeLoad.h"
#include "screens/system/Ctr_Setting.h"
#include "screens/upgrade/CopiesScreens.h"
#include "screens/upgrade/Ctr_Book.h"
#include "screens/upgrade/Ctr_ItemAbility.h"
#include "screens/upgrade/Ctr_ItemArtifact.h"
#include "screens/upgrade/Ctr_ItemBook.h"
#include "screens/upgrade/Ctr_ItemStatus.h"
#include "screens/upgrade/Ctr_MonsterMenu.h"
#include "screens/upgrade/Ctr_PopArtifact.h"
#include "screens/upgrade/Ctr_SkillMenu.h"
#include "screens/upgrade/Ctr_TowerOrb.h"
#include "screens/upgrade/Ctr_TowerRobe.h"
#include "screens/upgrade/Ctr_TowerStaff.h"
#include "services/VL_AppHelper.h"
#include "shell/flow/VL_Policy.h"
#include "support/TestGame.h"

namespace {

namespace scene = AppDefines::constSceneName;

using Finder = std::function<const Object*()>;

// The object of the first live controller of that kind.
template <class T>
const Object* Live() {
    // Searches the canvases in order and answers with the first hit, or null when no live
    // controller of the kind exists.
    for (const Canvas* canvas : Canvas::Live()) {
        const Object* found = nullptr;
        // ForEachBelow goes on after a match, so the test of found keeps the first one. A
        // controller that exists but is hidden is passed over.
        canvas->Owner().ForEachBelow<T>([&found](const T& component) {
            if (!found && component.Owner().IsLive()) found = &component.Owner();
        });
        if (found) return found;
    }
    return nullptr;
}

template <class T>
Finder Screen() {
    // Hands out the search itself, not its result, so that each poll of a wait looks again at what
    // is on the screen now.
    return Live<T>;
}

// One screen of the tour: the taps that open it, the controller that must then be shown with the labels that must
// hold text, and the taps that close it again. A stop without closing taps is left open for the next one, as a tab.
struct Stop {
    // Used as the trace and as the name in the readability check, so a failure tells at which stop
    // it happened.
    std::string where;
    std::vector<std::string> open;
    // Called repeatedly until it answers with an object, and null means not yet shown. It can find
    // the screen by its controller, with Screen, or by its object's name, with Named.
    Finder shown;
    std::vector<std::string> filled = {};
    // The last of these taps must make the found object disappear; Visit checks that after tapping
    // them in order.
    std::vector<std::string> close = {};
};

// Walks the game through its stops by way of the driver. It keeps nothing but a reference to the
// game, so what one stop leaves open is where the next one begins, and the order of the stops in a
// list is part of the test.
class Tour {
public:
    explicit Tour(TestGame& game) : game_(game) {}

    void Visit(const Stop& stop) {
        SCOPED_TRACE(stop.where);
        for (const std::string& tap : stop.open) Tap(tap);
        // Popups pop in, and an ad loads first.
        game_.WaitUntil([&stop] { return stop.shown() != nullptr; }, 10);
        // Lets the opening motion settle, so that the labels are measured at rest. The finder is
        // then asked once more, because the screen may have changed in that time.
        game_.Wait(0.5);
        const Object* screen = stop.shown();
        // The wait above does not fail by itself; this is where a screen that never came is
        // reported, along with the controls that could be tapped instead.
        ASSERT_NE(screen, nullptr) << "nothing shows; tappable: " << Tappable();
        for (const std::string& label : stop.filled) {
            // Optional fails on a label that is not there as well as on one that is empty.
            EXPECT_THAT(game_.TextOf(label), testing::Optional(testing::Not(testing::IsEmpty()))) << label;
        }
        // A weaker check that also covers stops that name no labels: at least one live label
        // inside the screen must hold text.
        EXPECT_TRUE(ShowsText(*screen)) << "its labels are empty";
        game_.ExpectReadable(stop.where);
        for (const std::string& tap : stop.close) Tap(tap);
        if (stop.close.empty()) return;
        // Some fold away first.
        EXPECT_TRUE(game_.WaitUntil([screen] { return !screen->IsLive(); }, 3))
            << "it stays after " << stop.close.back();
    }

    void Visit(const std::vector<Stop>& stops) {
        for (const Stop& stop : stops) {
            // Later stops build on what earlier ones opened. After a fatal failure they would only
            // add misleading errors, so the list ends there.
            Visit(stop);
            if (testing::Test::HasFatalFailure()) return;
        }
    }

    void Tap(const std::string& control) {
        // Waits because a control may still be covered or loading after the previous tap. When it
        // never becomes tappable, the message gives both the reason and the controls that are. The
        // assertion ends this function only, so callers check for fatal failures themselves.
        ASSERT_TRUE(game_.WaitFor(control, 20)) << WhyNoneTappable(control) << "; tappable: " << Tappable();
        game_.Tap(control);
    }

private:
    std::string Tappable() {
        std::vector<std::string> controls = game_.TappableControls();
        std::ranges::sort(controls);
        // Repeated names, such as the many rows called BtnClick, are listed once. Sorting comes
        // first because unique drops only neighbouring duplicates.
        controls.erase(std::ranges::unique(controls).begin(), controls.end());
        return fmt::format("{}", controls);
    }

    static bool ShowsText(const Object& screen) {
        return std::ranges::any_of(LiveLabels(), [&screen](const Label* label) {
            // Live labels elsewhere, for instance in the menu behind a popup, do not count; the
            // label has to sit inside the given screen.
            return label->Owner().IsWithin(screen) && !label->Text().empty();
        });
    }

    TestGame& game_;
};

const Object* LiveBelow(const Object& object, std::string_view name) {
    // Tested before the name, so an inactive object hides its whole branch: a child that is active
    // itself is still not found below an inactive parent.
    if (!object.IsActive()) return nullptr;
    if (object.name == name) return &object;
    // Goes depth first, so with two objects of the same name the one in the earlier branch wins.
    for (const Object* child : object.Children()) {
        if (const Object* found = LiveBelow(*child, name)) return found;
    }
    return nullptr;
}

// The first live object of that name, for a panel that has no controller of its own.
Finder Named(std::string name) {
    // The name is copied into the lambda, because the finder is kept in a Stop and called long
    // after this function has returned.
    return [name] {
        for (const Canvas* canvas : Canvas::Live()) {
            if (const Object* found = LiveBelow(canvas->Owner(), name)) return found;
        }
        // The cast gives both returns the same type; a bare nullptr would stop the compiler from
        // deducing the lambda's result.
        return static_cast<const Object*>(nullptr);
    };
}

bool TutorialShown() {
    return Frame().TutoCtr->IsActive();
}

// True only when the stage can really be played. After a dungeon the battle may be back in the
// stage while it still loads or while the loading panel covers it, and the next tap would come too
// early.
bool OnStage() {
    const InGameMgr& battle = Battle();
    return battle.InStage() && !battle.isLoading && !battle.isEndGame && !Frame().Pan_Loading->IsActive();
}

struct Visitor {
    // Also becomes the suffix of the test's name, so it must be unique and made of letters, digits
    // and underscores.
    const char* name;
    DeviceKind platform;
    SystemLanguage language;
};

// GoogleTest finds this by its name and the argument's type, and prints the visitor's name in
// failures where it would otherwise print the raw bytes.
void PrintTo(const Visitor& visitor, std::ostream* out) {
    *out << visitor.name;
}

class WholeGame : public testing::TestWithParam<Visitor> {
protected:
    // The dungeon is entered from its menu, shown as it runs, given up and left for the stage. An artifact run pays
    // for the damage done, even when given up.
    void EnterAndLeave(const std::string& dungeon, bool wins = false) {
        tour.Tap("OnClickMenuTab(3)");
        tour.Tap(dungeon);
        // The start button does not switch at once. The dungeon counts as entered when the battle
        // says it has left the stage.
        ASSERT_TRUE(game.WaitUntil([] { return !Battle().InStage(); }, 10)) << dungeon;
        tour.Visit({.where = dungeon + " running", .open = {}, .shown = Named("Obj_PanDungeonGame")});
        tour.Tap("BtnClick_StopDungeon");
        // Where giving up still pays, the result covers the game and has to be closed before the
        // stage can return.
        if (wins) {
            tour.Visit({.where = dungeon + " won",
                        .open = {},
                        .shown = Screen<Ctr_GetArtifact>(),
                        .close = {"BtnClick_Close"}});
        }
        // Waits for the stage to be playable again, so that the next dungeon starts from the same
        // state as this one.
        EXPECT_TRUE(game.WaitUntil(OnStage, 20)) << dungeon;
    }

    // A phone shows an ad first, which is watched to its end.
    void WatchAdIfAny() {
        if (!OnAPhone()) return;
        // Has no closing taps, so the ad stays open while its countdown is waited out below.
        tour.Visit({.where = "an ad", .open = {}, .shown = Named("Obj_Ad"), .filled = {"lbl_countdown"}});
        game.Wait(LocalAds::AdSeconds);
        tour.Tap("Ad_Close");
    }

    // Each tutorial that comes is shown and followed to its end, as a player does what it says.
    void FollowTutorials() {
        Habits player(game);
        // The first tutorial may take a minute to come and each later one half a minute. The loop
        // ends when none appears within its wait, so it needs no fixed number of tutorials.
        for (double wait = 60; game.WaitUntil(TutorialShown, wait); wait = 30) {
            // Remembered because the controller moves on to the next tutorial by itself, and the
            // steps and the check below belong to this one.
            const int tutorial = Frame().TutoCtr->NowIdx;
            tour.Visit({.where = fmt::format("tutorial {}", tutorial),
                        .open = {},
                        .shown = Screen<Ctr_Tuto>(),
                        .filled = {"lbl_msg"}});
            // Gives each tutorial at most 40 steps, half a second apart, so about 20 seconds. It
            // stops sooner when the tutorial closes or another takes its place.
            for (int step = 0; step < 40 && TutorialShown() && Frame().TutoCtr->NowIdx == tutorial; ++step) {
                player.FollowTutorial();
                game.Wait(0.5);
            }
            // Completion is read from the player's record and not from the panel, so a tutorial
            // that used up its 40 steps without finishing fails here.
            ASSERT_TRUE(AppData().isTutoComplete(tutorial)) << tutorial;
        }
    }

    // Only phones show ads.
    bool OnAPhone() const { return GetParam().platform != DeviceKind::Desktop; }

    // Needs the settings open and leaves them open. The account chooser comes first, and the alert
    // that confirms the link must be closed before the settings can be tapped again.
    void LinkTheAccount() {
        tour.Tap("BtnClick_LoginGoogle");
        tour.Visit(
            {.where = "the account chooser", .open = {}, .shown = Named("Obj_SignIn"), .close = {"SignIn_Choose(1)"}});
        tour.Visit({.where = "the linked account",
                    .open = {},
                    .shown = Named("Obj_PanAlert"),
                    .filled = {"lbl_alert"},
                    .close = {"BtnClick_Alert"}});
    }

    // Declared before the tour, which takes a reference to it: members are built in this order and
    // destroyed in reverse.
    TestGame game{{.platform = GetParam().platform, .language = GetParam().language}};
    Tour tour{game};
};

TEST_P(WholeGame, OpensEveryScreenByTapsAndClosesItAgain) {
    // The agreement is shown on a first launch only, so the game must start here without any save.
    ASSERT_TRUE(game.WaitFor("BtnClick_AgreePrivacy", 20));
    EXPECT_EQ(game.Scene(), scene::Logo);
    tour.Visit({.where = "the agreement", .open = {}, .shown = Screen<VL_Policy>(), .filled = {"lbl_agree"}});
    tour.Tap("BtnClick_AgreePrivacy");
    // Agreeing is what lets the logo scene go on to the game; the tutorials below can only come
    // after that.
    ASSERT_TRUE(game.WaitUntil([&] { return game.Scene() == scene::Game; }, 10));

    // A new player: the tutorials of the first minutes, and the locks.
    FollowTutorials();
    // Locked features answer with a toast in place of their screen. The toast goes by itself, so
    // these stops have no closing taps. The two book stops share one window, which the second
    // closes.
    tour.Visit({
        {.where = "the locked abilities",
         .open = {"OnClickMenuTab(0)", "OnClickTab_Ability"},
         .shown = Named("Pan_Toast"),
         .filled = {"lbl_toast"}},
        {.where = "the locked missions",
         .open = {"BtnClick_Mission"},
         .shown = Named("Pan_Toast"),
         .filled = {"lbl_toast"}},
        {.where = "the skill book", .open = {"BtnClick_Book"}, .shown = Screen<Ctr_Book>()},
        {.where = "the soul book",
         .open = {"OnClickTab_Soul"},
         .shown = Screen<Ctr_Book>(),
         .close = {"BtnClick_Close"}},
    });
    // A fatal failure inside Visit returns only from Visit, so the test must stop itself before it
    // goes on from a wrong screen.
    if (HasFatalFailure()) return;

    // A veteran, who has every screen open to them.
    game.Relaunch();
    game.EnterAt(2400);
    game.Wait(2);
    // Many stops lean on the one before: the item popup is left open because the slot choice is
    // reached by its equip button, and the artifact tab is still showing when its grades and the
    // salvage question are opened. The salvage is answered with false, so the artifacts are kept.
    tour.Visit({
        {.where = "the status",
         .open = {"OnClickMenuTab(0)", "OnClickTab_Status"},
         .shown = Screen<Ctr_ItemStatus>(),
         .filled = {"lbl_BattlePower"}},
        {.where = "the abilities",
         .open = {"OnClickMenuTab(0)", "OnClickTab_Ability"},
         .shown = Screen<Ctr_ItemAbility>()},
        {.where = "the artifacts",
         .open = {"OnClickTab_Artifact"},
         .shown = Named("Obj_PanArtifact"),
         .filled = {"lbl_cntArtifact"}},
        {.where = "an artifact", .open = {"BtnClick"}, .shown = Screen<Ctr_PopSelectArtifact>(), .filled = {"lbl_eff"}},
        {.where = "the artifact's slot choice",
         .open = {"BtnClick_Equip"},
         .shown = Screen<Ctr_PopEquipArtifact>(),
         .close = {"ClosePopup"}},
        {.where = "the artifact grades",
         .open = {"BtnClick_ArtifactTable"},
         .shown = Named("Obj_PanRate"),
         .close = {"BtnClick_Close"}},
        {.where = "the salvage question",
         .open = {"BtnClick_AllbreakArtifact"},
         .shown = Named("Obj_PanConfirm"),
         .filled = {"lbl_confirm"},
         .close = {"BtnClick_Confirm(false)"}},
        {.where = "the skills", .open = {"OnClickMenuTab(1)"}, .shown = Screen<Ctr_SkillMenu>()},
        {.where = "a skill", .open = {"BtnClick"}, .shown = Screen<Ctr_PopSelectCopies>()},
        {.where = "the skill's slot choice",
         .open = {"BtnClick_Equip"},
         .shown = Screen<Ctr_PopEquipCopies>(),
         .close = {"ClosePopup"}},
        {.where = "the second skill set", .open = {"TabClick_Group(1)"}, .shown = Screen<Ctr_SkillMenu>()},
        {.where = "the souls", .open = {"OnClickMenuTab(2)"}, .shown = Screen<Ctr_MonsterMenu>()},
        {.where = "a soul", .open = {"BtnClick"}, .shown = Screen<Ctr_PopSelectCopies>()},
        {.where = "the soul's slot choice",
         .open = {"BtnClick_Equip"},
         .shown = Screen<Ctr_PopEquipCopies>(),
         .close = {"ClosePopup"}},
        {.where = "the dungeons",
         .open = {"OnClickMenuTab(3)"},
         .shown = Screen<Ctr_DungeonMenu>(),
         .filled = {"lbl_titleGold", "lbl_titleBoss", "lbl_TotalKey"}},
        {.where = "the keys",
         .open = {"BtnClick_Keys"},
         .shown = Named("Obj_PanAlert"),
         .filled = {"lbl_alert"},
         .close = {"BtnClick_Alert"}},
    });
    if (HasFatalFailure()) return;
    for (const char* dungeon : {"BtnClick_StartDunGold", "BtnClick_StartDunBoss", "BtnClick_StartDunDevilKing"}) {
        // The macro ends the test at the first dungeon that fails; otherwise the next one would be
        // looked for while the last is still running.
        ASSERT_NO_FATAL_FAILURE(EnterAndLeave(dungeon));
    }
    // Passes true because this run ends in a reward screen even when it is given up, and that
    // screen must be closed on the way out.
    ASSERT_NO_FATAL_FAILURE(EnterAndLeave("BtnClick_StartDunArtifact", true));
    // The summons are made before the package tab is opened, since their buttons are on the first
    // tab. Each result has to be closed to uncover the shop again.
    tour.Visit({
        {.where = "the shop",
         .open = {"OnClickMenuTab(4)", "OnClickTab_Gacha"},
         .shown = Screen<Ctr_ShopMenu>(),
         .filled = {"lbl_GachaSoulCnt"}},
        {.where = "the summon rates",
         .open = {"BtnClick_GachaRate"},
         .shown = Named("Obj_PanRateGacha"),
         .close = {"BtnClick_Close"}},
        {.where = "a summon of thirty skills",
         .open = {"BtnClick_SkillGacha30"},
         .shown = Screen<Ctr_GachaSkill>(),
         .close = {"BtnClick_Close"}},
        {.where = "a summon of ten souls",
         .open = {"BtnClick_SoulGacha10"},
         .shown = Screen<Ctr_GachaSoul>(),
         .close = {"BtnClick_Close"}},
        {.where = "the packages", .open = {"OnClickTab_Package"}, .shown = Screen<Ctr_ItemShopDayGem>()},
    });
    if (OnAPhone()) {
        // The ad has to be ready before the offer is tapped, as the stop below allows only ten
        // seconds for it to show.
        ASSERT_TRUE(game.WaitUntil([] { return VL_AppHelper::Instance().isRewardAdsAble(0); }, 10));
        tour.Visit({.where = "an ad for gems",
                    .open = {"BtnClick_GemAD(0)"},
                    .shown = Named("Obj_Ad"),
                    .filled = {"lbl_countdown"},
                    .close = {"Ad_Close"}});
    }
    // Cancelling in the test store raises an alert over the shop, which is why the exchanges begin
    // by tapping BtnClick_Alert. In the tower, closing the robe odds uncovers the robe floor
    // opened just before, so the robe stop needs no opening taps and its own close leaves the
    // tower.
    tour.Visit({
        {.where = "the limited packs", .open = {"OnClickTab_Limited"}, .shown = Screen<Ctr_ShopMenu>()},
        {.where = "the test store",
         .open = {"BtnClick_BuyLimitedPackKey"},
         .shown = Named("Obj_Store"),
         .filled = {"lbl_product", "lbl_storePrice"},
         .close = {"Store_Cancel"}},
        {.where = "the exchanges", .open = {"BtnClick_Alert", "OnClickTab_Change"}, .shown = Screen<Ctr_ShopMenu>()},
        {.where = "the daily missions",
         .open = {"BtnClick_Mission", "OnClickTab_Day"},
         .shown = Screen<Ctr_ItemMissionDay>()},
        {.where = "the stage pass", .open = {"OnClickTab_Stage"}, .shown = Screen<Ctr_ItemMissionPass>()},
        {.where = "the battle pass", .open = {"OnClickTab_Battle"}, .shown = Screen<Ctr_ItemMissionPass>()},
        {.where = "the second stage pass", .open = {"OnClickTab_Stage2"}, .shown = Screen<Ctr_ItemMissionPass>()},
        {.where = "the second battle pass",
         .open = {"OnClickTab_Battle2"},
         .shown = Screen<Ctr_ItemMissionPass>(),
         .close = {"BtnClick_Close"}},
        {.where = "the veteran's book", .open = {"BtnClick_Book", "OnClickTab_Skill"}, .shown = Screen<Ctr_ItemBook>()},
        {.where = "the veteran's soul book",
         .open = {"OnClickTab_Soul"},
         .shown = Screen<Ctr_ItemBook>(),
         .close = {"BtnClick_Close"}},
        {.where = "the orbs",
         .open = {"BtnClick_Tower", "TabClick_Tower1F"},
         .shown = Screen<Ctr_TowerOrb>(),
         .filled = {"lbl_OrbName", "lbl_GachaOrbCnt"}},
        {.where = "the orb odds",
         .open = {"BtnClick_RateInfo"},
         .shown = Named("Obj_PanRate"),
         .close = {"BtnClick_Close"}},
        {.where = "the staffs", .open = {"TabClick_Tower2F"}, .shown = Screen<Ctr_TowerStaff>()},
        {.where = "the closed fourth floor",
         .open = {"TabClick_Tower4F"},
         .shown = Named("Pan_Toast"),
         .filled = {"lbl_toast"}},
        {.where = "the robe odds",
         .open = {"TabClick_Tower3F", "BtnClick_RateInfo"},
         .shown = Named("Obj_PanRate"),
         .close = {"BtnClick_Close"}},
        {.where = "the robe", .open = {}, .shown = Screen<Ctr_TowerRobe>(), .close = {"BtnClick_Close"}},
        {.where = "the blessings",
         .open = {"BtnClick_Bless"},
         .shown = Screen<Ctr_Bless>(),
         .close = {"BtnClick_Close"}},
    });
    // On a phone the button leads through an ad that must be watched to the end; on the desktop
    // fast play starts straight away. Both paths meet at the panel checked next.
    tour.Tap("BtnClick_PlayFastAD");
    WatchAdIfAny();
    // The first two stops only look at what is already on the stage. The settings are left open on
    // purpose, for linking the account and for the cloud save.
    tour.Visit({
        {.where = "fast play", .open = {}, .shown = Named("Obj_PanOnFastPlay"), .filled = {"lbl_fastforward"}},
        {.where = "the quest", .open = {}, .shown = Screen<Ctr_Quest>(), .filled = {"lbl_Quest"}},
        {.where = "the settings",
         .open = {"BtnClick_Setting"},
         .shown = Screen<Ctr_Setting>(),
         .filled = {"lbl_nick", "lbl_version"}},
    });
    LinkTheAccount();
    // The cloud save still happens inside the settings, so it closes two things: the alert, then
    // the settings themselves. Only then is the ranking button free to be tapped.
    tour.Visit({
        {.where = "the cloud save",
         .open = {"BtnClick_SaveCloud"},
         .shown = Named("Obj_PanAlert"),
         .filled = {"lbl_alert"},
         .close = {"BtnClick_Alert", "BtnClick_Close"}},
        {.where = "the rankings",
         .open = {"BtnClick_Rank"},
         .shown = Screen<Ctr_PopRank>(),
         .filled = {"lbl_myRankInfo", "lbl_getRankInfo"},
         .close = {"BtnClick_Close"}},
        {.where = "the devil king's ranking",
         .open = {"OnClickMenuTab(3)", "BtnClick_RankDevilKing"},
         .shown = Screen<Ctr_PopRankDevilKing>(),
         .close = {"BtnClick_Close"}},
    });
    // Its version plate shows on phones only in the developers' build.
    if (!OnAPhone()) {
        // The panel opens after four presses on the same plate, so the control is listed four
        // times.
        tour.Visit({.where = "the operators' panel",
                    .open = {"OnClickMenuTab(0)", "OnPointDown", "OnPointDown", "OnPointDown", "OnPointDown"},
                    .shown = Named("Obj_PanLog"),
                    .filled = {"lbl_info"},
                    .close = {"BtnClick_Close"}});
    }
    // Has no closing taps, because this screen is left by dragging a slider and not by a button.
    tour.Visit({
        {.where = "the power-save screen",
         .open = {"ShowPowerSaveMode"},
         .shown = Screen<Ctr_PowerSaveMode>(),
         .filled = {"lbl_time", "lbl_date"}},
    });
    if (HasFatalFailure()) return;
    // Pulls the slider 900 to the right, far enough to unlock. The drag has no check of its own,
    // so the next line waits for the pause panel to go.
    game.Drag("slider_unlock", {900, 0});
    EXPECT_TRUE(game.WaitUntil([] { return !Frame().Obj_PauseUi->IsActive(); }, 2));

    // Coming back: an hour away, then the next day.
    game.Away(3600);
    // The resume screen gives way to the offline reward without a tap, so only the second of these
    // two stops closes anything.
    tour.Visit({.where = "the resume screen", .open = {}, .shown = Screen<Ctr_ResumeLoad>(), .filled = {"lbl_Info"}});
    tour.Visit({.where = "the offline reward",
                .open = {},
                .shown = Screen<Ctr_OfflineReward>(),
                .filled = {"lbl_rewardTime", "lbl_gold"},
                .close = {"BtnClick_Close"}});
    // A restart a day later, unlike the pause above, goes through the whole start-up again and so
    // brings the attendance as well as another reward.
    game.Relaunch(24 * 3600);
    game.Enter();
    tour.Visit(
        {.where = "the night's reward", .open = {}, .shown = Screen<Ctr_OfflineReward>(), .close = {"BtnClick_Close"}});
    // Comes after the night's reward has been closed. It is left by its reward button, so the
    // visit also proves that the reward can be taken.
    tour.Visit({.where = "the attendance",
                .open = {},
                .shown = Screen<Ctr_Attendance>(),
                .filled = {"lbl_Days"},
                .close = {"BtnClick_GetReward(0)"}});
}

// The locks of an early player: the dungeons and the tower before they open, then the tower's later floors and orb
// slots.
TEST_P(WholeGame, ShowsTheLocksOfAnEarlyPlayer) {
    // At stage 30 the dungeons and the tower are still closed. The dungeon menu is left by
    // switching to another menu tab, and the tower shows a guide popup in place of its floors.
    game.EnterAt(30);
    tour.Visit({
        {.where = "the dungeon locks",
         .open = {"OnClickMenuTab(3)"},
         .shown = Named("Obj_LockBoss"),
         .close = {"OnClickMenuTab(0)"}},
        {.where = "the locked tower",
         .open = {"BtnClick_Tower"},
         .shown = Named("Obj_PanPopTowerGuide"),
         .filled = {"lbl_unloclTowerGuide"},
         .close = {"BtnClick_Close"}},
    });
    if (HasFatalFailure()) return;
    // Restarts so that the second, further player is entered from the beginning and nothing of the
    // first one stays open.
    game.Relaunch();
    game.EnterAt(900);
    // At stage 900 the tower opens on its first floor, but the orb slot and the third floor still
    // answer with a toast. The tower stays open throughout, as both locks are tapped inside it.
    tour.Visit({
        {.where = "the tower's first floor", .open = {"BtnClick_Tower"}, .shown = Screen<Ctr_TowerOrb>()},
        {.where = "the lock of an orb slot",
         .open = {"TabClick_OrbSlot(2)"},
         .shown = Named("Pan_Toast"),
         .filled = {"lbl_toast"}},
        {.where = "the lock of a floor",
         .open = {"TabClick_Tower3F"},
         .shown = Named("Pan_Toast"),
         .filled = {"lbl_toast"}},
    });
}

// Three visitors cover the three platforms and three languages together, one pair each, so a text
// that does not fit in one language shows up without running all nine combinations.
INSTANTIATE_TEST_SUITE_P(Visitors, WholeGame,
                         testing::Values(Visitor{"desktop_ko", DeviceKind::Desktop, SystemLanguage::Korean},
                                         Visitor{"android_en", DeviceKind::Android, SystemLanguage::English},
                                         Visitor{"ios_ja", DeviceKind::Ios, SystemLanguage::Japanese}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
