// An install whose start-up has run: the packaged tables, the local services, and a new player with a save file.
#pragma once

#include "playerdata/AppDataMgr.h"
#include "support/TestServices.h"

class TestPlayer {
public:
    explicit TestPlayer(DeviceKind kind = DeviceKind::Desktop);

    std::filesystem::path SavePath() const { return services.game.dataDir / "Data_Player.dat"; }
    // What the save file holds now.
    static PlayerData Saved();
    // Starts over from a save file with this text.
    static void Load(const std::string& json);
    // Everything that can be owned, at a high level, and the lists as long as months of play make them.
    static void OwnEverything();

    TempDir servicesDir, cloudDir;
    TestServices services;
};

// For tests that need round numbers in a row of the tables, which are loaded afresh for each of them.
template <class Row>
Row& Editable(const Row* row) {
    return *const_cast<Row*>(row);
}
