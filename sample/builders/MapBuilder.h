#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "database/rom/Map.h"
#include "sample/builders/Events.h"

namespace Tavek::Sample {

/// What a symbol of a map's plan stands for.
struct Tile {
    char symbol;
    Ref ground;
    Ref prop;
    /// A stair or slope chip. It rises towards whatever is higher around it, so corners need no symbols of their own.
    Ref stairs;
};

/// Fills a map record with ground, props and events. It owns neither the map nor the catalog.
class MapBuilder {
public:
    MapBuilder(Common::Catalog& catalog, Common::Rom::Map& map) : mCatalog(catalog), mMap(map) {}

    /// Sizes the map and lays it out. Each row, from north to south, holds a symbol for each cell, a space, and a digit
    /// for each cell's height. Throws std::invalid_argument on an uneven row, an unknown symbol or stairs to nowhere.
    void layOut(const std::vector<Tile>& legend, const std::vector<std::string_view>& rows);

    void setGround(Point cell, Ref chip, int height);
    void place(Ref prop, Point cell, int quarterTurns = 0);
    /// The name must be unique on this map.
    Common::Rom::Event& event(std::string_view name, Point cell, const std::vector<Page>& pages);
    /// The GUID that the event of that name has, or will have.
    Guid idOf(std::string_view eventName) const;

private:
    void placeStairs(Ref chip, Point cell);

    Common::Catalog& mCatalog;
    Common::Rom::Map& mMap;
};

} // namespace Tavek::Sample
