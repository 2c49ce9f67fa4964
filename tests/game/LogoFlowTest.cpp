// From the title into the game, as a new player meets it on each platform, online or not; and the update prompts that
// keep the title up.
#include <gmock/gmock.h>

#include <fstream>

#include "battle/CtrGaugeChr.h"
#include "battle/InGameUiMgr.h"
#include "engine/ui/Label.h"
#include "playerdata/AppDataMgr.h"
#include "support/TestGame.h"

namespace {

namespace scene = AppDefines::constSceneName;

// The seconds are a limit, not a wait: the answer is true as soon as the game's scene is up, and
// false when the time runs out.
bool ReachesGame(TestGame& game, double seconds) {
    return game.WaitUntil([&] { return game.Scene() == scene::Game; }, seconds);
}

// The cloud's folder, with the remote configuration in it.
struct Cloud {
    // The folder is declared last but is still made before this body runs, so there is somewhere
    // to write.
    explicit Cloud(std::string_view remoteConfig) { Write(remoteConfig); }
    // Replaces the whole file. The stream is a temporary, closed at the end of the statement, so
    // the next launch finds the text complete.
    void Write(std::string_view remoteConfig) const { std::ofstream(folder / "remote_config.json") << remoteConfig; }

    // The options name the folder without keeping it, so a test declares its Cloud before its game
    // and the folder outlasts the game.
    AppOptions Options() const { return {.cloudDir = folder.Path()}; }

