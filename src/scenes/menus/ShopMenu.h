// The shop menu, and the two summon result screens that it hands its summons to.
#pragma once

class Ctr_ShopMenu;
class Object;

// Builds the shop into the fifth menu panel and its result screens, hidden, into the frame's popup root, where they
// cover the whole screen and the back key closes them. The frame keeps the answer as its MenuShopCtr.
Ctr_ShopMenu& BuildShopMenu(Object& panel, Object& popups);
