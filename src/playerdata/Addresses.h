// The web pages that the game sends the player to. They are settings: see settings/addresses.json.
#pragma once

#include <string>
#include <string_view>

// Throws when the settings lack that page.
std::string AddressOf(std::string_view page);

void OpenPage(std::string_view page);
