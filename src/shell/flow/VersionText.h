// How the scenes before the game name the app's version.
#pragma once

#include <string>

#include "platform/Device.h"

inline std::string VersionText() {
    return "Ver : " + Device::Current().appVersion;
}

// With the build number, as the settings and the operators' panel show it: "Ver : 1.0.0(1)".
inline std::string VersionText(int buildNumber) {
    return VersionText() + "(" + std::to_string(buildNumber) + ")";
}
