// The device the game believes it runs on: what it is, and the few things the game asks of its operating system.
// The facts are plain fields, set by whoever starts the app. There is one device while the app lives.
#pragma once

#include <optional>
#include <string>

#include "platform/Languages.h"

enum class DeviceKind { Desktop, Android, Ios };

// The enumerator's name: "Korean", "English", ...
const char* LanguageName(SystemLanguage language);

// A random id in the 36-character form. It is not drawn from the game's seeded stream, so no two installs share one.
std::string NewGuid();

class Device {
public:
    static Device& Current();
    virtual ~Device() = default;

    DeviceKind kind = DeviceKind::Desktop;
    SystemLanguage language = SystemLanguage::Korean;
    bool online = true;  // Whether the internet can be reached.
    std::string uniqueId;
    std::string appVersion;  // Three numbers joined by dots.
    std::string country;     // Two letters, or empty when the locale names none.
    int androidApiLevel = 33;
    bool autoRotateSetting = false;

    bool IsAndroid() const { return kind == DeviceKind::Android; }
    bool IsIos() const { return kind == DeviceKind::Ios; }
    bool IsMobile() const { return kind != DeviceKind::Desktop; }
    // Android's "accelerometer_rotation" setting; false on every other system.
    bool AutoRotates() const { return IsAndroid() && autoRotateSetting; }
    std::string Model() const;
    std::string OperatingSystem() const;

    // From 0 to 1; none when the device cannot tell.
    virtual std::optional<float> BatteryLevel() const = 0;
    virtual void CopyToClipboard(const std::string& text) = 0;
    // Hands the address to the browser or the mail app.
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void KeepScreenAwake() = 0;
    virtual void MoveToBackground() = 0;

    // Ends the app and launches it afresh.
    void Relaunch();
    void EndProcess();
};
