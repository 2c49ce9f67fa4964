// Widgets' events are plain functions, which a scene may leave empty.
#pragma once

#include <functional>

inline void Raise(const std::function<void()>& event) {
    if (event) event();
}
