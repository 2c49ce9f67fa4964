// One install's outside services and an engine to run them in. Folders that are passed in outlive it, so building
// another on the same ones is a restart, and on another data folder a second install.
#pragma once

#include "platform/local/LocalPlatform.h"
#include "platform/local/RecordingDevice.h"
#include "services/VL_AppHelper.h"
#include "services/VL_AppHelper_Setting.h"
#include "support/TestEngine.h"

// The cloud's operator in tests, whatever account the build packs.
inline const OperatorAccount TestOperator{"operator@tovrin.test", "test-operator-password"};

class TestServices {
public:
    TestServices(DeviceKind kind, const TempDir& dataDir, const TempDir& cloudDir);

    // Starts the services as the game does, and runs frames until they are up.
    VL_AppHelper& Start();
    // Whether it worked. `person` is the chooser's row.
    bool SignIn(int person = 0);
    bool SignInAsOperator();

    // Runs frames until the operation has answered.
    template <class T, class Request>
    T Ask(Request request) {
        std::optional<T> answer;
        request([&answer](const auto&... values) { answer.emplace(values...); });
        for (int frame = 0; frame < 100 && !answer; ++frame) game.RunFrames();
        return answer.value();
    }

    RecordingDevice device;
    Faults faults;
    LocalPlatform platform;
    TestEngine game;
};
