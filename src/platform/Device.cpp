#include "platform/Device.h"

#include "engine/core/Engine.h"
#include "engine/data/Cipher.h"
#include "platform/Platform.h"

const char* LanguageName(SystemLanguage language) {
    return InfoOf(language).name.data();  // a string literal
}

std::string NewGuid() {
    std::string guid = cipher::Hex(cipher::RandomBytes(16));
    for (size_t at : {8, 13, 18, 23}) guid.insert(at, "-");
    return guid;
}

Device& Device::Current() {
    return Platform::Current().device;
}

std::string Device::Model() const {
    return IsAndroid() ? "Simulated Android phone" : IsIos() ? "Simulated iPhone" : "Desktop computer";
}

std::string Device::OperatingSystem() const {
    return IsAndroid() ? "Android API " + std::to_string(androidApiLevel) : IsIos() ? "iOS" : "Linux";
}

void Device::Relaunch() {
    Engine::Current().Restart();
}

void Device::EndProcess() {
    Engine::Current().Quit();
}
