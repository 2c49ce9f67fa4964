// The looks of the two ranking popups, hidden in the popup root that they are given: the stage and battle-power
// rankings for the in-game frame, and the devil-king ranking for the dungeon menu.
#pragma once

class Ctr_PopRank;
class Ctr_PopRankDevilKing;
class Object;

Ctr_PopRank& BuildRankPopup(Object& popups);
Ctr_PopRankDevilKing& BuildDevilKingRankPopup(Object& popups);
