// How outside services answer: with a value, or with the reason there is none.
#pragma once

#include <functional>
#include <string>
#include <variant>

struct ServiceError {
    enum Code { None, Unavailable, Cancelled, Refused, Invalid };

    Code code = None;
    std::string message;  // In English, for the log. Never holds a secret.
};

template <typename T = std::monostate>
struct Answer {
    Answer() = default;
    Answer(T value) : value(std::move(value)) {}
    Answer(ServiceError error) : error(std::move(error)) {}

    bool Ok() const { return error.code == ServiceError::None; }

    T value{};
    ServiceError error;
};

template <typename T = std::monostate>
using Reply = std::function<void(const Answer<T>&)>;
