/*
 * Answers the game's questions about the computer and carries out its requests through SDL. The id
 * and the country are settled once, in the constructor, while the other calls go to SDL each time.
 * A clipboard or link that fails is logged and not thrown.
 */
#include "platform/sdl/SdlDevice.h"

#include <SDL.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/data/Cipher.h"

namespace {
// Hashed with the game's name, because the machine's own id is not ours to hand out.
std::string MachineFingerprint() {
    const std::string machine = ReadFile("/etc/machine-id").value_or(NewGuid());
    return cipher::Hex(cipher::Sha256("Tovrin" + machine)).substr(0, 32);
}
}  // namespace

SdlDevice::SdlDevice() {
    uniqueId = MachineFingerprint();
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // A locale may name a language alone, and then the country stays as it was.
    if (locales && locales->language && locales->country) country = locales->country;
    SDL_free(locales);
}

std::optional<float> SdlDevice::BatteryLevel() const {
    int percent = -1;
    SDL_GetPowerInfo(nullptr, &percent);
    // SDL leaves -1 where it finds no battery or no reading, so 0 is a real level.
    if (percent < 0) return std::nullopt;
    return static_cast<float>(percent) / 100;
}

void SdlDevice::CopyToClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) LogWarning("Could not copy to the clipboard: {}", SDL_GetError());
}

void SdlDevice::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) LogWarning("Could not open an address: {}", SDL_GetError());
}

void SdlDevice::KeepScreenAwake() {
    SDL_DisableScreenSaver();
}

void SdlDevice::MoveToBackground() {
    if (SDL_Window* window = SDL_GetKeyboardFocus()) SDL_MinimizeWindow(window);
}
