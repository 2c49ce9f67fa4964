/*
 * Gives the engine's screen a size, insets or an orientation, runs frames, and checks what the
 * cameras and panels make of it. Each component works out its own fit, so the expected numbers
 * follow from the shape of the screen. After a turn or a new inset, some tests wait 0.2 seconds
 * instead of a single frame.
 */
#include <gtest/gtest.h>

#include "shell/camera/CanvasScaler.h"
#include "shell/camera/FollowCamera.h"
#include "shell/camera/MultiCam2D.h"
#include "shell/camera/MultiOrthSize2dCam.h"
#include "shell/camera/SafetyAreaRoot.h"
#include "shell/camera/SaftyAreaController.h"
#include "support/TestServices.h"

namespace {

// The references point into the services, so they have to be declared after them.
struct ScreenFit : testing::Test {
    TempDir folder;
    TestServices services{DeviceKind::Android, folder, folder};
    TestEngine& test = services.game;
    Screen& screen = test.engine.screen;
    Camera& camera = test.Root().AddChild("Camera").Add<Camera>();
};

TEST_F(ScreenFit, MultiCamFitsTheDesignToEachShape) {
    auto& fit = camera.Owner().Add<MultiCam2D>();
    fit.PadZoomRate_Portrait = 0.1f;
    fit.autoScaleType(MultiCam2D::ScaleType::Visible);
    // The design is 7.2 by 12.8 units. At 1080 by 2340 its width decides: 3.6 times 2340 / 1080 is
    // 7.8. At 1200 by 1920 its height decides, giving 6.4. The last shape counts as a pad, and the
    // zoom rate of 0.1 takes 6.4 down to 5.76.
    const std::pair<Vec2, float> shapes[] = {{{1080, 2340}, 7.8f}, {{1200, 1920}, 6.4f}, {{1500, 2000}, 5.76f}};
    for (const auto& [pixels, halfHeight] : shapes) {
        screen.pixels = pixels;
        test.RunFrames();
        EXPECT_NEAR(fit.CameraViewportWorldRect().height / 2, halfHeight, 0.001f) << pixels.x;
    }
    // The same zoom applies to the design width: 7.2 times 0.9.
    EXPECT_NEAR(fit.CameraViewportResolutionRect().width, 6.48f, 0.001f);
}

TEST_F(ScreenFit, MultiCamFollowsATurnAndTheSafeArea) {
    auto& fit = camera.Owner().Add<MultiCam2D>();
    Object& panel = test.Root().AddChild("Panel");
    Object& scaled = test.Root().AddChild("Scaled");
    fit.ListCanvasScaler_AutoFit = {&scaled.Add<CanvasScaler>()};
    fit.ListRectTrans_AutoSafeAreaFit = {&panel};
    fit.UseAutoSafeAreaFit_Canvas = true;
    int turns = 0;
    fit.CallBack_OrientChange = [&turns] { ++turns; };
    test.RunFrames();
    EXPECT_EQ(scaled.Size(), Vec2(720, 1280));

    // The inset is 100 of 1000 pixels, hence the panel's lower anchor of 0.1. The design size
    // turns with the screen, and the callback has run once over both fits.
    screen = {.pixels = {2000, 1000}, .bottomInset = 100, .orientation = Orientation::LandscapeRight};
    test.RunSeconds(0.2f);
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(fit.resolution(), Vec2(1280, 720));
    EXPECT_FLOAT_EQ(panel.place.anchorMin.y, 0.1f);
}

TEST_F(ScreenFit, RotationFollowsTheSystemSwitch) {
    camera.Owner().Add<MultiCam2D>();
    test.RunFrames();
    EXPECT_EQ(screen.allowedRotations, AllowedRotations{});
    services.device.autoRotateSetting = true;
    // The switch is read when the app regains focus; no frame runs before the check.
    test.engine.SetFocused(false);
    test.engine.SetFocused(true);
    EXPECT_EQ(screen.allowedRotations, AllowedRotations{.portrait = true});
}

TEST_F(ScreenFit, OrthSizeKeepsTheWidthInView) {
    screen.pixels = {1080, 2160};
    auto& fit = camera.Owner().Add<MultiOrthSize2dCam>();
    test.RunFrames();
    // Half the height is 10.8, so half the width is 10.8 times 1080 / 2160, or 5.4 units. After
    // the turn 4.8 gives about 8.53, so each orientation has its own width.
    EXPECT_FLOAT_EQ(fit.NowSetOrthSize(), 10.8f);
    screen = {.pixels = {1920, 1080}, .orientation = Orientation::LandscapeLeft};
    test.RunFrames();
    EXPECT_FLOAT_EQ(fit.NowSetOrthSize(), 4.8f);
}

TEST_F(ScreenFit, PanelsFollowTheSafeArea) {
    Object& whole = test.Root().AddChild("Whole");
    Object& toBottom = test.Root().AddChild("ToBottom");
    whole.Add<SafetyAreaRoot>();
    toBottom.Add<SaftyAreaController>().UseBottomFit = false;
    test.RunFrames();
    // An inset of 192 is a tenth of the screen's height. With the bottom fit off, that panel still
    // reaches 0 below and gives way at the top alone.
    screen.topInset = screen.bottomInset = 192;
    test.RunSeconds(0.2f);
    EXPECT_EQ(whole.place.anchorMin, Vec2(0, 0.1f));
    EXPECT_EQ(toBottom.place.anchorMin, Vec2(0, 0));
    EXPECT_EQ(toBottom.place.anchorMax, Vec2(1, 0.9f));
}

TEST_F(ScreenFit, FollowCameraHasADeadZoneAndBounds) {
    Object& target = test.Root().AddChild("Target");
    auto& follow = camera.Owner().Add<FollowCamera>();
    follow.target = &target;
    follow.maxMoveX = 10;
    follow.ignoreGap = {0.5f, 0.5f};
    follow.Offset = {0.25f, 0, 0};
    // No smoothing, so the camera is at its goal within the two frames.
    follow.smoothTime = 0;
    // At 0.2 the target is inside the gap of 0.5 and the camera stays. At 3 the offset makes 3.25.
    // The bounds of 0 and 10 apply before the offset, so the far targets give 10.25 and 0.25.
    for (const auto& [targetX, cameraX] : {std::pair{0.2f, 0.f}, {3.f, 3.25f}, {50.f, 10.25f}, {-50.f, 0.25f}}) {
        target.SetX(targetX);
        test.RunFrames(2);
        EXPECT_FLOAT_EQ(camera.Owner().X(), cameraX);
    }
}

}  // namespace
