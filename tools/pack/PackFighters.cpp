// Gathers what the battle needs of the characters, and the attacks, into one file (docs/battle.md).
#include <set>

#include "pack/Pack.h"

namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

// The values that an attack's "point" may take.
const Names BodyPoints{"myHead", "myBody", "myFeet", "targetHead", "targetBody", "targetFeet"};

// The battle asks for these by name and shows or plays nothing when one is missing, so their absence is a fault here.
const Names BattleSounds{"portal",      "soul_shoot", "soul_thunder", "soul_spray", "skill_cast", "shout",
                         "stage_clear", "mage_down",  "time_over",    "coin",       "reward"};

// The grades are spelt out from soul_shoot_1 to soul_spray_7, which adds 21 names to the 14
// listed.
Names BattleEffects() {
    Names names{"portal", "portal_spawn", "level_up", "revive",    "stun", "robe_5",     "robe_6",
                "robe_7", "iceguard",     "bufint",   "managuard", "heal", "timereduce", "soul_body"};
    for (const char* kind : {"soul_shoot", "soul_thunder", "soul_spray"})
        for (int grade = 1; grade <= 7; ++grade) names.insert(fmt::format("{}_{}", kind, grade));
    return names;
}

// Blames the folder, as no single file is at fault when a name is missing. It stops at the first
// one.
void CheckAllThere(const fs::path& folder, const Names& wanted, const Names& known, std::string_view kind) {
    for (const std::string& name : wanted)
        if (!known.contains(name)) throw PackError(folder, fmt::format("the battle needs the {} \"{}\"", kind, name));
}

// Names come without folder and extension, so an effect in a sub-folder is known by its bare file
// name.
Names FileNames(const fs::path& folder) {
    Names names;
    for (const fs::path& file : ListSources(folder, ".json")) names.insert(file.stem());
    return names;
}

// A sound is known by its key inside a file and not by the file's name, since one file can hold
// many.
Names SoundNames(const fs::path& folder) {
    Names names;
    for (const fs::path& file : ListSources(folder, ".json")) {
        const Json sounds = ReadJsonSource(file);
        for (const auto& [name, layers] : sounds.Members()) names.insert(name);
    }
    return names;
}

// Null passes, because a field that is left out asks for nothing. Only a name that is given has to
// exist.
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
    // Equal times are refused too: with the hit at 0.4, a projectile at 0.4 fails and one at 0.3
    // passes.
    if (attack.Has("projectile") && attack["projectile"]["at"].Float() >= attack["hit"]["at"].Float()) {
        throw PackError(file, "the projectile must leave before the hit");
    }
}

}  // namespace

// Collects the known names first, then checks what the battle itself asks for, then the attacks
// and characters against those names. The file is written at the very end, so a fault in any of
// them leaves the earlier fighters.json as it was.
void PackFighters(const PackPaths& paths) {
    const Names effects = FileNames(paths.Content() / "effects");
    const Names sounds = SoundNames(paths.Content() / "sounds");
    const Names attackNames = FileNames(paths.Content() / "attacks");
    CheckAllThere(paths.Content() / "effects", BattleEffects(), effects, "effect");
    CheckAllThere(paths.Content() / "sounds", BattleSounds, sounds, "sound");

    Json attacks;
    for (const fs::path& file : ListSources(paths.Content() / "attacks", ".json")) {
        const Json& attack = attacks.Slot(file.stem().native()) = ReadJsonSource(file);
        CheckAttack(file, attack, effects, sounds);
    }

    Json fighters;
    for (const fs::path& file : ListSources(paths.Content() / "characters", ".json")) {
        // Sub-folders are listed as well, but the JSON files in them don't describe characters.
        if (file.parent_path().filename() != "characters") continue;
        Json& fighter = fighters.Slot(file.stem().native()) = ReadJsonSource(file);
        // A single "attack" is short for a list of one and takes the place of any "attacks" in the
        // file. The checks below, and whoever reads the result, can then go by the list alone.
        if (fighter.Has("attack")) fighter.Set("attacks", Json::Array{fighter["attack"]});
        if (fighter["attacks"].Items().empty()) throw PackError(file, "it has no attack");
        for (const Json& attack : fighter["attacks"].Items()) CheckName(file, attack, attackNames, "attack");
        for (const Json& sound : fighter["sounds"].Items()) CheckName(file, sound, sounds, "sound");
    }
    WriteAsset(paths.assets / "fighters.json", Json::Of({{"fighters", fighters}, {"attacks", attacks}}).Dump());
}
