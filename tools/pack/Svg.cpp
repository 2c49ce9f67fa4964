/*
 * Reads SVG text into a tree of elements, writes such a tree back to text, and turns that text
 * into pixels through SDL_image. Draw joins these steps: it sets the view and the pixel size on
 * its own copy of the root, writes the tree out and hashes the text to name a file in the cache
 * folder. A bitmap decoded from that file is returned at once, otherwise the text is rasterised
 * and the result stored. ForgetUnused goes by file times, so it belongs after the last Draw.
 */
#include "pack/Svg.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "engine/core/Files.h"

namespace fs = std::filesystem;

namespace {

const std::set<std::string, std::less<>> SupportedTags{
    "svg",      "g",       "defs",           "path",           "rect", "circle", "ellipse", "line",
    "polyline", "polygon", "linearGradient", "radialGradient", "stop", "title",  "desc"};

// Reads by cutting pieces off the front of rest_, a view into the caller's text, which must
// outlive the reader. Searches end in Take, so a missing delimiter throws instead of running past
// the end.
class XmlReader {
public:
    explicit XmlReader(std::string_view text) : rest_(text) {}

    SvgElement ReadElement() {
        SkipToTag();
        rest_.remove_prefix(1);
        SvgElement element{std::string(TakeUntil(" \t\r\n/>"))};
        if (!SupportedTags.contains(element.tag)) throw std::runtime_error("<" + element.tag + "> can't be drawn");
        while (SkipBlanks(), !rest_.starts_with('>') && !rest_.starts_with('/')) ReadAttribute(element);
        // For `<g>` rest_ is at `>` and children follow; for `<g/>` it is at `/`, and SkipPast
        // steps over both characters.
        const bool hasContent = rest_.starts_with('>');
        SkipPast(">");
        if (hasContent) ReadChildren(element);
        return element;
    }

private:
    void ReadAttribute(SvgElement& element) {
        const std::string name(TakeUntil("= \t\r\n"));
        TakeUntil("\"'");
        // The value ends at the same kind of quote that opened it, so "it's" is read whole.
        // Entities stay undecoded, and ToText writes them back as they were.
        const std::string quote(1, rest_.front());
        SkipPast(quote);
        element.attributes[name] = TakeUntil(quote);
        SkipPast(quote);
    }

    // ReadElement and ReadChildren call each other down the tree. Text between tags is dropped by
    // SkipToTag, so a title keeps its element but not its words.
    void ReadChildren(SvgElement& element) {
        while (SkipToTag(), !rest_.starts_with("</")) element.children.push_back(ReadElement());
        if (TakeUntil(" >").substr(2) != element.tag) throw std::runtime_error("<" + element.tag + "> is not closed");
        SkipPast(">");
    }

    void SkipToTag() {
        // A comment may contain `>`, so it ends only at `-->`; declarations and processing
        // instructions end at the first `>`.
        while (TakeUntil("<"), rest_.starts_with("<!") || rest_.starts_with("<?"))
            SkipPast(rest_.starts_with("<!--") ? "-->" : ">");
    }

    void SkipBlanks() { Take(rest_.find_first_not_of(" \t\r\n")); }
    void SkipPast(std::string_view mark) { Take(rest_.find(mark)), rest_.remove_prefix(mark.size()); }
    std::string_view TakeUntil(std::string_view anyOf) { return Take(rest_.find_first_of(anyOf)); }

    std::string_view Take(std::size_t length) {
        if (length == std::string_view::npos) throw std::runtime_error("the XML ends too early");
        const std::string_view taken = rest_.substr(0, length);
        rest_.remove_prefix(length);
        return taken;
    }

    std::string_view rest_;
};

Bitmap Rasterise(const std::string& text) {
    SDL_RWops* source = SDL_RWFromConstMem(text.data(), int(text.size()));
    SDL_Surface* surface = IMG_LoadSVG_RW(source);
    // IMG_LoadSVG_RW leaves the source open. Closing it ahead of the null check covers the failing
    // path too.
    SDL_RWclose(source);
    if (!surface) throw std::runtime_error(SDL_GetError());
    Bitmap result =
        Bitmap::FromStraightAlpha(surface->w, surface->h, static_cast<std::uint8_t*>(surface->pixels), surface->pitch);
    SDL_FreeSurface(surface);
    return result;
}

}  // namespace

