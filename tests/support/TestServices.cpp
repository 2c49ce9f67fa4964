#include "support/TestServices.h"

TestServices::TestServices(DeviceKind kind, const TempDir& dataDir, const TempDir& cloudDir)
    : platform({device, faults, dataDir.Path(), cloudDir.Path()}) {
    device.kind = kind;
}

VL_AppHelper& TestServices::Start() {
    VL_AppHelper& helper = VL_AppHelper::Instance();
    helper.InitHelper(false, [&helper] { helper.LoadSDK(); });
    platform.accounts.SetOperator(helper.Settings.value().Operator_Mail, helper.Settings->Operator_Password);
    for (int frame = 0; frame < 100 && !helper.LoadSdkComplete; ++frame) game.RunFrames();
    return helper;
}

bool TestServices::SignIn(int person) {
    VL_AppHelper& helper = VL_AppHelper::Instance();
    return Ask<bool>([&](auto reply) {
        if (device.IsAndroid()) helper.SignInWithGoogle(reply);
        if (device.IsIos()) helper.SignInApple(reply);
        if (!device.IsMobile())
            helper.SignIn_Editor(helper.Settings->Operator_Mail, helper.Settings->Operator_Password, reply);
        game.RunFrames(3);
        platform.identity.Choose(person);
    });
}
