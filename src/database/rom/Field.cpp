/*
 * Looks up spots and routes on a world map, hands out spot ids and stores the map. Routes name
 * their spots by id, so removing a spot leaves its routes behind until `consistency` is called;
 * until then `checkHitRoute` skips them. Spots are placed in cells, while hits are tested in
 * pixels.
 */
#include "database/rom/Field.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Numbers.h"
#include "database/rom/Layout.h"

namespace Tavek::Common::Rom {
namespace {

/// How many pixels from a route a point may lie and still hit it.
constexpr double HIT_REACH = 16;

// Cell 3 lies at pixel 72. Wrapping arithmetic avoids the undefined behaviour of a signed overflow
// for extreme cells.
int32_t toPixels(int32_t cell) {
    return Wrapping::multiply(cell, Field::FIELD_GRID);
}

// Both ends are exclusive: between 72 and 120, the values 57 to 135 pass. HIT_REACH is a double,
// so the sums cannot overflow an integer.
bool isWithinReach(int32_t value, int32_t a, int32_t b) {
    return std::min(a, b) - HIT_REACH < value && value < std::max(a, b) + HIT_REACH;
}

double distance(double ax, double ay, double bx, double by) {
    return std::sqrt((ax - bx) * (ax - bx) + (ay - by) * (ay - by));
}

void spotFields(auto& io, auto& spot) {
    io(spot.id, spot.name, spot.icon, spot.x, spot.y, spot.switchIndex, spot.map, spot.entX, spot.entY);
}

// Only the spots are written, without their keys, because each spot carries its id; the reader
// rebuilds the keys from that.
void spotTable(BinaryWriter& writer, const OrderedMap<int32_t, Field::Spot>& spots) {
    writer.list(spots, [&](const auto& entry) { spotFields(writer, entry.second); });
}

void spotTable(BinaryReader& reader, OrderedMap<int32_t, Field::Spot>& spots) {
    spots.clear();
    readEntries(reader, [&] {
        Field::Spot spot;
        spotFields(reader, spot);
        spots.add(spot.id, spot);
    });
}

void worldMapFields(auto& io, auto& field) {
    io(field.refMap, field.nextId);
    spotTable(io, field.spots);
    io.list(field.routes, [&](auto& route) { io(route.spotId, route.switchIndex); });
}

} // namespace

// With `nextId` at 5 this returns 5 and leaves 6. The counter is saved with the map, so reloading
// does not bring back the ids of deleted spots.
int32_t Field::getEmptyID() {
    return std::exchange(nextId, Wrapping::add(nextId, 1));
}

Field::Spot* Field::findSpot(int32_t x, int32_t y) {
    for (auto& [id, spot] : spots) {
        if (spot.x == x && spot.y == y)
            return &spot;
    }
    return nullptr;
}

Field::Route* Field::findRoute(int32_t a, int32_t b) {
    for (Route& route : routes) {
        if (route.spotId == std::array{a, b} || route.spotId == std::array{b, a})
            return &route;
    }
    return nullptr;
}

// Call it after removing spots. Pointers to routes obtained earlier no longer hold afterwards.
void Field::consistency() {
    std::erase_if(routes, [&](const Route& route) {
        return !spots.contains(route.spotId[0]) || !spots.contains(route.spotId[1]);
    });
}

Field::Route* Field::checkHitRoute(int32_t x, int32_t y) {
    for (Route& route : routes) {
        const Spot* a = spots.find(route.spotId[0]);
        const Spot* b = spots.find(route.spotId[1]);
        if (!a || !b)
            continue;
        const int32_t ax = toPixels(a->x), ay = toPixels(a->y);
        const int32_t bx = toPixels(b->x), by = toPixels(b->y);
        // The cheap box test comes first and spares the square roots for distant routes. The first
        // hit in list order wins, even if a later route is closer.
        if (isWithinReach(x, ax, bx) && isWithinReach(y, ay, by) && checkHitRouteImpl(x, y, ax, ay, bx, by))
            return &route;
    }
    return nullptr;
}

// For A (0, 0), B (96, 0) and the point (24, 10), the distances are 26 and about 72.7, so the
// share is about 0.26 and the compared point is (25, 0). It lies about 10 pixels away, which is a
// hit.
bool Field::checkHitRouteImpl(int32_t x, int32_t y, int32_t ax, int32_t ay, int32_t bx, int32_t by) {
    const double toA = distance(x, y, ax, ay);
    const double toB = distance(x, y, bx, by);
    // Both distances are 0 only when all three points coincide. The division would then give NaN,
    // and the comparison at the end would report a miss.
    if (toA + toB == 0)
        return true;
    // The route's nearest point is taken to divide it as the two distances do.
    const double share = toA / (toA + toB);
    const auto along = [&](double from, double to) { return std::trunc(from + (to - from) * share); };
    return distance(x, y, along(ax, bx), along(ay, by)) < HIT_REACH;
}

void Field::save(BinaryWriter& writer) const {
    RomItem::save(writer);
    worldMapFields(writer, *this);
}

void Field::load(BinaryReader& reader) {
    RomItem::load(reader);
    worldMapFields(reader, *this);
}

} // namespace Tavek::Common::Rom
