/*
 * Converts JSON values to art types, throwing with the offending value or field in the message.
 */
#include "engine/anim/ArtReader.h"

#include <fmt/format.h>

const Sprite* ArtReader::ReadSprite(const Json& name) const {
    const Sprite* sprite = findSprite_(name.String());
    if (!sprite) throw std::runtime_error("there is no sprite " + name.Dump());
    return sprite;
}

Color ArtReader::ReadColor(const Json& json) const {
    if (json.IsNull()) return Color::White;
    // A name missing from the named colours is parsed as a colour itself.
    const std::optional<Color> color = Color::Parse(namedColors_[json.String()].String(json.String()));
    if (!color) throw std::runtime_error(json.Dump() + " is no colour");
    return *color;
}

Vec2 ArtReader::ReadPoint(const Json& json, Vec2 fallback) {
    return {json[0].Float(fallback.x), json[1].Float(fallback.y)};
}

void ArtReader::CheckFields(const Json& object, std::string_view known) {
    // The blanks at both ends make only whole names match, so "x" is not found inside "sx".
    const std::string padded = fmt::format(" {} ", known);
    for (const auto& [name, value] : object.Members()) {
        if (padded.find(" " + name + " ") == std::string::npos)
            throw std::runtime_error(fmt::format("unknown field \"{}\" (known here: {})", name, known));
    }
}
