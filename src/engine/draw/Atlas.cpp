#include "engine/draw/Atlas.h"

#include <fmt/format.h>

#include "engine/draw/ArtFiles.h"
#include "engine/draw/RenderDevice.h"

namespace {

constexpr double StaleSeconds = 5;
// A filled page starts this large, and grows when it fills up again this soon after being emptied.
constexpr glm::ivec2 FirstSize{1024, 256};
constexpr int SizeStep = 64;
constexpr double RefillSeconds = StaleSeconds;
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
    for (const Json& page : index["pages"].Items()) {
        const int width = page["width"].Int(), height = page["height"].Int();
        pages_.push_back({page["name"].String(), width, height,
                          int(pages_.size()) != InterfacePage && std::size_t(width) * height * 4 <= WholePageBytes});
    }
    if (pages_.empty()) throw std::runtime_error("the asset art/atlas.json lists no page");

    for (const auto& [name, entry] : index["sprites"].Members()) {
        const Json& slice = entry["slice"];
        Sprite sprite{{entry["size"][0].Float(), entry["size"][1].Float()},
                      {slice[0].Float(), slice[1].Float(), slice[2].Float(), slice[3].Float()},
                      std::clamp(entry["page"].Int(), 0, int(pages_.size()) - 1)};
        // The copies come smallest first, each as x, y, width and height, then where its pixels lie in the file.
        for (const Json& box : entry["copies"].Items()) {
            sprite.bottomLeft = {box[0].Float(), box[1].Float() + box[3].Float()};
            sprite.topRight = {box[0].Float() + box[2].Float(), box[1].Float()};
            sprite.copy = int(copies_.size());
            copies_.push_back({sprite.page, glm::ivec2(box[0].Int(), box[1].Int()) - 1, std::size_t(box[4].Int()),
                               std::size_t(box[5].Int())});
            pages_[sprite.page].copies.push_back(sprite.copy);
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

Vec2 Atlas::PageSize(int page) const {
    return pages_[page].DeviceSize();
}

std::string Atlas::Page::File() const {
    return fmt::format("pages/{}.page", name);
}

Bitmap Atlas::Decode(const Copy& copy, std::string_view coded) const {
    const Page& page = pages_[copy.page];
    std::optional<Bitmap> bitmap = coded.size() == copy.bytes ? Bitmap::Decode(coded) : std::nullopt;
    if (!bitmap || copy.packed.x + bitmap->width > page.width || copy.packed.y + bitmap->height > page.height)
        throw std::runtime_error(fmt::format("the asset art/{} is malformed", page.File()));
    return std::move(*bitmap);
}

Bitmap Atlas::Read(const Copy& copy) const {
    return Decode(copy, ReadArtPart(pages_[copy.page].File(), copy.offset, copy.bytes));
}

Bitmap Atlas::ReadPixels(const Sprite& sprite) const {
    const Bitmap extruded = Read(copies_.at(sprite.copy));
    return extruded.Cropped({1, 1, extruded.width - 2, extruded.height - 2});
}

Vec2 Atlas::Place(RenderDevice& device, const Sprite& sprite, const Flush& flush) {
    Page& page = pages_[sprite.page];
    Prepare(device, sprite.page);
    if (sprite.copy < 0 || page.whole) return Vec2(0);

    Copy& copy = copies_[sprite.copy];
    if (copy.generation != page.generation) {
        const Bitmap pixels = Read(copy);
        const std::optional<PixelBox> box = AllocateOrEmpty(device, sprite.page, pixels.width, pixels.height, flush);
        if (!box) throw std::runtime_error(fmt::format("a sprite is too large for the page {}", page.name));
        device.UpdatePage(sprite.page, box->x, box->y, pixels);
        copy.placed = {box->x, box->y};
        copy.generation = page.generation;
    }
    return Vec2(copy.placed - copy.packed);
}

std::optional<PixelBox> Atlas::TakeSpare(RenderDevice& device, int width, int height, const Flush& flush) {
    Prepare(device, InterfacePage);
    std::optional<PixelBox> box = AllocateOrEmpty(device, InterfacePage, width, height, flush);
    spareTaken_ = spareTaken_ || box;
    return box;
}

void Atlas::ForgetDevice() {
    for (Page& page : pages_) ++page.generation;
    DropSpare();
}

void Atlas::DropSpare() {
    if (std::exchange(spareTaken_, false)) ++spareGeneration_;
}

void Atlas::MakeRoom(RenderDevice& device, std::size_t bytes) {
    UnloadStalePages(device);
    while (LoadedBytes(device) + bytes > ByteBudget && UnloadOldest(device, 2, 0)) {
    }
}

// A filled page comes empty, but for the white square; its sprites come as they are drawn. One that the device holds
// is made again in its place, so that the device may keep its memory.
void Atlas::Create(RenderDevice& device, int index) {
    Page& page = pages_[index];
    if (!page.whole) page.size = glm::max(page.size, glm::min(FirstSize, glm::ivec2(page.width, page.height)));
    const glm::ivec2 size = page.DeviceSize();
    MakeRoom(device, device.HasPage(index) ? 0 : page.DeviceBytes());
    device.MakePage(index, size.x, size.y);
    device.UpdatePage(index, 0, 0, Bitmap(WhiteSide, WhiteSide, 0xffffffff));
    page.skyline = {{0, WhiteSide, WhiteSide}, {WhiteSide, 0, size.x - WhiteSide}};
    ++page.generation;
    page.emptiedAt = now_;
    page.emptiedFrame = frame_;
    page.refillSize.reset();
    if (index == InterfacePage) DropSpare();
    if (page.whole) LoadWhole(device, index);
}

void Atlas::LoadWhole(RenderDevice& device, int pageIndex) {
    const Page& page = pages_[pageIndex];
    const std::string file = ReadArt(page.File());
    for (const int index : page.copies) {
        const Copy& copy = copies_[index];
        const std::string_view coded =
            copy.offset < file.size() ? std::string_view(file).substr(copy.offset, copy.bytes) : "";
        device.UpdatePage(pageIndex, copy.packed.x, copy.packed.y, Decode(copy, coded));
    }
}

// Each picture goes where it lies highest on the page, on the edge of what the page already holds. Whatever room is
// left under it is not used again until the page is emptied.
std::optional<PixelBox> Atlas::Allocate(Page& page, int width, int height) {
    std::vector<Skyline>& edge = page.skyline;
    std::optional<PixelBox> best;
    std::size_t bestFirst = 0;
    for (std::size_t first = 0; first < edge.size() && edge[first].x + width <= page.size.x; ++first) {
        int top = 0;
        for (std::size_t i = first; i < edge.size() && edge[i].x < edge[first].x + width; ++i)
            top = std::max(top, edge[i].y);
        if (top + height <= page.size.y && (!best || top < best->y)) {
            best = PixelBox{edge[first].x, top, width, height};
            bestFirst = first;
        }
    }
    if (!best) return std::nullopt;

    // The stretches that it covers give way to one along its foot.
    const int right = best->x + width;
    auto covered = edge.begin() + std::ptrdiff_t(bestFirst);
    auto after = covered;
    while (after != edge.end() && after->x + after->width <= right) ++after;
    if (after != edge.end() && after->x < right) {
        after->width -= right - after->x;
        after->x = right;
    }
    covered = edge.erase(covered, after);
    covered = edge.insert(covered, {best->x, best->y + height, width});
    if (covered != edge.begin() && std::prev(covered)->y == covered->y) {
        std::prev(covered)->width += covered->width;
        covered = std::prev(edge.erase(covered));
    }
    if (std::next(covered) != edge.end() && std::next(covered)->y == covered->y) {
        covered->width += std::next(covered)->width;
        edge.erase(std::next(covered));
    }
    return best;
}

// A page is emptied between frames where it can be, so that no batch is cut short: one packed past three quarters of
// its rows is emptied before the next frame draws from it, and refills with what is drawn then; a size larger when
// that comes soon after its last emptying, so that it holds what the screens of a few seconds draw. In the frame that
// emptied it, a page grows to fit what that frame draws, keeping what it holds. Otherwise what doesn't fit empties it
// at once.
std::optional<PixelBox> Atlas::AllocateOrEmpty(RenderDevice& device, int index, int width, int height,
                                               const Flush& flush) {
    Page& page = pages_[index];
    const glm::ivec2 before = page.size;
    std::optional<PixelBox> box = Allocate(page, width, height);
    if (!box && (width > page.width || height + WhiteSide > RenderDevice::LargestPageSide)) return std::nullopt;
    while (!box && page.emptiedFrame == frame_ && Grow(page)) box = Allocate(page, width, height);
    if (page.size != before) {
        MakeRoom(device, 0);
        device.ResizePage(index, page.size.x, page.size.y);
    }
    if (!box) {
        flush();
        if (now_ - page.emptiedAt < RefillSeconds) Grow(page);
        page.size = glm::max(page.size, glm::ivec2(width, height + WhiteSide));
        Create(device, index);
        return Allocate(page, width, height);
    }
    const bool nearlyFull = box->y + box->height > page.size.y * 3 / 4;
    if (!page.refillSize && page.size == before && nearlyFull) {
        page.refillSize = before;
        if (now_ - page.emptiedAt < RefillSeconds) Grow(*page.refillSize, page.width);
    }
    return box;
}

// By half, on the shorter side, no wider than it was packed nor taller than a device takes.
void Atlas::Grow(glm::ivec2& size, int widest) {
    const int side = size.x < widest && size.x <= size.y ? 0 : 1;
    const int limit = side == 0 ? widest : RenderDevice::LargestPageSide;
    size[side] = std::min((size[side] * 3 / 2 + SizeStep - 1) / SizeStep * SizeStep, limit);
}

// False when it can't.
bool Atlas::Grow(Page& page) {
    const glm::ivec2 before = page.size;
    Grow(page.size, page.width);
    // New columns are free from the top.
    if (page.size.x > before.x) page.skyline.push_back({before.x, 0, page.size.x - before.x});
    return page.size != before;
}

void Atlas::Prepare(RenderDevice& device, int index) {
    Page& page = pages_[index];
    const bool refills = page.refillSize && page.lastFrame != frame_;
    page.lastFrame = frame_;
    page.lastSeen = now_;
    if (refills) page.size = *page.refillSize;
    if (refills || !device.HasPage(index)) Create(device, index);
}

void Atlas::UnloadStalePages(RenderDevice& device) {
    while (UnloadOldest(device, 2, StaleSeconds)) {
    }
}

std::size_t Atlas::LoadedBytes(const RenderDevice& device) const {
    std::size_t bytes = 0;
    for (int i = 0; i < std::ssize(pages_); ++i) bytes += device.HasPage(i) ? pages_[i].DeviceBytes() : 0;
    return bytes;
}

// The interface's page stays: it is drawn on every screen.
bool Atlas::UnloadOldest(RenderDevice& device, int unseenFrames, double unseenSeconds) {
    std::optional<int> oldest;
    for (int i = InterfacePage + 1; i < std::ssize(pages_); ++i) {
        const Page& page = pages_[i];
        if (!device.HasPage(i) || frame_ - page.lastFrame < unseenFrames || now_ - page.lastSeen < unseenSeconds)
            continue;
        if (!oldest || pages_[i].lastFrame < pages_[*oldest].lastFrame) oldest = i;
    }
    if (oldest) device.UnloadPage(*oldest);
    return oldest.has_value();
}
