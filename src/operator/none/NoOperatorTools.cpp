// The player's build: the operators' panel shows its log, the version and the player's id, and no tools.
#include "scenes/game/OperatorTools.h"

void BuildOperatorTools(Object&, Ctr_DevPopup&) {}
