/*
 * Converts the player to and from the save document, and raises negative counters to 0 on the way
 * in.
 */
#include "playerdata/PlayerData.h"

namespace AppDefines {
namespace {

// Walks a freshly read value down to every holder in it.
template <class T>
void SetCkSumCryptData(T& value) {
    // Tested before the record case: a holder lists its own field too, and descending into it
    // would reach a plain number and change nothing.
    if constexpr (requires { value.SetCkLoad(); }) {
        value.SetCkLoad();
    } else if constexpr (fields::Record<T>) {
        value.VisitFields([](std::string_view, auto& field) { SetCkSumCryptData(field); });
    } else if constexpr (fields::List<T>) {
        for (auto& element : value) SetCkSumCryptData(element);
    }
}

}  // namespace

std::string PlayerData::ToJson() const {
    return fields::ToJson(*this);
}

std::optional<PlayerData> PlayerData::FromJson(std::string_view json) {
    auto player = fields::FromJson<PlayerData>(json);
    if (player) SetCkSumCryptData(*player);
    return player;
}

}  // namespace AppDefines
