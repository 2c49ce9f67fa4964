#pragma once

#include <cstdint>
#include <limits>
#include <type_traits>

#include "engine/data/Fields.h"

namespace AppDefines {

// a + b, held at the ends of T's range where it would wrap.
template <class T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

// A counter or currency of the player, saved as {"ck": value}. Add and Subtract never wrap around.
template <class T>
class ValueHolder {
public:
    constexpr ValueHolder() = default;
    constexpr explicit ValueHolder(T value) : ck(value) {}

    constexpr T Number() const { return ck; }
    constexpr void Number(T value) { ck = value; }
    constexpr void Add(T amount) { ck = SaturatingAdd(ck, amount); }
    constexpr void Subtract(T amount) {
        if (__builtin_sub_overflow(ck, amount, &ck)) {
            ck = amount > 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
        }
    }

    // Runs after a document was read: no debt survives a save and a load.
    constexpr void SetCkLoad() { ck = std::max(ck, T{}); }

    JSON_FIELDS(ck)

private:
    T ck{};
};

using Crypt_Int = ValueHolder<int>;
using Crypt_Long = ValueHolder<int64_t>;
using Crypt_Float = ValueHolder<float>;

}  // namespace AppDefines
