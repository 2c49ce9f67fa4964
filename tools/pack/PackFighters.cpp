// Gathers what the battle needs of the characters, and the attacks, into one file (docs/battle.md).
#include <set>

#include "pack/Pack.h"

namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

const Names BodyPoints{"myHead", "myBody", "myFeet", "targetHead", "targetBody", "targetFeet"};

Names FileNames(const fs::path& folder) {
    Names names;
    for (const fs::path& file : ListSources(folder, ".json")) names.insert(file.stem());
    return names;
}

Names SoundNames(const fs::path& folder) {
    Names names;
    for (const fs::path& file : ListSources(folder, ".json")) {
        const Json sounds = ReadJsonSource(file);
        for (const auto& [name, layers] : sounds.Members()) names.insert(name);
    }
    return names;
}

void CheckName(const fs::path& file, const Json& name, const Names& known, std::string_view kind) {
    if (name.IsNull() || known.contains(name.String())) return;
    throw PackError(file, fmt::format("there is no {} {}", kind, name.Dump()));
}

void CheckAttack(const fs::path& file, const Json& attack, const Names& effects, const Names& sounds) {
    for (const char* section : {"cast", "projectile", "hit"}) {
        CheckName(file, attack[section]["effect"], effects, "effect");
        CheckName(file, attack[section]["sound"], sounds, "sound");
        CheckName(file, attack[section]["point"], BodyPoints, "point");
    }
    if (attack.Has("projectile") && attack["projectile"]["at"].Float() >= attack["hit"]["at"].Float()) {
        throw PackError(file, "the projectile must leave before the hit");
    }
}

}  // namespace

void PackFighters(const PackPaths& paths) {
    const Names effects = FileNames(paths.Content() / "effects");
    const Names sounds = SoundNames(paths.Content() / "sounds");
    const Names attackNames = FileNames(paths.Content() / "attacks");

    Json attacks;
    for (const fs::path& file : ListSources(paths.Content() / "attacks", ".json")) {
        const Json& attack = attacks.Slot(file.stem().native()) = ReadJsonSource(file);
        CheckAttack(file, attack, effects, sounds);
    }

    Json fighters;
    for (const fs::path& file : ListSources(paths.Content() / "characters", ".json")) {
        if (file.parent_path().filename() != "characters") continue;
        Json& fighter = fighters.Slot(file.stem().native()) = ReadJsonSource(file);
        if (fighter.Has("attack")) fighter.Set("attacks", Json::Array{fighter["attack"]});
        if (fighter["attacks"].Items().empty()) throw PackError(file, "it has no attack");
        for (const Json& attack : fighter["attacks"].Items()) CheckName(file, attack, attackNames, "attack");
        for (const Json& sound : fighter["sounds"].Items()) CheckName(file, sound, sounds, "sound");
    }
    WriteAsset(paths.assets / "fighters.json", Json::Of({{"fighters", fighters}, {"attacks", attacks}}).Dump());
}