    TempDir folder;
};

struct Launching {
    const char* name;
    DeviceKind platform;
    SystemLanguage language;
    bool online;
    // Differs from being offline: here the device has its connection, and the cloud service alone
    // fails.
    bool cloudFails;
};

// GoogleTest finds this by the argument's type and prints the case's name instead of the bytes of
// the struct.
void PrintTo(const Launching& launching, std::ostream* out) {
    *out << launching.name;
}

class FirstLaunch : public testing::TestWithParam<Launching> {};

TEST_P(FirstLaunch, AsksForTheAgreementOnceThenEntersTheGame) {
    const Launching& launching = GetParam();
    AppOptions options{.platform = launching.platform, .language = launching.language};
    // The connection and the fault are set before the game is made, so that the first launch
    // already meets them.
    options.device->online = launching.online;
    options.faults->Set(Service::Cloud, launching.cloudFails);
    TestGame game(options);
    // True for the offline and cloud_failing cases, false for the other three.
    game.expectsErrors = !launching.online || launching.cloudFails;

    ASSERT_TRUE(game.WaitFor("BtnClick_AgreePrivacy", 20));
    game.ExpectReadable("the agreement");
    // Longer than the three seconds that the title stays up by itself, so a launch that did not
    // wait for the answer would have left by now.
    game.Wait(5);
    EXPECT_EQ(game.Scene(), scene::Logo) << "it waits for the agreement";
    game.Tap("BtnClick_AgreePrivacy");
    EXPECT_TRUE(ReachesGame(game, 5));

    // Nothing is tapped after this second launch: reaching the game shows that the earlier answer
    // was kept.
    game.Relaunch();
    // Half a second short of the title's three, to catch it while it must still be up.
    game.Wait(2.5);
    EXPECT_EQ(game.Scene(), scene::Logo) << "the title stays up for three seconds";
    EXPECT_TRUE(ReachesGame(game, 10));
    EXPECT_FALSE(game.CanTap("BtnClick_AgreePrivacy"));
}

INSTANTIATE_TEST_SUITE_P(
    Platforms, FirstLaunch,
    testing::Values(Launching{"desktop", DeviceKind::Desktop, SystemLanguage::Korean, true, false},
                    Launching{"android", DeviceKind::Android, SystemLanguage::English, true, false},
                    Launching{"ios", DeviceKind::Ios, SystemLanguage::Japanese, true, false},
                    Launching{"offline", DeviceKind::Android, SystemLanguage::English, false, false},
                    Launching{"cloud_failing", DeviceKind::Ios, SystemLanguage::English, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The mage's bars came up black and empty before the mage had run in, and stayed so for a second.
TEST(FirstStart, TheMagesBarsShowWithTheirAmountsOrNotAtAll) {
    TestGame game;
    ASSERT_TRUE(game.WaitFor("BtnClick_AgreePrivacy", 20));
    game.Tap("BtnClick_AgreePrivacy");
    ASSERT_TRUE(ReachesGame(game, 5));
    int empty = 0, shown = 0;
    // Both counters go up once for each bar in a frame, so a frame with both bars live adds two to
    // shown.
    game.WatchFrames([&] {
        for (const CtrGaugeChr* bar : {Frame().GaugePlayerHP, Frame().GaugePlayerMP}) {
            // A bar that is not on screen breaks nothing; only one that shows without its amount
            // does.
            if (!bar->IsLive()) continue;
            ++shown;
            // Adds one when the label is hidden or its text is empty.
            empty += !bar->lbl_leftHp->IsLive() || bar->lbl_leftHp->Text().empty();
        }
    });
    game.Wait(6);
    // The watcher holds the two counters by reference and the game outlives them, so it is taken
    // off before they go.
    game.WatchFrames({});
    EXPECT_EQ(empty, 0) << "frames of a bar without its amount";
    // Keeps the check above from passing because no bar ever appeared. With both bars up, 51
    // frames are enough.
    EXPECT_GT(shown, 100) << "the bars came";
}

// Looks at the root, then depth first through the children in order, so the first of several
// objects with one name wins. Answers null when there is none, for the caller to assert on.
const Object* FindNamed(const Object& root, std::string_view name) {
    if (root.name == name) return &root;
    for (const Object* child : root.Children()) {
        if (const Object* found = FindNamed(*child, name)) return found;
    }
    return nullptr;
}

// The game's name stays in view above the agreement, from a 3:4 tablet to a tall phone with a notch.
class TitleAboveTheAgreement : public testing::TestWithParam<Screen> {};

TEST_P(TitleAboveTheAgreement, OnEveryShape) {
    TestGame game({.screen = GetParam()});
    ASSERT_TRUE(game.WaitFor("BtnClick_AgreePrivacy", 20));
    const Object& root = game.GetApp().GetEngine().SceneRoot();
    const Object* title = FindNamed(root, "Title");
    const Object* agreement = FindNamed(root, "Obj_PanAgree");
    // Stops the test here, before the next line would look for a child of nothing.
    ASSERT_TRUE(title && agreement);
    const Object* window = agreement->FindChild("Window");
    const Object* safeArea = FindNamed(root, "SafeArea");
    ASSERT_TRUE(window && safeArea);

    // In these rectangles y grows upward: Min is the lower edge and Max the upper one. The screen
    // is the safe area, so the notch and the gesture bar are already left out.
    const Rect name = title->GlobalRect(), panel = window->GlobalRect(), screen = safeArea->GlobalRect();
    constexpr float RibbonAbove = 50;  // of the window's top
    // With the window's top at y 1200, the title's lower edge must be at 1250 or higher.
    EXPECT_GE(name.Min().y, panel.Max().y + RibbonAbove);
    EXPECT_LE(name.Max().y, screen.Max().y);
    EXPECT_GE(panel.Min().y, screen.Min().y);
}

Screen Shape(float width, float height, float notch = 0, float gestureBar = 0) {
    return {.pixels = {width, height}, .topInset = notch, .bottomInset = gestureBar};
}

INSTANTIATE_TEST_SUITE_P(Shapes, TitleAboveTheAgreement,
                         testing::Values(Shape(1440, 1920), Shape(1080, 1920), Shape(1080, 2520, 110, 60)),
                         [](const auto& info) {
                             return fmt::format("{}x{}", info.param.pixels.x, info.param.pixels.y);
                         });

TEST(Update, AnOptionalOneWaitsForItsAnswer) {
    // An empty configuration names no version, so the first launch goes from the agreement into
    // the game without a prompt.
    Cloud cloud("{}");
    TestGame game(cloud.Options());
    ASSERT_TRUE(game.WaitFor("BtnClick_AgreePrivacy", 20));
    game.Tap("BtnClick_AgreePrivacy");
    ASSERT_TRUE(ReachesGame(game, 5));

    // Written while the game is still open and met at the relaunch. Both keys are set, so the test
    // does not depend on the platform it runs as.
    cloud.Write(R"({"app_ver": "9.0.0", "app_ver_ios": "9.0.0"})");
    game.Relaunch();
    ASSERT_TRUE(game.WaitFor("BtnClicked(false)", 20));
    // Outlasts the title's usual three seconds, so it is the prompt that holds the title.
    game.Wait(5);
    EXPECT_EQ(game.Scene(), scene::Logo);
    game.Tap("BtnClicked(false)");
    EXPECT_TRUE(ReachesGame(game, 5));
}

TEST(Update, AForcedOneKeepsItsAlertUp) {
    const Cloud cloud(R"({"min_ver": "9.0.0", "min_ver_ios": "9.0.0"})");
    const AppOptions options = cloud.Options();
    // The same device that the game is given, so the addresses it opens can be read here. The cast
    // is unchecked and relies on the options holding a RecordingDevice.
    const auto& device = static_cast<const RecordingDevice&>(*options.device);
    TestGame game(options);

    ASSERT_TRUE(game.WaitFor("BtnClicked(true)", 20));
    EXPECT_FALSE(game.CanTap("CancelPopup")) << "an alert cannot be cancelled";
    // The back key comes before the tap on purpose: the alert's button must still be there to
    // press.
    game.Back();
    game.Tap("BtnClicked(true)");
    // Exactly one address, so the back key has opened nothing.
    EXPECT_THAT(device.openedUrls, testing::ElementsAre(AppDataMgr::store_url()));
    // Time enough for the title to have gone on into the game, had the button let it.
    game.Wait(10);
    EXPECT_TRUE(game.CanTap("BtnClicked(true)")) << "the alert comes back after its button";
    EXPECT_EQ(game.Scene(), scene::Logo);
}

}  // namespace
