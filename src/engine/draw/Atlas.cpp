#include "engine/draw/Atlas.h"

#include <fmt/format.h>

#include "engine/draw/ArtFiles.h"
#include "engine/draw/RenderDevice.h"

namespace {

constexpr int StaleFrames = 600;
constexpr int ShelfHeightStep = 8;

}  // namespace

const Sprite* Sprite::Find(std::string_view name) {
    return Engine::Current().Get<Atlas>().Find(name);
}

const Sprite& Sprite::Get(std::string_view name) {
    const Sprite* sprite = Find(name);
    if (!sprite) throw std::runtime_error(fmt::format("there is no sprite \"{}\"", name));
    return *sprite;
}

Atlas::Atlas() {
    const Json index = ReadArtJson("atlas");
    for (const Json& page : index["pages"].Items())
        pages_.push_back({page["name"].String(), page["width"].Int(), page["height"].Int()});
    if (pages_.empty()) throw std::runtime_error("the asset art/atlas.json lists no page");

    for (const auto& [name, entry] : index["sprites"].Members()) {
        const Json& slice = entry["slice"];
        Sprite sprite{{entry["size"][0].Float(), entry["size"][1].Float()},
                      {slice[0].Float(), slice[1].Float(), slice[2].Float(), slice[3].Float()},
                      std::clamp(entry["page"].Int(), 0, int(pages_.size()) - 1)};
        // The copies come smallest first, each as x, y, width and height.
        for (const Json& box : entry["copies"].Items()) {
            sprite.bottomLeft = {box[0].Float(), box[1].Float() + box[3].Float()};
            sprite.topRight = {box[0].Float() + box[2].Float(), box[1].Float()};
            sprite.halved = &sprites_.emplace_back(sprite);
        }
        byName_[name] = sprite.halved;
    }
}

const Sprite* Atlas::Find(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

std::vector<std::string> Atlas::NamesStartingWith(std::string_view prefix) const {
    std::vector<std::string> names;
    for (auto it = byName_.lower_bound(prefix); it != byName_.end() && it->first.starts_with(prefix); ++it)
        names.push_back(it->first);
    return names;
}

Bitmap Atlas::ReadPixels(const Sprite& sprite) const {
    const glm::ivec2 corner(sprite.bottomLeft.x, sprite.topRight.y),
        size(glm::abs(sprite.topRight - sprite.bottomLeft));
    return pages_[sprite.page].Read().Cropped({corner.x, corner.y, size.x, size.y});
}

Bitmap Atlas::Page::Read() const {
    const std::string file = fmt::format("pages/{}.page", name);
    std::optional<Bitmap> bitmap = Bitmap::Decode(ReadArt(file));
    if (!bitmap || bitmap->width != width || bitmap->height != height)
        throw std::runtime_error(fmt::format("the asset art/{} is malformed", file));
    return std::move(*bitmap);
}

void Atlas::Load(RenderDevice& device, int index) {
    Page& page = pages_[index];
    page.lastFrame = frame_;
    if (device.HasPage(index)) return;
    UnloadStalePages(device);
    while (LoadedBytes(device) + page.Bytes() > ByteBudget && UnloadOldest(device, 2)) {
    }
    device.LoadPage(index, page.Read());
}

void Atlas::UnloadStalePages(RenderDevice& device) {
    while (UnloadOldest(device, StaleFrames)) {
    }
}

std::size_t Atlas::LoadedBytes(const RenderDevice& device) const {
    std::size_t bytes = 0;
    for (int i = 0; i < std::ssize(pages_); ++i) bytes += device.HasPage(i) ? pages_[i].Bytes() : 0;
    return bytes;
}

// The interface's page stays: its spare rows can't be read again.
bool Atlas::UnloadOldest(RenderDevice& device, int unseenFrames) {
    std::optional<int> oldest;
    for (int i = InterfacePage + 1; i < std::ssize(pages_); ++i) {
        if (!device.HasPage(i) || frame_ - pages_[i].lastFrame < unseenFrames) continue;
        if (!oldest || pages_[i].lastFrame < pages_[*oldest].lastFrame) oldest = i;
    }
    if (oldest) device.UnloadPage(*oldest);
    return oldest.has_value();
}

std::optional<PixelBox> Atlas::TakeSpare(int width, int height) {
    const Page& page = pages_[InterfacePage];
    const int shelfHeight = (height + ShelfHeightStep - 1) / ShelfHeightStep * ShelfHeightStep;
    auto shelf = std::ranges::find_if(
        shelves_, [&](const Shelf& s) { return s.height == shelfHeight && s.usedWidth + width <= page.width; });
    if (shelf == shelves_.end()) {
        const int y = shelves_.empty() ? page.height - SpareRows : shelves_.back().y + shelves_.back().height;
        if (y + shelfHeight > page.height || width > page.width) return std::nullopt;
        shelf = shelves_.insert(shelves_.end(), {y, shelfHeight, 0});
    }
    shelf->usedWidth += width;
    return PixelBox{shelf->usedWidth - width, shelf->y, width, height};
}

void Atlas::ClearSpare() {
    shelves_.clear();
    ++spareGeneration_;
}
