// The computer that the game's window is on, reached through SDL.
#pragma once

#include "platform/Device.h"

class SdlDevice : public Device {
public:
    // Takes the country from the user's locale, and an id from the machine.
    SdlDevice();

    std::optional<float> BatteryLevel() const override;
    void CopyToClipboard(const std::string& text) override;
    void OpenUrl(const std::string& url) override;
    void KeepScreenAwake() override;
    void MoveToBackground() override;
};
