#include "platform/Platform.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {
// The bundles of the scopes alive, the newest last. Scopes end in the reverse order as a rule; one that ends before
// a newer one only leaves the list.
std::vector<Platform*> bundles;
}  // namespace

Platform& Platform::Current() {
    if (bundles.empty()) throw std::logic_error("No platform is set up");
    return *bundles.back();
}

Platform* Platform::CurrentOrNull() {
    return bundles.empty() ? nullptr : bundles.back();
}

Platform::Scope::Scope(Platform& platform) : platform_(platform) {
    bundles.push_back(&platform);
}

Platform::Scope::~Scope() {
    // Its own entry, the newest of its bundle's.
    const auto mine = std::ranges::find(bundles.rbegin(), bundles.rend(), &platform_);
    if (mine != bundles.rend()) bundles.erase(std::next(mine).base());
}

void RequireCurrent(PlatformServices& services) {
    if (Platform::CurrentOrNull() != &services.Bundle())
        throw std::logic_error(
            "StartPlatform's bundle is not the current one: its class needs a Platform::Scope over its Platform "
            "(docs/architecture.md, \"A real service\")");
}
