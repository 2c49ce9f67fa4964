/*
 * Fills numbered placeholders in a single pass, so braces inside an inserted value are not filled
 * in turn.
 */
#include "shell/localization/Localize.h"

#include <charconv>

#include "shell/localization/LocalizedManager.h"

std::string FillPlaceholders(std::string_view format, std::span<const std::string> values) {
    std::string text;
    const char* const end = format.data() + format.size();
    for (const char* at = format.data(); at != end; ++at) {
        if (*at == '{') {
            size_t index = 0;
            const auto [stop, error] = std::from_chars(at + 1, end, index);
            // With two values, {1} gives the second, while {2}, {x} and an unclosed {1 stay in the
            // text as written.
            if (error == std::errc() && stop != end && *stop == '}' && index < values.size()) {
                text += values[index];
                // Stops on the closing brace, which the loop's own step then passes.
                at = stop;
                continue;
            }
        }
        text += *at;
    }
    return text;
}

std::string LocalizeAndFill(std::string_view text, std::span<const std::string> values) {
    return LocalizedManager::Instance().GetLocalizeString(text, values);
}
