/*
 * Turns a background's JSON into plain structs for the sky, the sprite layers and the motes. Parse
 * hands each sub-object to a reader function below, and all of them share one ArtReader. A throw
 * from any reader abandons the whole Scenery, so a caller gets a complete one or none.
 */
#include "engine/anim/Scenery.h"

#include <algorithm>

namespace {

Scenery::Layer ReadLayer(const Json& json, const ArtReader& reader) {
    ArtReader::CheckFields(json, "sprite x y scale parallax drift additive color repeat front");
    // A missing scale reads as 1 and passes; 0 and negative values are refused here.
    if (json["scale"].Float(1) <= 0) throw std::runtime_error("a layer's scale must be above 0");
    return {.sprite = reader.ReadSprite(json["sprite"]),
            .position = {json["x"].Float(), json["y"].Float()},
            .scale = json["scale"].Float(1),
            .parallax = json["parallax"].Float(json["repeat"].Bool(true) ? 1 : 0),
            .drift = json["drift"].Float(),
            .additive = ArtReader::ReadShare(json["additive"]),
            .color = reader.ReadColor(json["color"]),
            .repeats = json["repeat"].Bool(true),
            .inFront = json["front"].Bool()};
}

Scenery::Motes ReadMotes(const Json& json, const ArtReader& reader) {
    ArtReader::CheckFields(json, "sprite color count size twinkle parallax additive velocity y");
    const Vec2 heights = ArtReader::ReadPoint(json["y"], {0, 14});
    // Equal heights are refused too: [5, 5] throws just as [8, 2] does.
    if (heights[0] >= heights[1]) throw std::runtime_error("the motes' y must be [bottom, top]");
    return {.sprite = reader.ReadSprite(json["sprite"].String("fx/mote")),
            .color = reader.ReadColor(json["color"]),
            .count = json["count"].Int(),
            .size = json["size"].Float(14),
            .twinkle = ArtReader::ReadShare(json["twinkle"]),
            .parallax = json["parallax"].Float(0.7f),
            .additive = ArtReader::ReadShare(json["additive"]),
            .velocity = ArtReader::ReadPoint(json["velocity"], {0, 0}),
            .heights = heights};
}

}  // namespace

Scenery Scenery::Parse(const Json& json, const SpriteLookup& findSprite) {
    ArtReader::CheckFields(json, "sky layers motes");
    const ArtReader reader(findSprite);
    Scenery scenery;
    for (const Json& stop : json["sky"].Items()) scenery.sky.push_back({stop[0].Float(), reader.ReadColor(stop[1])});
    // The file may list its stops in any order. The sort is stable, so two stops at the same y
    // keep the order they were written in.
    std::ranges::stable_sort(scenery.sky, {}, &SkyStop::y);
    for (const Json& layer : json["layers"].Items()) scenery.layers.push_back(ReadLayer(layer, reader));
    if (json["motes"].IsObject()) scenery.motes.push_back(ReadMotes(json["motes"], reader));
    for (const Json& motes : json["motes"].Items()) scenery.motes.push_back(ReadMotes(motes, reader));
    return scenery;
}
