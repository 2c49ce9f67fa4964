/*
 * Draws the pictures and characters into one atlas, and writes rigs and scenery once their sprite
 * names have been looked up in it. Files of one kind are handled in parallel and share the atlas
 * and the rasteriser. The kinds follow one another, because a later one may name sprites that an
 * earlier one added.
 */
#include "engine/anim/Rig.h"
#include "engine/anim/Scenery.h"
#include "pack/ArtSources.h"
#include "pack/AtlasBuilder.h"
#include "pack/Parallel.h"
#include "pack/Svg.h"

namespace fs = std::filesystem;

namespace {

constexpr int LongestExtendsChain = 8;

// The order is left, bottom, right, top, and the remainders repeat a short list: "8 4" gives 8, 4,
// 8, 4. Three numbers would give the top the left's value, so they are refused.
SliceBorder ReadSlice(const SvgElement& root, Vec2 size) {
    const std::vector<float> n = root.Numbers("data-slice");
    if (n.empty()) return {};
    if (n.size() == 3 || n.size() > 4) throw std::runtime_error("data-slice takes one, two or four numbers");
    const SliceBorder border{n[0], n[1 % n.size()], n[2 % n.size()], n[3 % n.size()]};
    if (border.left + border.right > size.x || border.bottom + border.top > size.y)
        throw std::runtime_error("data-slice is larger than the picture");
    return border;
}

class ArtPacker {
public:
    explicit ArtPacker(const PackPaths& paths)
        : content_(paths.Content()),
          output_(paths.assets / "art"),
          rasteriser_(paths.assets.parent_path() / "art-cache") {}

    // The old output goes first, so that nothing stays behind from a source that was deleted. The
    // cache lies outside that folder and survives. The atlas is written after the last kind, when
    // no more sprites can come.
    void Run() {
        fs::remove_all(output_);
        ForEachSource("art", ".svg", &ArtPacker::PackSprite);
        ForEachSource("characters", ".json", &ArtPacker::PackCharacter);
        ForEachSource("effects", ".json", &ArtPacker::PackEffect);
        ForEachSource("backgrounds", ".json", &ArtPacker::PackBackground);
        atlas_.Write(output_);
        rasteriser_.ForgetUnused();
    }

private:
    void ForEachSource(const char* folder, const char* extension, void (ArtPacker::*pack)(const fs::path&)) {
        if (!fs::exists(content_ / folder)) return;
        ForEachInParallel(ListSources(content_ / folder, extension),
                          [&](const fs::path& file) { Blaming(file, [&] { (this->*pack)(file); }); });
    }

    void PackSprite(const fs::path& file) {
        const SvgElement root = SvgElement::Parse(ReadSource(file));
        const SvgView view = SvgView::Of(root);
        const std::vector<float> resolution = root.Numbers("data-resolution");
        // The name is the path below art/ without its extension, so art/fx/spark.svg becomes
        // "fx/spark". Resolution changes the pixels only, while the size stays that of the view.
        atlas_.Add(file.lexically_relative(content_ / "art").replace_extension(),
                   rasteriser_.Draw(root, view, resolution.empty() ? 1 : resolution[0]), view.size,
                   ReadSlice(root, view.size));
    }

    void PackCharacter(const fs::path& file) {
        // The listing goes into sub-folders too, and the JSON files there, such as clips, are not
        // characters.
        if (file.parent_path().filename() == "characters") WriteRig(file, BuildCharacter(file, rasteriser_, atlas_));
    }

    void PackEffect(const fs::path& file) { WriteRig(file, ReadExtendingSource(file)); }

    void PackBackground(const fs::path& file) {
        const Json scenery = ReadExtendingSource(file);
        // Parsed only for its checks: the result is dropped, and the JSON as merged is what gets
        // written.
        Scenery::Parse(scenery, findSprite_);
        Write(file, scenery);
    }

    void WriteRig(const fs::path& source, const Json& rig) {
        Rig::Parse(rig, findSprite_);
        Write(source, rig);
    }

    void Write(const fs::path& source, const Json& json) {
        WriteAsset(output_ / source.lexically_relative(content_), json.Dump());
    }

    fs::path content_, output_;
    Rasteriser rasteriser_;
    AtlasBuilder atlas_;
    SpriteLookup findSprite_ = [this](std::string_view name) { return atlas_.Find(name); };
};

}  // namespace

// The base is read first, with its own bases, and this file is laid over it. With colors {a: 1, b:
// 2} in the base and {b: 3} here, the outcome is {a: 1, b: 3}.
Json ReadExtendingSource(const fs::path& file, int depth) {
    Json own = ReadJsonSource(file);
    if (!own.Has("extends")) return own;
    const fs::path base = file.parent_path() / (own["extends"].String() + ".json");
    if (!fs::exists(base)) throw PackError(file, "extends " + own["extends"].Dump() + ", which does not exist");
    // The file first asked for has depth 0. The count ends a loop of files that extend each other,
    // which would otherwise recurse without end.
    if (depth > LongestExtendsChain) throw PackError(file, "extends itself");
    own.Remove("extends");

    Json merged = ReadExtendingSource(base, depth + 1);
    for (const auto& [name, color] : own["colors"].Members()) merged.Slot("colors").Set(name, color);
    for (const auto& [key, value] : own.Members())
        if (key != "colors") merged.Set(key, value);
    return merged;
}

void PackArt(const PackPaths& paths) {
    ArtPacker(paths).Run();
}
