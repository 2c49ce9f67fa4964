// The shop's tabs of offers: packages, limited packs and exchanges. A part of the shop menu's builder.
#pragma once

class Ctr_ShopMenu;
class Object;

// Builds the three tabs, hidden, into `content`, and the pool of stone icons into `panel`.
void BuildOfferTabs(Ctr_ShopMenu& shop, Object& panel, Object& content);
