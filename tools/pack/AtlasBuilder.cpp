/*
 * Collects bitmaps along with smaller copies of them, packs them on pages by group, and writes the
 * pages and their index. Add and Find take the lock, but LayOut and Write don't, so Write must
 * wait until the last Add is done. LayOut settles the page and place of the copies, Page::Code
 * then fills in where they lie in the page's file, and only after that can the index be put
 * together. Pages point into entries_, so no entry may be removed while they are in use.
 */
#include "pack/AtlasBuilder.h"

#include <algorithm>

#include "engine/draw/Atlas.h"
#include "engine/draw/RenderDevice.h"
#include "pack/Pack.h"
#include "pack/Parallel.h"

namespace {

constexpr int PageSide = RenderDevice::LargestPageSide;
constexpr int SmallestHalvedSide = 24;
const std::string InterfaceGroup = "interface";

// The group also names the page's file, so no slash may stay in it: "backgrounds/forest/tree" goes
// to "backgrounds-forest".
std::string GroupOf(const std::string& name) {
    if (name.starts_with("fx/") || name.starts_with("characters/")) return "battle";
    if (name.starts_with("pictures/")) return "pictures";
    if (!name.starts_with("backgrounds/")) return InterfaceGroup;
    std::string folder = name.substr(0, name.rfind('/'));
    std::ranges::replace(folder, '/', '-');
    return folder;
}

// Scenery is never drawn small, icons and sparks often are.
std::size_t MostCopies(const std::string& name) {
    if (name.starts_with("backgrounds/")) return 1;
    return name.starts_with("characters/") || name.starts_with("pictures/") ? 2 : 3;
}

Json Numbers(std::initializer_list<double> values) {
    return Json::Array(values.begin(), values.end());
}

}  // namespace

// Filled in shelves, tallest sprites first.
struct AtlasBuilder::Page {
    struct Shelf {
        int y, height, usedWidth;
    };

    // Takes the first shelf that is high enough and has room left, or opens a new one below the
    // last.
    bool Place(Copy& copy) {
        const int w = copy.padded.width, h = copy.padded.height;
        auto shelf =
            std::ranges::find_if(shelves, [&](Shelf s) { return s.height >= h && s.usedWidth + w <= PageSide; });
        if (shelf == shelves.end()) {
            if (height + h > PageSide - spareRows) return false;
            shelf = shelves.insert(shelves.end(), {height, h, 0});
            height += h;
        }
        copy.x = shelf->usedWidth;
        copy.y = shelf->y;
        shelf->usedWidth += w;
        width = std::max(width, shelf->usedWidth);
        return true;
    }

    // All copies of a sprite go on one page, or none does.
    bool Place(Entry& entry) {
        // Some copies may have found a place before one fails, so the shelves are put back as they
        // were. The x and y already set don't matter, as the next page that is tried sets them
        // again.
        const auto before = std::tuple(shelves, width, height);
        if (!std::ranges::all_of(entry.copies, [&](Copy& copy) { return Place(copy); })) {
            std::tie(shelves, width, height) = before;
            return false;
        }
        entries.push_back(&entry);
        return true;
    }

    // The copies one after the other, each coded on its own so that it can be read alone.
    std::string Code() const {
        std::string file;
        for (Entry* entry : entries) {
            for (Copy& copy : entry->copies) {
                // Pages are coded in parallel. An entry lies on one page only, so no two threads
                // write to the same copy.
                copy.offset = file.size();
                file += copy.padded.Encode();
                copy.bytes = file.size() - copy.offset;
            }
        }
        return file;
    }

    std::string group, name;
    int spareRows = 0;
    // The first shelf starts below these rows, which keeps them free of sprites.
    int width = Atlas::WhiteSide, height = Atlas::WhiteSide;
    std::vector<Shelf> shelves;
    std::vector<Entry*> entries;
};

