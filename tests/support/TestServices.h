// One install's outside services and an engine to run them in. Folders that are passed in outlive it, so building
// another on the same ones is a restart, and on another data folder a second install.
#pragma once

#include "platform/local/LocalPlatform.h"
#include "platform/local/RecordingDevice.h"
#include "services/VL_AppHelper.h"
#include "support/TestEngine.h"

class TestServices {
public:
    TestServices(DeviceKind kind, const TempDir& dataDir, const TempDir& cloudDir);

    // Starts the services as the game does, and runs frames until they are up.
    VL_AppHelper& Start();
    // Whether it worked. `person` is the chooser's row; a desktop signs in as the operator.
    bool SignIn(int person = 0);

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
