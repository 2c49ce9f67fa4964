/*
 * Wires the local services to a test device and engine, and turns their callbacks into return
 * values by running frames.
 */
#include "support/TestServices.h"

TestServices::TestServices(DeviceKind kind, const TempDir& dataDir, const TempDir& cloudDir)
    : platform({device, faults, dataDir.Path(), cloudDir.Path()}) {
    device.kind = kind;
    platform.accounts.SetOperator(TestOperator.mail, TestOperator.password);
}

VL_AppHelper& TestServices::Start() {
    VL_AppHelper& helper = VL_AppHelper::Instance();
    helper.InitHelper(false, [&helper] { helper.LoadSDK(); });
    // Gives up after 100 frames, 2 seconds of game time, without failing: the helper returned may
    // still have LoadSdkComplete false.
    for (int frame = 0; frame < 100 && !helper.LoadSdkComplete; ++frame) game.RunFrames();
    return helper;
}

bool TestServices::SignIn(int person) {
    VL_AppHelper& helper = VL_AppHelper::Instance();
    // Ask throws when no reply has come after its own 100 frames.
    return Ask<bool>([&](auto reply) {
        if (device.IsIos()) {
            helper.SignInApple(reply);
        } else {
            helper.SignInWithGoogle(reply);
        }
        // Lets the request run before a row is chosen.
        game.RunFrames(3);
        platform.identity.Choose(person);
    });
}

bool TestServices::SignInAsOperator() {
    VL_AppHelper& helper = VL_AppHelper::Instance();
    return Ask<bool>([&](auto reply) { helper.SignIn_Editor(TestOperator.mail, TestOperator.password, reply); });
}
