// The driver on a data folder of its own, for whole-game tests. An exception that escapes a callback or a task fails
// the test, and so does an error in the log unless the test says that it expects some.
#pragma once

#include "playtest/Driver.h"
#include "playtest/Shortcuts.h"
#include "support/TempDir.h"

struct TestInstall {
    TempDir dataDir;
};

class TestGame : public TestInstall, public Driver {
public:
    // The options' data folder, when it is left empty, is `dataDir`.
    explicit TestGame(AppOptions options = {}, DateTime startTime = DefaultStartTime());
    ~TestGame();

    void Enter(const std::function<void(PlayerData&)>& prepare = {}) { EnterGame(*this, prepare); }
    // As MakeVeteran leaves the player, and then `prepare`.
    void EnterAt(int stage, const std::function<void(PlayerData&)>& prepare = {});

    // Every live label fits, and shows no Korean unless that is the language. `where` names the screen in failures.
    void ExpectReadable(std::string_view where);

    // On the store's sheet, the payment goes through and its alert is closed. False when the sheet or the alert never
    // came.
    bool PayOnTheSheet();
    // On the store's sheet, the payment goes through and the app is closed before it hears back. False when the sheet
    // never came.
    bool PayAndCloseBeforeTheAnswer();

    bool expectsErrors = false;

private:
    SystemLanguage language_;
};

// Every language that the player can have.
inline constexpr const auto& AllLanguages = TranslatedLanguages;
