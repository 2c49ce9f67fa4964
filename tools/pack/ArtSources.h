// What the parts of the art step share.
#pragma once

#include "pack/Pack.h"

class AtlasBuilder;
class Rasteriser;

// Runs the work so that whatever it throws names the file, unless it names another one already.
template <class Work>
auto Blaming(const std::filesystem::path& file, const Work& work) {
    try {
        return work();
    } catch (const PackError&) {
        throw;
    } catch (const std::exception& error) {
        throw PackError(file, error.what());
    }
}

// A JSON file laid over the neighbour that its "extends" names: "colors" merge, other members replace.
Json ReadExtendingSource(const std::filesystem::path& file, int depth = 0);

// Cuts a character's body into sprites, adds them and its portrait to the atlas, and answers its rig.
Json BuildCharacter(const std::filesystem::path& file, const Rasteriser& rasteriser, AtlasBuilder& atlas);
