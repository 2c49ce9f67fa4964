// The tutorials that the battle and the frame start, by their numbers in the save.
#pragma once

enum class Tutorial { Upgrade = 1, Soul, Skill, Boss, Dungeon, FastPlay };

bool IsComplete(Tutorial tutorial);
// Shows it unless it is complete, and answers whether it was due.
bool OfferTutorial(Tutorial tutorial);
