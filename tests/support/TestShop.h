// The shop in a menu panel below an empty battle, with its result screens, on the pieces of the in-game frame that it
// calls: those stand on objects that never run, so that nothing of the battle starts. The game dialog and the frame's
// pools of flying icons are live. The summon levels take 10, 25, 50, 100, 200, 400 and 800 summons.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/InGameMgr.h"
#include "battle/InGameUiMgr.h"
#include "shell/localization/LocalizedManager.h"
#include "support/TestPlayer.h"

class Ctr_GachaItem;
class Ctr_GachaResult;
class Ctr_ShopMenu;

class TestShop {
public:
    explicit TestShop(Language language = Language::Korean, DeviceKind kind = DeviceKind::Desktop);

    // Clicks the first live control of the name and lets two frames pass; throws when it cannot be tapped.
    void Tap(std::string_view name);
    bool Offers(std::string_view name) const;
    // Empty while none shows.
    std::string Toast() const;
    std::string Alert() const;
    // Answers the store's purchase sheet, and lets the answer reach the game.
    void Pay(bool buy = true);
    // Icons of the pool that are flying or, in the frame's pools, have flown.
    static int Flying(const Object* pool);

    Ctr_ShopMenu& shop() const { return *frame.MenuShopCtr; }
    Ctr_GachaResult& souls() const;
    Ctr_GachaResult& skills() const;
    // Those of the result panels in sight, in order.
    static std::vector<Ctr_GachaItem*> ShownCells(const Ctr_GachaResult& screen);

    TestPlayer install;
    TestEngine& game = install.services.game;
    Object& hidden = game.Root().AddHiddenChild("Frame");
    InGameMgr& battle = hidden.Add<InGameMgr>();
    InGameUiMgr& frame = hidden.Add<InGameUiMgr>();
};
