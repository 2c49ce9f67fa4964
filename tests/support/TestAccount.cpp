/*
 * Reads a test cloud's player records straight from its database file, and links a game to an
 * account through the same buttons and alerts that a player uses. Waits for controls have a limit,
 * so an alert that never comes gives an empty text instead of a hang.
 */
#include "support/TestAccount.h"

#include <gtest/gtest.h>

#include "platform/local/CloudFile.h"
#include "playerdata/AppDataMgr.h"
#include "playerdata/AppDefines.h"

std::map<std::string, PlayerData> TestCloud::Players() const {
    std::map<std::string, PlayerData> players;
    CloudFile file(folder.Path());
    for (const auto& row : file.Run("SELECT key, json FROM records WHERE collection = 'udata'")) {
        // A record that does not parse as a player is left out.
        if (auto player = PlayerData::FromJson(row[1])) players.emplace(row[0], *player);
    }
    return players;
}

AppOptions Phone(const TestCloud& cloud, DeviceKind kind) {
    return {.cloudDir = cloud.folder.Path(), .platform = kind, .language = SystemLanguage::English};
}

bool InGame(TestGame& game) {
    return game.WaitUntil([&] { return game.Scene() == AppDefines::constSceneName::Game; }, 20);
}

std::string AlertAfter(TestGame& game, const std::function<void()>& act) {
    act();
    if (!game.WaitFor("BtnClick_Alert", 10)) return "";
    // Read before the tap below, which closes the alert.
    const std::string text = game.TextOf("lbl_alert").value_or("");
    game.Tap("BtnClick_Alert");
    return text;
}

void StartLink(TestGame& game, int person) {
    game.Tap("BtnClick_LoginGoogle");
    const std::string choice = fmt::format("SignIn_Choose({})", person);
    if (game.WaitFor(choice, 5)) game.Tap(choice);
}

std::string LinkAt(TestGame& game, int stage) {
    game.EnterAt(stage);
    game.Tap("BtnClick_Setting");
    EXPECT_EQ(AlertAfter(game, [&] { StartLink(game); }), "Signed in and saved to the cloud.");
    game.Tap("BtnClick_Close");
    return Player().uid;
}
