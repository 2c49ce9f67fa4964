// Lets a task wait for an operation that answers through a callback:
//
//     bool saved = co_await AwaitAnswer<bool>([&](auto reply) { cloud.Save(text, reply); });
//
// Only the first answer counts, and one that comes after the task was stopped is harmless. For a callback with
// several arguments, T is a pair or a tuple of them.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/Task.h"

template <class T, class Request>
TaskOf<T> AwaitAnswer(Request request) {
    static_assert(std::is_trivially_destructible_v<Request>, "capture strings and handles by reference");
    const auto answer = std::make_shared<std::optional<T>>();
    request([answer](const auto&... values) {
        if (!*answer) answer->emplace(values...);
    });
    co_await Until([&answer] { return answer->has_value(); });
    co_return **answer;
}
