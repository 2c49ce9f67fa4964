// The game scene's frame with the shop's panel open, and ways to reach the shop's result screens. The summon levels
// take 10, 25, 50, 100, 200, 400 and 800 summons.
#pragma once

#include <string>
#include <vector>

#include "support/TestFrame.h"

class Ctr_GachaItem;
class Ctr_GachaResult;
class Ctr_ShopMenu;

class TestShop : public TestFrame {
public:
    explicit TestShop(Language language = Language::Korean, DeviceKind kind = DeviceKind::Desktop);

    static Ctr_ShopMenu& shop() { return *ui().MenuShopCtr; }
    static Ctr_GachaResult& souls();
    static Ctr_GachaResult& skills();
    // Those of the result panels in sight, in order.
    static std::vector<Ctr_GachaItem*> ShownCells(const Ctr_GachaResult& screen);
    // The "reward" of each rewarded-ad event sent so far, in order.
    std::vector<std::string> RewardsReported() const;
};
