#pragma once

#include <cstdint>
#include <vector>

#include "database/rom/Effect.h"

namespace Tavek::Engine {

// A key's value at fraction t of the way to the next key, whose kind of interpolation governs the segment.
// t is not clamped: a long frame overshoots.
Rom::Effect::ColorDef blend(const Rom::Effect::ColorDef& from, const Rom::Effect::ColorDef& to, float t);
Rom::Effect::PosScaleDef blend(const Rom::Effect::PosScaleDef& from, const Rom::Effect::PosScaleDef& to, float t);
Rom::Effect::RotateDef blend(const Rom::Effect::RotateDef& from, const Rom::Effect::RotateDef& to, float t);

/// One animated value of a playing effect, with its keys in time order.
template <class Value>
class EffectTrack {
public:
    /// `initial` holds from `start` until the first key.
    explicit EffectTrack(Value initial = {}, int32_t start = 0) : keys{{start, initial}}, current(initial) {}

    void addKey(int32_t timing, Value key) { keys.push_back({timing, key}); }
    const Value& value() const { return current; }

    /// Passes at most one key.
    void update(float now) {
        if (position + 1 < keys.size() && now >= static_cast<float>(keys[position + 1].timing))
            ++position;
        const Key& from = keys[position];
        current = from.value;
        if (position + 1 == keys.size())
            return;
        const Key& to = keys[position + 1];
        if (const int64_t span = int64_t{to.timing} - from.timing; span != 0)
            current = blend(from.value, to.value, (now - static_cast<float>(from.timing)) / static_cast<float>(span));
    }

private:
    struct Key {
        int32_t timing;
        Value value;
    };

    std::vector<Key> keys;
    size_t position = 0;
    Value current;
};

} // namespace Tavek::Engine
