/*
 * Parses named curves from a TSV file and evaluates them at any x. The first cell of a line is the
 * name and the others become anchors, checked once in Curve::Parse so that evaluation can rely on
 * their order and signs. Whole-number results go through RoundTo, which throws instead of
 * overflowing.
 */
#include "pack/tables/Curves.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "pack/Tsv.h"
#include "tables/TableReader.h"

namespace {

double Number(const std::string& text) {
    float value = 0;
    ParseCell(text, value);
    // By way of the shortest text, so that 0.1 stays 0.1.
    return std::stod(fmt::to_string(value));
}

template <class Integer>
Integer RoundTo(double value) {
    // Written as a negation so that NaN, for which each comparison is false, is refused too. For
    // 64 bits the limit becomes 2^63 as a double, and the strict test keeps llround within range.
    if (!(std::abs(value) < static_cast<double>(std::numeric_limits<Integer>::max()))) {
        throw TableError(fmt::format("{:g} does not fit in {} bits", value, sizeof(Integer) * 8));
    }
    return static_cast<Integer>(std::llround(value));
}

}  // namespace

Curve Curve::Parse(const std::vector<std::string>& cells) {
    if (cells.empty()) throw TableError("has no value");
    Curve curve;
    for (const std::string& cell : cells) {
        std::vector<std::string> parts = SplitText(cell, ':');
        // A lone number turns into one anchor at x = 1, and so into a constant: "5" is read as
        // "1:5".
        if (cells.size() == 1 && parts.size() == 1) parts.insert(parts.begin(), "1");
        if (parts.size() != 2) throw TableError(fmt::format("\"{}\" is not x:y", cell));

        const Anchor anchor{Number(parts[0]), Number(parts[1])};
        // Strictly rising x from 1 up keeps the logarithms in operator() defined and their divisor
        // above 0.
        const bool rises = curve.anchors_.empty() ? anchor.x >= 1 : anchor.x > curve.anchors_.back().x;
        if (!rises || anchor.y < 0) throw TableError(cell + ": x must rise from 1 and y must not be negative");
        curve.anchors_.push_back(anchor);
    }
    return curve;
}

double Curve::operator()(double x) const {
    // Finds the first anchor beyond x, so an x exactly on an anchor starts from that anchor and
    // yields its y.
    const auto next = std::ranges::upper_bound(anchors_, x, {}, &Anchor::x);
    if (next == anchors_.begin()) return next->y;
    const Anchor& from = *std::prev(next);
    if (next == anchors_.end()) return from.y;
    // A ratio to 0 has no logarithm, hence the straight line.
    if (from.y == 0 || next->y == 0) return std::lerp(from.y, next->y, (x - from.x) / (next->x - from.x));
    // With anchors 1:10 and 100:1000, x = 10 lies halfway in the logarithm, which gives 10 *
    // 100^0.5 = 100.
    return from.y * std::pow(next->y / from.y, std::log(x / from.x) / std::log(next->x / from.x));
}

int Curve::Int(double x) const {
    return RoundToInt((*this)(x));
}

int64_t Curve::Long(double x) const {
    return RoundToLong((*this)(x));
}

Curve Curve::Inverse() const {
    Curve inverse;
    for (const Anchor& anchor : anchors_) {
        // Starting from 0 also refuses a first y of 0, which could not serve as x on the
        // logarithmic scale.
        const double least = inverse.anchors_.empty() ? 0 : inverse.anchors_.back().x;
        if (anchor.y <= least) throw TableError("a curve that is read backwards must rise");
        inverse.anchors_.push_back({anchor.y, anchor.x});
    }
    return inverse;
}

Curves::Curves(const std::filesystem::path& file) : file_(file.string()) {
    for (const TsvLine& line : ReadTsv(file)) {
        ReadAt(line.place, [&] {
            const Curve curve = Curve::Parse({line.cells.begin() + 1, line.cells.end()});
            // emplace leaves an existing entry alone, so a repeated name is reported and does not
            // replace the first.
            if (!curves_.emplace(line.cells[0], curve).second) throw TableError(line.cells[0] + " is given twice");
        });
    }
}

const Curve& Curves::operator[](const std::string& name) const {
    const auto found = curves_.find(name);
    if (found == curves_.end()) throw TableError(fmt::format("{} has no curve {}", file_, name));
    return found->second;
}

int64_t RoundToLong(double value) {
    return RoundTo<int64_t>(value);
}

int RoundToInt(double value) {
    return RoundTo<int>(value);
}

int RoundFigure(double value) {
    double unit = 1;
    while (value >= 100 * unit) unit *= 10;
    return RoundToInt(std::round(value / unit) * unit);
}
