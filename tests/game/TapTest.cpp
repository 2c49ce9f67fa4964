// A tap that can't be done says why: what the press would reach instead, or that the control is hidden, disabled or
// out of view. The driver, and with it the playtest program's errors, and the frame of the scene tests say the same.
#include <gmock/gmock.h>

#include "engine/ui/Inspect.h"
#include "support/TestFrame.h"
#include "support/TestGame.h"

using testing::HasSubstr;
using testing::StartsWith;

namespace {

std::string TapFailure(TestGame& game, std::string_view control) {
    try {
        game.Tap(control);
    } catch (const DriverError& error) {
        return error.what();
    }
    return "it was tapped";
}

Control& FirstLive(std::string_view name) {
    return *LiveControls(name).at(0);
}

}  // namespace

TEST(Tap, AFailedTapSaysWhy) {
    TestGame game;
    game.Enter();

    EXPECT_EQ(TapFailure(game, "BtnClick_Nothing"), "BtnClick_Nothing is not there");
    EXPECT_EQ(TapFailure(game, "BtnClick_PurchaseFailed"),
              "BtnClick_PurchaseFailed is hidden: Obj_PopSetting is inactive");

    FirstLive("BtnClick_Setting").interactable = false;
    EXPECT_EQ(TapFailure(game, "BtnClick_Setting"), "BtnClick_Setting is disabled");
    FirstLive("BtnClick_Setting").interactable = true;

    game.Tap("BtnClick_Setting");
    EXPECT_THAT(TapFailure(game, "OnClickMenuTab(1)"),
                StartsWith("OnClickMenuTab(1) is covered: a press at its centre reaches "));

    FirstLive("BtnClick_CS").Owner().place.offset.x += 2000;
    game.RunFrames();
    EXPECT_THAT(TapFailure(game, "BtnClick_CS"), StartsWith("BtnClick_CS is out of view"));
}

TEST(Tap, TheSceneTestsFrameSaysWhyToo) {
    TestFrame frame;
    EXPECT_THAT([&] { frame.Tap("BtnClick_PurchaseFailed"); },
                testing::ThrowsMessage<std::logic_error>(
                    HasSubstr("Cannot tap: BtnClick_PurchaseFailed is hidden: Obj_PopSetting is inactive")));
}
