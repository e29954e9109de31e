#include <algorithm>

#include "database/Catalog.h"
#include "database/rom/Event.h"
#include "map/data/MapData.h"
#include "platform/gfx/Texture.h"

namespace Tavek::Engine {

namespace {

constexpr int TABLE_SIDE = Rom::Map::MAXMAPSIZE;

Rectangle clipped(Rectangle area, int side) {
    const int left = std::clamp(area.x, 0, side);
    const int top = std::clamp(area.y, 0, side);
    return {left, top, clampToInt(int64_t{area.x} + area.width, left, side) - left,
            clampToInt(int64_t{area.y} + area.height, top, side) - top};
}

} // namespace

void MapData::clearTerrainSelection() {
    paintMask({0, 0, MASKMAPSIZE, MASKMAPSIZE}, COLOR_CLEAR);
    maskColorMap.assign(TABLE_SIDE * TABLE_SIDE, COLOR_CLEAR);
}

void MapData::clearTerrainSelectionColor(uint32_t color) {
    const Rectangle wholeMap{0, 0, mapRom->Width(), mapRom->Height()};
    paintMask(wholeMap, color);
    recordMask(wholeMap, color);
}

uint32_t MapData::getTerrainSelectionColor(int x, int z) const {
    return Rectangle{0, 0, TABLE_SIDE, TABLE_SIDE}.contains({x, z}) ? maskColorMap[z * TABLE_SIDE + x] : 0;
}

void MapData::setTerrainSelectionColor(int x, int z, int w, int h, uint32_t color) {
    const Rectangle area{x, z, w, h};
    if (x < 0 || z < 0 || w == 0 || h == 0 || cornersHold(area, color) || cornersHold(area, COLOR_EVENT_RANGE))
        return;
    paintMask(area, color);
    recordMask({x, z, 1, 1}, color);
}

void MapData::deselectTerrain(int x, int z, int w, int h) {
    const Rectangle area{x, z, w, h};
    if (cornersHold(area, COLOR_CLEAR))
        return;
    paintMask(area, COLOR_CLEAR);
    recordMask({x, z, 1, 1}, COLOR_CLEAR);
}

void MapData::setEventRangeColor(std::span<const std::shared_ptr<Rom::Map::EventRef>> events) {
    for (const auto& event : events)
        setEventRangeColor(*event, COLOR_EVENT_RANGE);
}

void MapData::setEventRangeColor(const Rom::Map::EventRef& event, uint32_t color) {
    const auto* record = Catalog::sInstance->getItemFromGuid<Rom::Event>(event.guId);
    if (!record || record->sheetList.empty())
        return;
    const Rom::Event::Sheet& sheet = record->sheetList.front();
    if (sheet.isAllMovingLimitMax() || !sheet.isUsingMovingLimit())
        return;

    const Rectangle drawArea = GetDrawArea();
    const int left = clampToInt(int64_t{event.x} - sheet.movingLimitLeft, 0, TABLE_SIDE);
    const int top = clampToInt(int64_t{event.y} - sheet.movingLimitUp, 0, TABLE_SIDE);
    const int right = clampToInt(int64_t{event.x} + sheet.movingLimitRight, -1, drawArea.width);
    const int bottom = clampToInt(int64_t{event.y} + sheet.movingLimitDown, -1, drawArea.height);
    const Rectangle range = clipped({left, top, right - left + 1, bottom - top + 1}, TABLE_SIDE);
    if (cornersHold(range, color))
        return;
    paintMask(range, color);
    recordMask(range, color);
}

Rectangle MapData::GetDrawArea() const {
    Point margin;
    if (repeats())
        margin = {mapRom->Width(), mapRom->Height()};
    else if (mapRom->outsideType == Rom::Map::OutsideType::MAPCHIP)
        margin = {TIPS_IN_CLUSTER, TIPS_IN_CLUSTER};
    return {-margin.x, -margin.y, mHcount * TIPS_IN_CLUSTER + margin.x, mDcount * TIPS_IN_CLUSTER + margin.y};
}

bool MapData::cornersHold(Rectangle area, uint32_t color) const {
    const Point last = offsetCell({area.right(), area.bottom()}, {-1, -1});
    return getTerrainSelectionColor(area.x, area.y) == color && getTerrainSelectionColor(last.x, last.y) == color;
}

void MapData::paintMask(Rectangle area, uint32_t color) {
    area = clipped(area, MASKMAPSIZE);
    const std::vector<uint32_t> block(static_cast<size_t>(area.width * area.height), color);
    masktexture->storeSubPixel2D(area.x, area.y, area.width, area.height, block, SharpQorGfx::TEXTUREFFORMAT::kRGBA, 0,
                                 0, area.width);
}

void MapData::recordMask(Rectangle area, uint32_t color) {
    area = clipped(area, TABLE_SIDE);
    for (int z = area.y; z < area.bottom(); ++z)
        std::fill_n(maskColorMap.begin() + z * TABLE_SIDE + area.x, area.width, color);
}

} // namespace Tavek::Engine
