// The dungeon menu and the overlay of a running dungeon.
#pragma once

class Ctr_DungeonMenu;
class Object;

// Builds the menu into the fourth menu panel, and the devil king's ranking, hidden, into the frame's popup root. The
// menu's top strip holds the keys and the replay switch, which stay in reach while a dungeon runs. The frame keeps the
// answer as its MenuDunCtr.
Ctr_DungeonMenu& BuildDungeonMenu(Object& panel, Object& popups);
// Builds the overlay, hidden, into `bottom`, a group over the menu panels and the tabs, drawn above both: it covers
// all of it but the menu's top strip, so that no other menu opens while a dungeon runs.
void BuildDungeonOverlay(Ctr_DungeonMenu& menu, Object& bottom);

// How much of the menu panel's top the overlay leaves open.
inline constexpr float DungeonMenuTopStrip = 104;
