// Reads the values that rigs and scenery have in common. Whatever is wrong throws, which is how the packing tool
// checks content: it reads each file just as the game will.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/data/Json.h"
#include "engine/draw/Sprite.h"

// Null for a name that has no sprite.
using SpriteLookup = std::function<const Sprite*(std::string_view name)>;

class ArtReader {
public:
    explicit ArtReader(SpriteLookup findSprite, Json namedColors = {})
        : findSprite_(std::move(findSprite)), namedColors_(std::move(namedColors)) {}

    const Sprite* ReadSprite(const Json& name) const;
    // White when absent.
    Color ReadColor(const Json& json) const;
    static Vec2 ReadPoint(const Json& json, Vec2 fallback);
    // True, false or a number between 0 and 1.
    static float ReadShare(const Json& json, bool fallback = false) { return json.Float(json.Bool(fallback)); }
    // Catches misspelt fields, which would otherwise do nothing. `known` is names with blanks between them.
    static void CheckFields(const Json& object, std::string_view known);

private:
    SpriteLookup findSprite_;
    Json namedColors_;
};
