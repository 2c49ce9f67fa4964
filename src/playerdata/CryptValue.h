// The holders of the player's counters and currencies. Each is saved as {"ck": value}, and never wraps around.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/data/Fields.h"

namespace AppDefines {

template <class T>
class CryptValue {
public:
    CryptValue() = default;
    explicit CryptValue(T value) : ck(value) {}

    T Number() const { return ck; }
    void Number(T value) { ck = value; }
    void Add(T amount) { ck = SaturatingAdd(ck, amount); }
    void Subtract(T amount) { Add(SaturatingMultiply(amount, -1)); }

    // Runs after a document was read: no debt survives a save and a load.
    void SetCkLoad() { ck = std::max(ck, T{}); }

    JSON_FIELDS(ck)

private:
    T ck{};
};

using Crypt_Int = CryptValue<int>;
using Crypt_Long = CryptValue<int64_t>;
using Crypt_Float = CryptValue<float>;

}  // namespace AppDefines
