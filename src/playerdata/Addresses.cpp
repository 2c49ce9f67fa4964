/*
 * Looks up web addresses by page name in a JSON asset, which is read afresh at every call, and has
 * the current device open them.
 */
#include "playerdata/Addresses.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/Files.h"
#include "engine/data/Json.h"
#include "platform/Device.h"

std::string AddressOf(std::string_view page) {
    constexpr std::string_view kAsset = "settings/addresses.json";
    // A file that is missing or doesn't parse becomes an empty value, left to the check below.
    const Json addresses = Json::Parse(ReadAsset(kAsset).value_or("")).value_or(Json());
    if (!addresses[page].IsString()) throw std::runtime_error(fmt::format("{} lacks \"{}\"", kAsset, page));
    return addresses[page].String();
}

void OpenPage(std::string_view page) {
    Device::Current().OpenUrl(AddressOf(page));
}