void AtlasBuilder::Add(const std::string& name, Bitmap bitmap, Vec2 size, SliceBorder border) {
    // The 2 leaves room for the rim of one pixel on each side. LayOut opens pages until a sprite
    // fits, so it has to fit on an empty one: copies of a half, a quarter and an eighth of the
    // page's side stack up to about seven eighths.
    if (bitmap.width > PageSide - 2 || bitmap.height > PageSide / 2)
        throw std::runtime_error("too large for a page: lower its data-resolution");
    Entry entry{{size, border}, {{bitmap.Extruded()}}};
    // A shorter side of 30 is halved once, to 15, and then no more, as 15 is below the limit.
    while (entry.copies.size() < MostCopies(name) && std::min(bitmap.width, bitmap.height) >= SmallestHalvedSide) {
        bitmap = bitmap.Halved();
        entry.copies.push_back({bitmap.Extruded()});
    }
    const std::scoped_lock lock(mutex_);
    if (!entries_.emplace(name, std::move(entry)).second) throw std::runtime_error("two sprites are called " + name);
}

// The pointer stays good while other threads add sprites, since a std::map doesn't move its
// elements.
const Sprite* AtlasBuilder::Find(std::string_view name) const {
    const std::scoped_lock lock(mutex_);
    const auto found = entries_.find(name);
    return found == entries_.end() ? nullptr : &found->second.sprite;
}

std::vector<AtlasBuilder::Page> AtlasBuilder::LayOut() {
    std::vector<std::pair<std::string, Entry*>> queue;
    for (auto& [name, entry] : entries_) queue.emplace_back(GroupOf(name), &entry);
    // Sprites of equal height stay in the order of their names, so the layout doesn't depend on
    // which thread added first.
    std::ranges::stable_sort(queue, std::greater(),
                             [](const auto& item) { return item.second->copies[0].padded.height; });

    // The interface page comes first even when it is empty, at full width and with its spare rows
    // kept free.
    std::vector<Page> pages{{InterfaceGroup, InterfaceGroup, Atlas::SpareRows, PageSide}};
    for (const auto& [group, entry] : queue) {
        for (std::size_t i = 0;; ++i) {
            if (i == pages.size()) {
                // The second page of "battle" is called "battle-2".
                const auto earlier = std::ranges::count(pages, group, &Page::group);
                pages.push_back({group, earlier ? fmt::format("{}-{}", group, earlier + 1) : group});
            }
            entry->sprite.page = int(i);
            if (pages[i].group == group && pages[i].Place(*entry)) break;
        }
    }
    return pages;
}

void AtlasBuilder::Write(const std::filesystem::path& folder) {
    const std::vector<Page> pages = LayOut();
    ForEachInParallel(pages,
                      [&](const Page& page) { WriteAsset(folder / "pages" / (page.name + ".page"), page.Code()); });

    Json index;
    for (const Page& page : pages)
        index.Slot("pages").Push(
            Json::Of({{"name", page.name}, {"width", page.width}, {"height", page.height + page.spareRows}}));
    for (const auto& [name, entry] : entries_) {
        const auto& [left, bottom, right, top] = entry.sprite.border;
        Json json =
            Json::Of({{"page", entry.sprite.page}, {"size", Numbers({entry.sprite.size.x, entry.sprite.size.y})}});
        if (entry.sprite.IsSliced()) json.Set("slice", Numbers({left, bottom, right, top}));
        const Bitmap& full = entry.copies[0].padded;
        for (int i = int(entry.copies.size()) - 1; i >= 0; --i) {
            const Copy& copy = entry.copies[i];
            const double shrink = 1 << i;
            // The index skips the rim, hence the + 1 and - 2. Sizes are divided from the full one
            // and may be fractions: 101 pixels give 50.5 for the first half. The smallest copy is
            // listed first.
            json.Slot("copies").Push(Numbers({copy.x + 1.0, copy.y + 1.0, (full.width - 2) / shrink,
                                              (full.height - 2) / shrink, double(copy.offset), double(copy.bytes)}));
        }
        index.Slot("sprites").Set(name, std::move(json));
    }
    WriteAsset(folder / "atlas.json", index.Dump());
}
