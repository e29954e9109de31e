/*
 * Keeps a grid of which characters stand in which cell and how high they reach, and answers from
 * it who is in the way and which events are near. The grid is rebuilt from the scene's character
 * list, or patched after a single step. Queries see the state of the last rebuild or patch, so a
 * character that has moved must be entered before anything looks for it.
 */
#include <algorithm>

#include "map/data/MapData.h"
#include "map/scene/MapCharacter.h"
#include "map/scene/MapEngine.h"
#include "map/scene/MapScene.h"

namespace Tavek::Engine {

namespace {

// With 2, a character at height 0 blocks feet that are above -1 and below 2.
constexpr int CHARACTER_HEIGHT = 2;
constexpr int USUAL_CHARACTERS_PER_CELL = 2;

bool isSolid(const FootprintCell& part) {
    return !part.info.isRoof;
}

} // namespace

void MapEngine::updateEventHeightMap() {
    const Point size = owner.map ? Point{owner.map->Width(), owner.map->Height()} : Point{};
    // A new size alone needs init; otherwise clearing is enough. Without a map the size is 0 by 0.
    if (size != Point{eventHeightMap.width(), eventHeightMap.height()})
        eventHeightMap.init(size.x, size.y, USUAL_CHARACTERS_PER_CELL);
    eventHeightMap.clear();
    for (const auto& chr : owner.mapCharList)
        occupy(chr);
}

void MapEngine::occupy(const std::shared_ptr<MapCharacter>& chr) {
    // Their place just off the map would truncate to its first cell.
    if (chr->isCommonEvent)
        return;
    const auto claim = [&](Point offset, int height) {
        const Point cell = offsetCell(chr->getCell(), offset);
        // A character that is not collidable is entered too, with height 0. It blocks nobody, but
        // findEventCharacter must find it underfoot.
        eventHeightMap.add(chr, chr->collidable, chr->collidable ? height : 0, cell.x, cell.y, chr->expand);
    };
    if (!chr->isMapObject())
        return claim({}, CHARACTER_HEIGHT);

    const auto footprint = chr->getFootprint(*owner.mapDrawer);
    for (const FootprintCell& part : footprint)
        if (isSolid(part))
            claim({part.dx, part.dz}, part.info.height);
    // An object that is solid nowhere still takes up its own cell, unless that is a roof.
    const auto counts = [](const FootprintCell& part) { return isSolid(part) || (part.dx == 0 && part.dz == 0); };
    if (std::ranges::none_of(footprint, counts))
        claim({}, 1);
}

std::vector<Point> MapEngine::getPoints(const MapCharacter& ev) const {
    std::vector<Point> points;
    for (const FootprintCell& part : ev.getFootprint(*owner.mapDrawer))
        if (isSolid(part))
            points.push_back({part.dx, part.dz});
    if (points.empty())
        points.emplace_back();
    // Makes the order independent of the footprint's: (1, 0), (0, 1), (0, 0) becomes (0, 0), (0,
    // 1), (1, 0).
    std::ranges::sort(points, {}, [](Point point) { return std::pair(point.x, point.y); });
    return points;
}

// To be called after the step, since the cell that was left is worked out backwards from the
// present one: a character now in (5, 2) after a step of (1, 0) is removed from (4, 2).
void MapEngine::applyCharacterMoveToEventHeightMap(MapCharacter& chr, int moveDir) {
    if (chr.isMapObject() || chr.expand)
        return updateEventHeightMap();
    // Keeps the character alive while its entry is removed, and gives occupy the shared pointer
    // that the new entry needs.
    const auto mover = chr.shared_from_this();
    const Point left = offsetCell(chr.getCell(), Facing::step(Facing::reverse(moveDir)));
    eventHeightMap.remove(left.x, left.y, chr);
    occupy(mover);
}

MapCharacter* MapEngine::checkCharCollision(const MapCharacter& self, int dx, int dz) const {
    if (!self.isMapObject())
        return getOtherChacaterFromMap(self, dx, dz, false);
    // Every solid part is tried at its own target cell. The object's own entries are passed over,
    // so its parts do not block each other.
    for (const Point point : getPoints(self)) {
        MapCharacter* other = getOtherChacaterFromMap(self, dx + point.x, dz + point.y, false);
        if (other && other->collidable)
            return other;
    }
    return nullptr;
}

MapCharacter* MapEngine::getOtherChacaterFromMap(const MapCharacter& self, int dx, int dz, bool ignoreHeight) const {
    if (!self.collidable)
        return nullptr;
    const Point cell = offsetCell(self.getCell(), {dx, dz});
    const auto meets = [&](const EventHeight& entry) {
        const float feet = self.getAdjustedYPosition(owner.mapDrawer.get(), static_cast<float>(cell.x), self.y,
                                                     static_cast<float>(cell.y));
        return entry.col && feet + 1 > entry.chr->y && feet < entry.chr->y + static_cast<float>(entry.h);
    };
    // `ignoreHeight` skips the whole of `meets`, so it also finds characters that are not solid.
    for (const EventHeight& entry : eventHeightMap.get(cell.x, cell.y))
        if (entry.chr && entry.chr.get() != &self && (ignoreHeight || meets(entry)))
            return entry.chr.get();
    return nullptr;
}

std::vector<MapCharacter*> MapEngine::findEventCharacter(int direction) const {
    if (!owner.hero || !hero().collidable)
        return {};
    // Facing::NONE stands for the hero's own cell. Height is not looked at here; the callers see
    // to it.
    const Point cell = offsetCell(hero().getCell(), Facing::step(direction));
    std::vector<MapCharacter*> events;
    for (const EventHeight& entry : eventHeightMap.get(cell.x, cell.y))
        if (entry.chr && entry.chr->rom)
            events.push_back(entry.chr.get());
    return events;
}

} // namespace Tavek::Engine
