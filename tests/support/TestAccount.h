// What the account's whole-game tests share: a cloud folder that several installs use, and the steps of a link.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "playerdata/AppDefines.h"
#include "support/TestGame.h"

struct TestCloud {
    // The copies of the players that the cloud keeps, by account.
    std::map<std::string, PlayerData> Players() const;

    TempDir folder;
};

// An English Android phone on that cloud.
AppOptions Phone(const TestCloud& cloud, DeviceKind kind = DeviceKind::Android);

bool InGame(TestGame& game);

// Answers the alert's text, and closes it; "" when no alert came.
std::string AlertAfter(TestGame& game, const std::function<void()>& act);

// Taps the link button and picks that row of the account chooser. A sign-in that fails shows no chooser.
void StartLink(TestGame& game, int person = 1);

// Enters at that stage and links through the settings, which it leaves closed; answers the account.
std::string LinkAt(TestGame& game, int stage);
