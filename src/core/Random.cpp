/*
 * Advances a 64-bit state and scrambles it into bits, which the other methods map to a range or a
 * fraction.
 */
#include "core/Random.h"

namespace Tavek {

// SplitMix64.
uint64_t Random::nextBits() {
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int64_t Random::nextInRange(int64_t min, int64_t max) {
    // Drawn before the check, so an empty range also uses up a number.
    const uint64_t bits = nextBits();
    if (max <= min)
        return min;
    const auto first = static_cast<uint64_t>(min);
    // Unsigned, so wide ranges cannot overflow. For -5 to 5, bits of 13 give -5 + 13 % 10 = -2.
    return static_cast<int64_t>(first + bits % (static_cast<uint64_t>(max) - first));
}

double Random::nextDouble() {
    return static_cast<double>(nextBits() >> 11) * 0x1p-53;
}

} // namespace Tavek
