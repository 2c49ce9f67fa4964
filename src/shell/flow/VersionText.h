// How the scenes before the game name the app's version.
#pragma once

#include <string>

#include "platform/Device.h"

inline std::string VersionText() {
    return "Ver : " + Device::Current().appVersion;
}
