#pragma once

#include "database/Catalog.h"
#include "database/resource/MapChip.h"
#include "host/render/Bitmap.h"
#include "map/data/MapData.h"
#include "support/TempFolder.h"
#include "support/TestHost.h"

namespace Tavek::Testing {

/// A MapData on a headless host, with chips and models in flat colours from which to build small maps.
class MapWorld {
public:
    using Map = Common::Rom::Map;
    using MapChip = Common::Resource::MapChip;
    using MapObject = Common::Resource::MapObject;

    /// The terrain chips of a new map. Water is liquid and has two frames; brick is square and cannot be walked on.
    enum Terrain { GRASS, WATER, BRICK };
    /// Its stair chips.
    enum Stair { STEPS, SLOPE };

    static constexpr Color GRASS_TOP{0, 200, 0}, GRASS_SIDE{160, 80, 0}, GRASS_FOOT{120, 120, 120};
    static constexpr Color WATER_FIRST{0, 0, 240}, WATER_SECOND{0, 200, 240}, BRICK_FACE{200, 0, 0};
    static constexpr Color STAIR_TREAD{240, 240, 0}, STAIR_RISER{240, 120, 0}, STAIR_SIDE{120, 0, 120};
    static constexpr Color MODEL_PAINT{255, 0, 255}, SKY_PAINT{120, 180, 255};

    /// The third-person camera, in degrees.
    struct View {
        Vector3 target;
        float yaw = 0;
        float pitch = -48;
        float distance = 70;
        float fov = 3.5f;
    };

    /// The folder holds the models "ell" (unit blocks on the cells (0, 0), (1, 0), (2, 0) and (0, 1)), "sign" (a panel
    /// that shows only toward +z) and "sky". `addFiles` may write more before it is indexed.
    explicit MapWorld(const std::function<void(const TempFolder&)>& addFiles = {}, Host::Options options = {});

    /// Flat grass of height 1, in an even white light.
    Map& addMap(int width, int depth);
    /// `image` and `model` are names without folder and extension, and need not exist.
    MapChip& addChip(const std::string& image);
    MapObject& addObject(const std::string& model, std::initializer_list<Point> cells, int height = 1);
    MapObject& addEll() { return addObject("ell", {{0, 0}, {1, 0}, {2, 0}, {0, 1}}); }
    void addSky(Map& map);

    static Map::MapObjectRef& place(Map& map, const MapObject& object, int x, int z, int rotation = 0);
    static Map::StairRef& placeStair(Map& map, int x, int z, int state, int chip = STEPS);

    void load(Map& map) { data.setRomImpl(map).finish(); }
    /// Draws the map as the map scene does. To be called within a frame.
    void draw(const View& view);
    Host::Bitmap picture(const View& view);
    /// The pixel at which the last view shows a point of the map.
    Point pixelOf(Vector3 point);

    TempFolder files;
    TestHost host;
    Common::Catalog catalog;
    Engine::MapData data;
    MapChip &grass, &water, &brick, &steps, &slope;
};

} // namespace Tavek::Testing
