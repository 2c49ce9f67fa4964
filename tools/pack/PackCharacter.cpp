/*
 * Builds one character from its JSON file, an SVG body and a file of clips. The body is checked,
 * dressed and recoloured once, and the parts, portrait and figure are then all drawn from that
 * dressed body. Each part becomes a sprite of its own with a pivot and an offset from its parent,
 * so that the clips can move it. The drawings go to the atlas, and the rig that refers to them is
 * handed back as JSON.
 */
#include <algorithm>
#include <set>

#include "pack/ArtSources.h"
#include "pack/AtlasBuilder.h"
#include "pack/Svg.h"

namespace fs = std::filesystem;

namespace {

// The first is the one that a character starts in.
constexpr const char* RequiredStates[]{"idle_1", "idle_2", "walk",    "run",     "skill_1", "skill_2",
                                       "hit_1",  "hit_2",  "evade_1", "evade_2", "death"};

// A portrait is 192 pixels wide but takes 160 units on the canvas, which is 1.2 pixels a unit.
constexpr float PortraitUnits = 160, PortraitPixels = 192;
constexpr float Overhang = 48;  // units by which a part may reach beyond the body's view box
constexpr int ClearRim = 2;     // pixels, so that a turned part's edges are filtered

std::string LowerCase(std::string text) {
    // std::tolower is undefined for negative values, which a plain char can have, hence the
    // unsigned parameter.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

bool IsPart(const SvgElement& element) {
    return element.tag == "g" && element.attributes.contains("id");
}

bool HasFlag(const SvgElement& element, const std::string& name) {
    return element.Attribute(name) == "true";
}

// In lower case, gear that isn't worn included.
void CollectColours(const SvgElement& element, std::set<std::string>& colours) {
    // Whatever attribute it stands in, a value counts as a colour if it starts with #. Named
    // colours and those inside a style list are not seen.
    for (const auto& [name, value] : element.attributes)
        if (value.starts_with('#')) colours.insert(LowerCase(value));
    for (const SvgElement& child : element.children) CollectColours(child, colours);
}

class CharacterBuilder {
public:
    CharacterBuilder(const fs::path& file, const Rasteriser& rasteriser, AtlasBuilder& atlas)
        : file_(file), id_(file.stem()), json_(ReadJsonSource(file)), rasteriser_(rasteriser), atlas_(atlas) {}

    // The order matters. Recolours are checked against the colours that the body came with, so
    // before Dress changes them, and the parts are drawn after it. Dress also notes which gear the
    // body has, which the check on the gear list needs.
    Json Build() {
        const fs::path bodyFile = Source("body", "bodies", ".svg");
        Json rig = Json::Of({{"scale", json_["scale"].Double(1)}});
        Blaming(bodyFile, [&] {
            body_ = SvgElement::Parse(ReadSource(bodyFile));
            CheckRecolours();
            Dress(body_);
            for (const SvgElement& child : body_.children)
                if (IsPart(child)) rig.Slot("parts").Push(BuildPart(child));
        });
        for (const Json& gear : json_["gear"].Items())
            if (!gearSeen_.contains(gear.String())) throw PackError(file_, "its body has no gear " + gear.Dump());
        AddPortrait();
        if (json_.Has("figure")) AddFigure();
        rig.Set("states", BuildStates());
        return rig;
    }

private:
    // With "body": "knight", this is bodies/knight.svg beside the character's folder entries. A
    // missing file is blamed on the character that asks for it.
    fs::path Source(const char* field, const char* folder, const char* extension) const {
        const fs::path path = file_.parent_path() / folder / (json_[field].String() + extension);
        if (!fs::exists(path)) throw PackError(file_, fmt::format("there is no {} {}", field, json_[field].Dump()));
        return path;
    }

    // A colour to change that the body lacks is a slip, as a misspelt gear is.
    void CheckRecolours() const {
        std::set<std::string> colours;
        CollectColours(body_, colours);
        for (const auto& [from, to] : json_["recolor"].Members())
            if (!colours.contains(LowerCase(from)))
                throw PackError(file_, fmt::format("its body has no colour {} to recolour", from));
    }

    // Empties the groups of gear that isn't worn, and changes colours.
    void Dress(SvgElement& element) {
        if (const std::string gear = element.Attribute("data-gear"); !gear.empty()) {
            gearSeen_.insert(gear);
            // The group keeps its attributes, and with them its id, pivot and parent. It so
            // remains a joint in the rig, without a sprite, and parts that hang from it keep their
            // place.
            if (std::ranges::count(json_["gear"].Items(), Json(gear)) == 0) element = Emptied(element);
        }
        for (auto& [name, value] : element.attributes) value = Recolored(value);
        for (SvgElement& child : element.children) Dress(child);
    }

    static SvgElement Emptied(const SvgElement& element) { return {"g", element.attributes}; }

    // A value is replaced once and not looked up again, so two colours can trade places: red to
    // blue and blue to red works.
    std::string Recolored(const std::string& value) const {
        if (!value.starts_with('#')) return value;
        for (const auto& [from, to] : json_["recolor"].Members())
            if (LowerCase(from) == LowerCase(value)) return to.String();
        return value;
    }

    // Looks only at the direct children of the body. The pointer leads into body_, whose children
    // must not be added or removed while it is in use.
    const SvgElement* FindPart(const std::string& id) const {
        const auto found =
            std::ranges::find_if(body_.children, [&](auto& e) { return IsPart(e) && e.Attribute("id") == id; });
        return found == body_.children.end() ? nullptr : &*found;
    }

    Json BuildPart(const SvgElement& group) {
        const std::string id = group.Attribute("id"), parentId = group.Attribute("data-parent");
        const SvgElement* parent = FindPart(parentId);
        if (!parent && !parentId.empty() && parentId != "root")
            throw std::runtime_error("there is no part " + parentId);
        const Vec2 pivot = group.Point("data-pivot");
        // Offsets run from the parent's pivot, or from the body's origin for a part without one.
        // SVG counts y downwards and the rig upwards, so a pivot at (60, 40) under a parent at
        // (50, 70) gives x 10 and y 30.
        const Vec2 offset = pivot - (parent ? parent->Point("data-pivot") : body_.Point("data-origin"));
        Json part = Json::Of({{"id", id}, {"x", offset.x}, {"y", -offset.y}});
        if (parent) part.Set("parent", parentId);
        if (HasFlag(group, "data-hidden")) part.Set("hidden", true);
        if (HasFlag(group, "data-additive")) part.Set("additive", true);
        if (!group.children.empty()) AddPartSprite(group, pivot, part);
        return part;
    }

    void AddPartSprite(const SvgElement& group, Vec2 pivot, Json& part) {
        SvgElement alone = body_;
        // Children that aren't parts stay in the copy, so that what this part refers to, such as a
        // gradient, is still there.
        std::erase_if(alone.children, [&](auto& e) { return IsPart(e) && e.Attribute("id") != group.Attribute("id"); });
        const float resolution = json_["scale"].Float(1);
        const SvgView whole = SvgView::Of(body_);
        // The overhang is added on all four sides, and the size is rounded up to whole pixels: 201
        // units become 297, at 0.75 pixels a unit 222.75 pixels, and so 223.
        const SvgView view{whole.corner - Overhang, glm::ceil((whole.size + 2 * Overhang) * resolution) / resolution};
        const Bitmap bitmap = rasteriser_.Draw(std::move(alone), view, resolution);
        const PixelBox visible = bitmap.VisibleBox();
        // A part that shows nothing stays in the rig as a bare joint.
        if (visible.width == 0) return;

        const PixelBox box{visible.x - ClearRim, visible.y - ClearRim, visible.width + 2 * ClearRim,
                           visible.height + 2 * ClearRim};
        const Vec2 size = Vec2(box.width, box.height) / resolution;
        // Where the pivot lies in the cropped box, as a share of its size. At resolution 2 with
        // the view's corner at (-48, -48), a box at (100, 60) of 40 by 80 pixels starts at (2,
        // -18) and measures 20 by 40 units. A pivot at (12, 12) then has the share (0.5, 0.75),
        // stored as (0.5, 0.25) because the rig counts from the bottom.
        const Vec2 share = (pivot - view.corner - Vec2(box.x, box.y) / resolution) / size;
        const std::string name = fmt::format("characters/{}/{}", id_, group.Attribute("id"));
        atlas_.Add(name, bitmap.Cropped(box), size);
        part.Set("sprite", name);
        part.Set("pivot", Json::Array{share.x, 1 - share.y});
    }

    // What the character shows standing still, its parts in place and those that wait to be asked for left out.
    SvgElement StillFigure() const {
        SvgElement figure = body_;
        std::erase_if(figure.children, [](const SvgElement& e) { return HasFlag(e, "data-hidden"); });
        return figure;
    }

    void AddPortrait() {
        const Json& square = json_["portrait"];
        if (square[2].Float() <= 0) throw PackError(file_, "needs a portrait: [x, y, size]");
        // The square is in units of the body, and its size sets the resolution: 96 units are drawn
        // at 2 pixels each to fill the 192.
        const SvgView view{{square[0].Float(), square[1].Float()}, Vec2(square[2].Float())};
        atlas_.Add("portraits/" + id_, rasteriser_.Draw(StillFigure(), view, PortraitPixels / view.size.x),
                   Vec2(PortraitUnits));
    }

    // The whole body, as wide in pixels as the file asks.
    void AddFigure() {
        const float pixels = json_["figure"].Float();
        if (pixels <= 0) throw PackError(file_, "needs a figure width in pixels");
        const SvgView view = SvgView::Of(body_);
        atlas_.Add("figures/" + id_, rasteriser_.Draw(StillFigure(), view, pixels / view.size.x), view.size);
    }

    Json BuildStates() const {
        const Json clips = ReadExtendingSource(Source("clips", "clips", ".json"));
        Json states;
        // Making these slots before the others puts them in the order of RequiredStates, whatever
        // order the clips have. The loop below fills them.
        for (const char* name : RequiredStates) {
            if (!clips.Has(name)) throw PackError(file_, fmt::format("its clips lack the state \"{}\"", name));
            states.Slot(name);
        }
        for (const auto& [name, state] : clips.Members()) {
            Json& own = states.Slot(name) = state;
            // Clips can serve several bodies, so tracks for parts that this one lacks are dropped.
            // "root" is no part of the body but may be moved as well. The loop walks the source's
            // tracks while it removes from the copy.
            for (const auto& [target, track] : state["tracks"].Members())
                if (target != "root" && !FindPart(target)) own.Slot("tracks").Remove(target);
        }
        return states;
    }

    fs::path file_;
    std::string id_;
    Json json_;
    const Rasteriser& rasteriser_;
    AtlasBuilder& atlas_;
    SvgElement body_;
    // Gear names that Dress met in the body, worn or not.
    std::set<std::string> gearSeen_;
};

}  // namespace

Json BuildCharacter(const fs::path& file, const Rasteriser& rasteriser, AtlasBuilder& atlas) {
    // Each call has a builder of its own, so characters built at the same time share nothing but
    // the rasteriser and the atlas.
    return CharacterBuilder(file, rasteriser, atlas).Build();
}
