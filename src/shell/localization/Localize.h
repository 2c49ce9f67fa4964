// Visible text. The Korean source text is the key, and "{0}", "{1}", ... are filled after translation:
//     Localize("스테이지 {0}", stage)
// Values may be texts or numbers; floats read as NumberText writes them.
#pragma once

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>

#include "tables/NumberText.h"

// A placeholder without a value is left standing.
std::string FillPlaceholders(std::string_view format, std::span<const std::string> values);
std::string LocalizeAndFill(std::string_view text, std::span<const std::string> values);

template <class T>
std::string PlaceholderText(const T& value) {
    if constexpr (std::floating_point<T>) {
        return NumberText(static_cast<float>(value));
    } else if constexpr (std::integral<T>) {
        return std::to_string(value);
    } else {
        return std::string(value);
    }
}

template <class... Values>
std::string Localize(std::string_view text, const Values&... values) {
    return LocalizeAndFill(text, std::array<std::string, sizeof...(Values)>{PlaceholderText(values)...});
}

// Fills a format that needs no translation, or has had it.
template <class... Values>
std::string FillText(std::string_view format, const Values&... values) {
    return FillPlaceholders(format, std::array<std::string, sizeof...(Values)>{PlaceholderText(values)...});
}
