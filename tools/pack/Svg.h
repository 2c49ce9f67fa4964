// Just enough of SVG to take a drawing apart and to turn it into pixels.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/draw/Bitmap.h"

struct SvgElement {
    // Throws on malformed XML and on elements that the rasteriser would silently leave out.
    static SvgElement Parse(std::string_view text);

    // Empty when absent.
    std::string Attribute(const std::string& name) const;
    std::vector<float> Numbers(const std::string& name) const;
    // Throws unless the attribute is two numbers.
    Vec2 Point(const std::string& name) const;
    std::string ToText() const;

    std::string tag;
    std::map<std::string, std::string> attributes;
    std::vector<SvgElement> children;
};

// A region of a drawing, in its own units (y down).
struct SvgView {
    Vec2 corner;
    Vec2 size;

    static SvgView Of(const SvgElement& root);
};

// Rasterises drawings, and remembers the results in a folder by their content. Safe to share between threads.
class Rasteriser {
public:
    explicit Rasteriser(std::filesystem::path cacheDir);

    // `view` fills a bitmap of its size times `resolution`.
    Bitmap Draw(SvgElement root, const SvgView& view, float resolution) const;
    // Deletes the remembered results that this rasteriser has not used.
    void ForgetUnused() const;

private:
    std::filesystem::path cacheDir_;
    std::filesystem::file_time_type started_;
};