SvgElement SvgElement::Parse(std::string_view text) {
    return XmlReader(text).ReadElement();
}

std::string SvgElement::Attribute(const std::string& name) const {
    const auto found = attributes.find(name);
    return found == attributes.end() ? "" : found->second;
}

// "0,0,64 64" gives four numbers. Reading stops at the first word that is no number and keeps
// those before it; an absent attribute gives an empty list.
std::vector<float> SvgElement::Numbers(const std::string& name) const {
    std::string text = Attribute(name);
    std::ranges::replace(text, ',', ' ');
    std::istringstream words(text);
    std::vector<float> numbers;
    for (float number; words >> number;) numbers.push_back(number);
    return numbers;
}

Vec2 SvgElement::Point(const std::string& name) const {
    const std::vector<float> numbers = Numbers(name);
    if (numbers.size() != 2)
        throw std::runtime_error(fmt::format("<{} {}> needs {}=\"x y\"", tag, Attribute("id"), name));
    return {numbers[0], numbers[1]};
}

// The map sorts attributes by name, so their order in the source file does not alter the text, nor
// the cache name that Draw derives from it.
std::string SvgElement::ToText() const {
    std::string text = "<" + tag;
    for (const auto& [name, value] : attributes) text += fmt::format(" {}=\"{}\"", name, value);
    text += ">";
    for (const SvgElement& child : children) text += child.ToText();
    return text + "</" + tag + ">";
}

SvgView SvgView::Of(const SvgElement& root) {
    if (const auto box = root.Numbers("viewBox"); box.size() == 4) return {{box[0], box[1]}, {box[2], box[3]}};
    const auto width = root.Numbers("width"), height = root.Numbers("height");
    if (width.empty() || height.empty()) throw std::runtime_error("<svg> needs a viewBox, or a width and a height");
    return {{0, 0}, {width[0], height[0]}};
}

Rasteriser::Rasteriser(fs::path cacheDir) : cacheDir_(std::move(cacheDir)) {
    fs::create_directories(cacheDir_);
    // A file written just after the start could carry a slightly earlier time, and ForgetUnused
    // would then delete it.
    started_ = fs::file_time_type::clock::now() - std::chrono::seconds(2);  // file times are coarse
}

Bitmap Rasteriser::Draw(SvgElement root, const SvgView& view, float resolution) const {
    root.attributes["viewBox"] = fmt::format("{} {} {} {}", view.corner.x, view.corner.y, view.size.x, view.size.y);
    // A view of 10.4 by 0.2 at resolution 2 becomes 21 by 1 pixels: sides are rounded, but never
    // to 0.
    root.attributes["width"] = fmt::to_string(std::max(1L, std::lround(view.size.x * resolution)));
    root.attributes["height"] = fmt::to_string(std::max(1L, std::lround(view.size.y * resolution)));
    // Rounding can change the proportions a little; "none" stretches the view over the whole
    // bitmap instead of leaving a margin.
    root.attributes["preserveAspectRatio"] = "none";
    const std::string text = root.ToText();

    const fs::path cached = cacheDir_ / fmt::format("{:016x}", std::hash<std::string>()(text));
    if (std::optional<Bitmap> known = Bitmap::Decode(ReadFile(cached).value_or(""))) {
        // Marks the file as used, which keeps it from ForgetUnused.
        fs::last_write_time(cached, fs::file_time_type::clock::now());
        return std::move(*known);
    }
    Bitmap bitmap = Rasterise(text);
    // Each thread writes a draft of its own, and the rename puts it in place only once it is
    // complete and closed. If writing fails, the bitmap is still returned, just not remembered.
    const fs::path draft = cacheDir_ / fmt::to_string(std::hash<std::thread::id>()(std::this_thread::get_id()));
    if (std::ofstream(draft, std::ios::binary) << bitmap.Encode() << std::flush) fs::rename(draft, cached);
    return bitmap;
}

void Rasteriser::ForgetUnused() const {
    for (const fs::directory_entry& entry : fs::directory_iterator(cacheDir_))
        if (entry.last_write_time() < started_) fs::remove(entry);
}
