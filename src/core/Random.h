#pragma once

#include <cstdint>

namespace Tavek {

/// A small seeded generator that gives the same numbers on every machine.
/// Tests script the rolls by overriding `nextInRange` and `nextDouble`.
class Random {
public:
    constexpr explicit Random(uint64_t seed = 0) : state(seed) {}
    Random(const Random&) = default;
    Random& operator=(const Random&) = default;
    constexpr virtual ~Random() {}

    /// From `min` up to but not including `max`; `min` when that range is empty.
    virtual int64_t nextInRange(int64_t min, int64_t max);
    /// From 0 up to but not including 1.
    virtual double nextDouble();

    int32_t next(int32_t min, int32_t max) { return static_cast<int32_t>(nextInRange(min, max)); }
    int32_t next(int32_t max) { return next(0, max); }
    float nextFloat(float min, float max) { return min + (max - min) * static_cast<float>(nextDouble()); }
    uint64_t nextBits();

private:
    uint64_t state;
};

} // namespace Tavek
