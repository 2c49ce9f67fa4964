// The game scene as the game loads it, over a TestPlayer's loaded player: the battle's world and the whole in-game
// frame with every screen, held before the first stage so that nothing fights until a test starts the battle. The
// player has done the tutorials, taken today's attendance and been given today's dungeon keys, so that nothing opens or
// changes by itself.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "battle/InGameMgr.h"
#include "battle/InGameUiMgr.h"
#include "shell/localization/LocalizedManager.h"
#include "support/TestPlayer.h"

class Control;

class TestFrame {
public:
    // `prepare` changes the loaded player before the scene sees it.
    explicit TestFrame(Language language = Language::Korean, DeviceKind kind = DeviceKind::Desktop,
                       const std::function<void(PlayerData&)>& prepare = {});

    static InGameMgr& battle() { return Battle(); }
    static InGameUiMgr& ui() { return Frame(); }

    // Loads the scene afresh in that language, over the player as it is now, as entering the game again would.
    void Enter(Language language = Language::Korean);
    // Lets the held battle set up its stage and fight.
    void StartBattle();

    // Runs frames until `done` answers true, for up to that many seconds, and answers whether it did.
    bool RunUntil(const std::function<bool()>& done, float seconds);

    // Taps the first live control of the name that a press would reach, through the pointer, and lets two frames
    // pass; throws when none can be tapped. `within` keeps to the controls below it.
    void Tap(std::string_view name, const Object* within = nullptr);
    void Tap(const Control& control);
    // Of a button's object.
    void Tap(Object& button);
    // Through the pointer, each followed by a frame.
    void Press(const Control& control);
    void Release(const Control& control);
    bool Offers(std::string_view name, const Object* within = nullptr) const;
    // Empty while none shows. A toast that is read is taken off the screen, so that the next one shows at once
    // rather than after a blink.
    std::string Toast();
    std::string Alert() const;
    // Answers the store's purchase sheet, and lets the answer reach the game.
    void Pay(bool buy = true);
    // Icons of the pool that are flying: they hide once they land.
    static int Flying(const Object* pool);

    // Draws the screen into `name`.png, in the folder that TOVRIN_GALLERY names or else in the data folder, and
    // answers the number of draw calls.
    int Picture(const std::string& name);
    // Every live label fits, and shows no Korean unless that is the language or the label names it. `where` names the
    // screen in failures.
    static void ExpectReadable(std::string_view where);

    TestPlayer install;
    TestEngine& game = install.services.game;
};

// With the codes that pictures' names carry.
inline constexpr std::pair<Language, const char*> EveryLanguage[] = {
    {Language::Korean, "ko"}, {Language::English, "en"}, {Language::Japanese, "ja"}};
