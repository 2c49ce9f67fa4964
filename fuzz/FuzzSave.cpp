// The save file: a packed file as the data folder holds it, or the document inside one, which is then packed with
// this build's key. Either way it goes through the real load: decryption, the fields, migration and repair.

#include <filesystem>

#include "Harness.h"
#include "engine/core/Files.h"
#include "engine/data/Cipher.h"
#include "tables/BuildSettings.h"

namespace {

// An unreadable save is moved aside, and the game leaves it there for the player; so many would slow every load.
void RemoveSetAsideSaves(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".unreadable-") != std::string::npos) remove(entry.path());
    }
}

}  // namespace

FUZZ_TARGET(LoadSave) {
    TestPlayer& install = fuzzing::Install();
    if (cipher::Decrypt(input, BuildSettings::Get().save_key)) {
        fuzzing::Expect(WriteFileAtomically(install.SavePath(), input), "cannot write the save file");
        AppData().LoadPlayerData();
    } else {
        TestPlayer::Load(std::string(input));
    }
    RemoveSetAsideSaves(install.SavePath().parent_path());
    fuzzing::UseThePlayer();
    fuzzing::ExpectSettled();
}
