#include "platform/Platform.h"

#include <stdexcept>

namespace {
Platform* current = nullptr;
}

Platform& Platform::Current() {
    if (!current) throw std::logic_error("No platform is set up");
    return *current;
}

Platform* Platform::CurrentOrNull() {
    return current;
}

Platform::Scope::Scope(Platform& platform) {
    current = &platform;
}

Platform::Scope::~Scope() {
    current = nullptr;
}
