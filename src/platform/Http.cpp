#include "platform/Http.h"

#include <fmt/format.h>

namespace {
bool IsUnreserved(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}
}  // namespace

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (char c : text)
        encoded += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    return encoded;
}
