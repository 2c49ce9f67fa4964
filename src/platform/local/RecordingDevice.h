// A device without an operating system behind it: it notes what it was asked to do, for tests and the driver.
#pragma once

#include <vector>

#include "platform/Device.h"

class RecordingDevice : public Device {
public:
    std::optional<float> BatteryLevel() const override { return battery; }
    void CopyToClipboard(const std::string& text) override { clipboard = text; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void KeepScreenAwake() override { isKeptAwake = true; }
    void MoveToBackground() override { isInBackground = true; }

    std::optional<float> battery = 0.8f;
    std::string clipboard;
    std::vector<std::string> openedUrls;
    bool isKeptAwake = false;
    bool isInBackground = false;
};
