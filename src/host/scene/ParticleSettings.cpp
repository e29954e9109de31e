/*
 * Keeps keys sorted as they are added, so that sampling can find the neighbouring pair by binary
 * search.
 */
#include "host/scene/ParticleSettings.h"

#include <algorithm>

namespace Tavek::Host {

void Curve::add(float time, float value) {
    keys.insert(std::ranges::upper_bound(keys, time, {}, &Key::time), {time, value});
}

float Curve::at(float time) const {
    if (keys.empty())
        return 1;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& previous = next[-1];
    if (next == keys.end())
        return previous.value;
    // `next` is later than `time` and `previous` is not, so the divisor stays above zero even
    // where keys share a time.
    return mix(previous.value, next->value, (time - previous.time) / (next->time - previous.time));
}

void Gradient::addColor(float time, Rgba color) {
    red.add(time, color.r);
    green.add(time, color.g);
    blue.add(time, color.b);
}

} // namespace Tavek::Host
