// What the artifact screens read alike from the player data and the tables: the owned records, the equip slots, the
// AP prices by grade, and the texts of an artifact's title and effects.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "playerdata/AppDefines.h"

// Null when no owned artifact has the id; an empty id is never owned.
const ArtifactInfo* OwnedArtifact(std::string_view id);
bool IsArtifactEquipped(std::string_view id);

int ArtifactSlotCount();
int ArtifactSlotUnlockStage(int slot);
bool ArtifactSlotOpen(int slot);

// An entry of one of the lists by grade, such as the break AP; 0 for a grade that the list lacks.
int ByGrade(const std::vector<int>& list, int grade);

// The icon of an id. The art has one per kind and number; a number beyond them, which only a hoard past every id can
// draw, borrows the icon of the same kind that the art has.
std::string ArtifactIconId(std::string_view id);

// The effect names and the kind, such as "Fury Vigor Ring", localized.
std::string ArtifactTitle(const ArtifactInfo& artifact);
// One localized line per effect, its value cut to tenths.
std::vector<std::string> ArtifactEffectLines(const ArtifactInfo& artifact);
std::string JoinLines(const std::vector<std::string>& lines);
