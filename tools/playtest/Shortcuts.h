// Ways to get to the part of the game that is to be tried, without playing for weeks first.
#pragma once

#include <functional>

#include "playerdata/AppDefines.h"

class Driver;
class Json;

// From the logo to the game scene, agreeing on the way. `prepare` changes the loaded player before the scene sees it.
void EnterGame(Driver& game, const std::function<void(PlayerData&)>& prepare = {});

// Tutorials done and today's attendance taken, so that nothing opens by itself.
void SkipIntroductions(PlayerData& player);
// The same at that best stage, with full purses and about the levels and items that the stage calls for. From stage
// 2,400 on, everything is owned.
void MakeVeteran(PlayerData& player, int stage);
// Replaces members of the save document. A plain number may stand for a holder: {"Gem":0}.
void PatchPlayer(PlayerData& player, const Json& patch);
