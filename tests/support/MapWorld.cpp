/*
 * Writes flat-coloured tiles and models into a temporary game folder, registers matching records
 * in a catalog, and draws small maps made from them. The constructor fills the folder before the
 * host starts on it, then sets the global catalog and the renderer. A test adds a map, places
 * things on it, loads it and asks for a picture. Since the colours are flat and known, a pixel
 * tells which surface shows there, and `pixelOf` finds the pixel for a map point under the camera
 * last drawn.
 */
#include "support/MapWorld.h"

#include <fmt/format.h>

#include "database/resource/MapBackground.h"
#include "host/scene/Camera.h"
#include "map/data/scenery/SkyDrawer.h"
#include "platform/gfx/HostUtil.h"
#include "platform/gfx/Render.h"
#include "support/ByteBuilder.h"
#include "support/Pictures.h"

namespace Tavek::Testing {

using SharpQorGfx::Render;
using SharpQorMath::Matrix4;

namespace {

/// Triangles in one colour, written as a binary glTF file.
class FlatModel {
public:
    /// It faces along u x v.
    FlatModel& quad(Vector3 corner, Vector3 u, Vector3 v) {
        // Two triangles share the diagonal from `corner` to `corner + u + v`, and both turn the
        // same way, which makes the face look along u x v. Each quad adds 6 points of 12 bytes.
        for (const Vector3 point : {corner, corner + u, corner + u + v, corner, corner + u + v, corner + v})
            positions.f32(point.x).f32(point.y).f32(point.z);
        return *this;
    }

    /// A negative side turns it inside out.
    FlatModel& cube(Vector3 centre, float side) {
        const Vector3 axes[] = {{side, 0, 0}, {0, side, 0}, {0, 0, side}};
        for (int i = 0; i < 3; ++i) {
            // For i = 0, u is y and v is z, so u x v points to +x for the face on that side; the
            // opposite face swaps them to look the other way. A negative side moves each face
            // across the centre but leaves u x v unchanged, as both factors change sign, so the
            // faces look inward.
            const Vector3 u = axes[(i + 1) % 3], v = axes[(i + 2) % 3];
            quad(centre + (axes[i] - u - v) / 2, u, v).quad(centre - (axes[i] + u + v) / 2, v, u);
        }
        return *this;
    }

    Bytes file(Color color) const {
        std::string json = fmt::format(
            R"({{"asset":{{"version":"2.0"}},"scene":0,"scenes":[{{"nodes":[0]}}],"nodes":[{{"name":"shape","mesh":0}}],
            "meshes":[{{"primitives":[{{"attributes":{{"POSITION":0}},"material":0}}]}}],
            "materials":[{{"name":"paint","pbrMetallicRoughness":{{"baseColorFactor":[{2},{3},{4},1]}}}}],
            "accessors":[{{"bufferView":0,"componentType":5126,"type":"VEC3","count":{1}}}],
            "bufferViews":[{{"buffer":0,"byteLength":{0}}}],"buffers":[{{"byteLength":{0}}}]}})",
            positions.bytes.size(), positions.bytes.size() / 12, color.r / 255.0, color.g / 255.0, color.b / 255.0);
        // A chunk's length must be a multiple of 4, and JSON is padded with spaces: 401 bytes get
        // 3 more. The outer % 4 keeps a fitting length from gaining 4.
        json.append((4 - json.size() % 4) % 4, ' ');
        ByteBuilder chunks;
        chunks.i32(std::ssize(json)).raw(asBytes("JSON" + json));
        // The chunk type is four bytes, so a zero follows "BIN". Points of 12 bytes need no
        // padding.
        chunks.i32(std::ssize(positions.bytes)).raw(asBytes("BIN")).u8(0).raw(positions.bytes);
        return ByteBuilder().raw(asBytes("glTF")).i32(2).i32(12 + std::ssize(chunks.bytes)).raw(chunks.bytes).bytes;
    }

private:
    ByteBuilder positions;
};

void writeChips(const TempFolder& folder) {
    // Frames lie side by side and tiles below one another, so water is 96 x 48 pixels and grass 48
    // x 144.
    const auto write = [&](const char* name, int frames, std::initializer_list<Color> tiles) {
        folder.write(fmt::format("res/mapchip/{}.png", name), Host::encodePng(blocks(frames, tiles, 48)));
    };
    write("grass", 1, {MapWorld::GRASS_TOP, MapWorld::GRASS_SIDE, MapWorld::GRASS_FOOT});
    write("water", 2, {MapWorld::WATER_FIRST, MapWorld::WATER_SECOND});
    write("brick", 1, {MapWorld::BRICK_FACE});
    write("steps", 1, {MapWorld::STAIR_TREAD, MapWorld::STAIR_RISER, MapWorld::STAIR_SIDE});
    write("slope", 1, {MapWorld::STAIR_TREAD, MapWorld::STAIR_SIDE});
}

void writeModels(const TempFolder& folder) {
    FlatModel ell;
    for (const Point cell : {Point{0, 0}, {1, 0}, {2, 0}, {0, 1}})
        ell.cube({cell.x, 0.5f, cell.y}, 1);
    folder.write("res/model/ell.glb", ell.file(MapWorld::MODEL_PAINT));
    folder.write("res/model/sign.glb",
                 FlatModel().quad({-0.5f, 0, 0}, {1, 0, 0}, {0, 1, 0}).file(MapWorld::MODEL_PAINT));
    folder.write("res/model/sky.glb", FlatModel().cube({}, -200).file(MapWorld::SKY_PAINT));
}

