/*
 * Translates between a stair state and its shape, a kind with a rise along x and z, and answers
 * questions of height from that shape. Both directions of the translation use the position in one
 * table, so its rows must stay in the order of StairStat.
 */
#include "map/data/StairForm.h"

#include <algorithm>
#include <iterator>

namespace Tavek::Engine {

namespace {

using enum StairForm::Kind;

// By StairStat.
constexpr StairForm FORMS[] = {
    {Straight, 0, 1}, {Straight, 0, -1}, {Straight, 1, 0}, {Straight, -1, 0}, //
    {Ridge, 1, 1},    {Ridge, -1, -1},   {Ridge, 1, -1},   {Ridge, -1, 1},    //
    {Valley, 1, 1},   {Valley, -1, -1},  {Valley, 1, -1},  {Valley, -1, 1},
};

} // namespace

StairForm StairForm::of(StairStat stat) {
    // A negative state turns into a huge unsigned number, so a single comparison rejects both
    // ends.
    const auto index = static_cast<size_t>(stat);
    return index < std::size(FORMS) ? FORMS[index] : StairForm{};
}

StairStat StairForm::stat() const {
    const StairForm* found = std::ranges::find(FORMS, *this);
    return found == std::end(FORMS) ? StairStat::NONE : static_cast<StairStat>(found - FORMS);
}

float StairForm::ramp(float dx, float dz) const {
    const float alongX = dx * static_cast<float>(riseX);
    const float alongZ = dz * static_cast<float>(riseZ);
    // A corner is flat over one quarter of its cell. Where it slopes both ways, x decides.
    switch (kind) {
    // With both rises 1, the offset (-0.25, -0.5) gives -0.25, and (0.25, -0.5) gives -0.5.
    case Ridge: return alongX < 0 ? alongX : std::min(alongZ, 0.0f);
    case Valley: return alongX > 0 ? alongX : std::max(alongZ, 0.0f);
    default: return alongX + alongZ;
    }
}

bool StairForm::fillsSide(int dx, int dz) const {
    // The sum is positive for a side toward which the stair rises. A ridge falls away along such a
    // side, so it never fills one.
    return kind != Ridge && dx * riseX + dz * riseZ > 0;
}

} // namespace Tavek::Engine
