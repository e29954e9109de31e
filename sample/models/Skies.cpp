#include <algorithm>

#include "database/resource/MapBackground.h"
#include "sample/Artwork.h"
#include "sample/Assets.h"
#include "sample/art/Landscape.h"
#include "sample/models/ModelFiles.h"

namespace Tavek::Sample {

namespace {

/// Well beyond any camera's distance, and within its far plane.
constexpr double radius = 500;
constexpr int textureWidth = 512, textureHeight = 256, horizonRow = 224;
/// The texture goes this many times around, which makes it 45 degrees high.
constexpr int repeats = 4;
constexpr double degreesPerRow = 360.0 / repeats / textureWidth;

Solid globe() {
    std::vector<Vec2> profile;
    for (const double latitude : {-90, -45, -6, 0, 13, 26, 39, 65, 90})
        profile.push_back(Vec2{std::cos(radians(latitude)), std::sin(radians(latitude))} * radius);
    Solid solid = lathe(profile, 24);
    for (Solid::Vertex& vertex : solid.vertices) {
        const double row = horizonRow - std::asin(vertex.position.y / radius) / radians(degreesPerRow);
        vertex.uv = {vertex.uv.x * repeats, 1 - std::clamp(row, 2.0, textureHeight - 2.0) / textureHeight};
        vertex.normal = vertex.normal * -1;
    }
    for (Solid::Triangle& triangle : solid.triangles)
        std::swap(triangle[1], triangle[2]);
    return solid;
}

Model skyModel(const Daylight& light) {
    Canvas texture(textureWidth, textureHeight, Canvas::Edges::Smooth);
    paintSky(texture, light, horizonRow, 7);
    // The top row is stretched over the whole crown of the sky, so no star may touch it.
    texture.fill(rectangle(0, 0, textureWidth, 6), light.zenith);
    texture.fill(rectangle(0, horizonRow, textureWidth, textureHeight),
                 Paint::vertical(horizonRow, light.horizon, textureHeight - 6, light.sea));
    return Model().add(globe(), light.midway,
                       {.name = "heavens", .lit = false, .texture = texture, .scroll = {0.002, 0}});
}

constexpr std::pair<Asset, Daylight> skies[] = {
    {Skies::daySky, Hours::noon}, {Skies::duskSky, Hours::dusk}, {Skies::nightSky, Hours::midnight}};

} // namespace

void addSkies(Project& project) {
    for (const auto& sky : skies) {
        project.addResource<Resource::MapBackground>(sky.first);
        project.addFiles([&sky] { return modelFiles(skyModel(sky.second), sky.first.file()); });
    }
}

} // namespace Tavek::Sample