// Runs while `host` is being initialised, so the class must declare `files` before `host`. Any
// game folder already set in `options` is replaced.
Host::Options withFiles(Host::Options options, const TempFolder& folder,
                        const std::function<void(const TempFolder&)>& addFiles) {
    writeChips(folder);
    writeModels(folder);
    if (addFiles)
        addFiles(folder);
    options.gameFolder = folder.path();
    return options;
}

template <class Record>
Record& addResource(Common::Catalog& catalog, const std::string& name, std::string_view folder,
                    std::string_view extension) {
    Record& record = *catalog.addItem(std::make_unique<Record>());
    record.name = name;
    record.path = fmt::format("{}res/{}/{}{}", Common::Catalog::sResourceDir, folder, name, extension);
    return record;
}

} // namespace

MapWorld::MapWorld(const std::function<void(const TempFolder&)>& addFiles, Host::Options options)
    : host(withFiles(std::move(options), files, addFiles)),
      grass(addChip("grass")),
      water(addChip("water")),
      brick(addChip("brick")),
      steps(addChip("steps")),
      slope(addChip("slope")) {
    // The catalog is reached through a global, so a newer world takes the place of an older one.
    Common::Catalog::sInstance = &catalog;
    Render::InitializeRender();
    HostUtil::Initialize();

    water.liquid = true;
    brick.squareShape = true;
    brick.walkable = false;
    steps.stair = slope.slope = true;
    steps.type = slope.type = Common::Resource::ChipType::STAIR_OR_SLOPE;
}

MapWorld::Map& MapWorld::addMap(int width, int depth) {
    Map& map = *catalog.addItem(std::make_unique<Map>());
    map.setSize(width, depth);
    map.addChip(GRASS, grass.guId);
    map.addChip(WATER, water.guId);
    map.addChip(BRICK, brick.guId);
    map.addStairChip(STEPS, steps.guId);
    map.addStairChip(SLOPE, slope.guId);
    // Without directional light, a face's colour does not depend on the way it faces.
    map.dirLightColor = Colors::Black;
    map.ambLightColor = Colors::White;
    return map;
}

MapWorld::MapChip& MapWorld::addChip(const std::string& image) {
    return addResource<MapChip>(catalog, image, "mapchip", ".png");
}

MapWorld::MapObject& MapWorld::addObject(const std::string& model, std::initializer_list<Point> cells, int height) {
    auto& object = addResource<MapObject>(catalog, model, "model", ".glb");
    // Cell (0, 0) lies in the middle of the collision map, so cells may be negative. The heights
    // must be in before updateMinMax runs.
    for (const Point cell : cells)
        object.collisionMap[{cell.x + object.heightMapHalfSize, cell.y + object.heightMapHalfSize}].height = height;
    object.updateMinMax();
    return object;
}

void MapWorld::addSky(Map& map) {
    map.bgType = Map::BgType::MODEL;
    map.skyModel = addResource<Common::Resource::MapBackground>(catalog, "sky", "model", ".glb").guId;
}

MapWorld::Map::MapObjectRef& MapWorld::place(Map& map, const MapObject& object, int x, int z, int rotation) {
    map.addMapObject(std::make_shared<Map::MapObjectRef>(Map::MapObjectRef{{x, z}, rotation, object.guId}));
    return *map.mapobjects.back();
}

// The record takes the chip before the state, the reverse of the parameters here.
MapWorld::Map::StairRef& MapWorld::placeStair(Map& map, int x, int z, int state, int chip) {
    map.addStair(std::make_shared<Map::StairRef>(Map::StairRef{{x, z}, chip, state}));
    return *map.stairs.back();
}

void MapWorld::draw(const View& view) {
    // In the default view the eye is 70 from the target: about 52 vertically (70 sin 48°) and 47
    // horizontally (70 cos 48°).
    const Vector4 arm =
        Matrix4::rotateY(toRadians(view.yaw)) * Matrix4::rotateX(toRadians(view.pitch)) * Vector3(0, 0, view.distance);
    // The render's y points down.
    const Vector3 target(view.target.x, -view.target.y, view.target.z);
    const Vector3 eye = target + Vector3(-arm.x, arm.y, arm.z);
    const auto perspective = [&](float nearZ, float farZ) {
        return Matrix4::perspectiveFOV(toRadians(view.fov), Engine::MapData::getAspect(), nearZ, farZ);
    };

    data.setShadowCenter(target);
    // The sky takes the target with its y as given, unlike the shadow centre. Its far plane stays
    // at 1000, while the map's follows the distance.
    if (Engine::SkyDrawer* sky = data.GetSkyDrawer()) {
        sky->setPlayerOffset(view.target);
        sky->setProj(perspective(1, 1000));
    }
    Render& render = *Render::getDefaultRender();
    // Distance 70 puts the planes at 20 and 210. Distance 30 would give -20 and 90, which the
    // limits turn into 1 and 100.
    render.setViewMatrix(perspective(std::max(view.distance - 50, 1.0f), std::max(view.distance * 3, 100.0f)),
                         Matrix4::inverse(Matrix4::lookat(eye, target, {0, 1, 0})));
    data.afterViewPositionFixProc(render);
    render.addDrawable(data);
}

Host::Bitmap MapWorld::picture(const View& view) {
    return host.picture([&] { draw(view); });
}

Point MapWorld::pixelOf(Vector3 point) {
    const Vector3 fromBottom = Render::mainCamera()->worldToScreenPoint(HostUtil::mapToHost(point));
    // The camera counts y from the bottom, pictures from the top: 150 from the bottom of a picture
    // 600 high is row 450.
    return truncated({fromBottom.x, static_cast<float>(host.engine.options().height) - fromBottom.y});
}

} // namespace Tavek::Testing
