/*
 * Turns amounts and stats into short display strings; a figure is formatted first, then the last
 * three functions wrap it in colour tags.
 */
#include "tables/NumberText.h"

#include <fmt/format.h>

#include <cmath>

std::string AmountText(int64_t amount) {
    std::string text = std::to_string(amount);
    if (amount <= 999) return text;

    // 12345 has one full group of three behind two leading digits, so it becomes 123, then 12.3,
    // then 12.3a.
    const size_t thousands = (text.size() - 1) / 3;
    const size_t wholeDigits = text.size() - thousands * 3;
    text.resize(3);
    if (wholeDigits < 3) text.insert(wholeDigits, 1, '.');
    return text + static_cast<char>('a' + thousands - 1);
}

std::string NumberText(float value) {
    return fmt::format("{:.7G}", value);
}

float CutToTenths(float value) {
    // Floor moves negatives away from zero: -0.25 gives -0.3.
    return std::floor(value * 10.0f) / 10.0f;
}

std::string TenthsText(float value) {
    return NumberText(CutToTenths(value));
}

std::string BonusText(std::string_view figure) {
    return fmt::format("<color=#3DA7FF>(+{0})</color>", figure);
}

std::string ReductionText(std::string_view figure) {
    return fmt::format("<color=#3DA7FF>(-{0})</color>", figure);
}

std::string FactorText(std::string_view percent) {
    return fmt::format("<color=#3DA7FF>(x{0}%)</color>", percent);
}
