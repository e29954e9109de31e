/*
 * Builds seven weapon models out of simple solids and hands them to the project as item resources.
 * A builder adds coloured solids to a Model around a grip at the origin, then turns the whole
 * about that point, so the grip stays in place. The table pairs an asset with its builder;
 * addWeapons registers the resource and leaves the geometry to a callback.
 */
#include "database/resource/Item.h"
#include "sample/Artwork.h"
#include "sample/Assets.h"
#include "sample/models/ModelFiles.h"

// Each is built upright with its grip on the origin, then tilted to suit a hand that hangs at the side.
namespace Tavek::Sample {

namespace {

using namespace Palette;

Model tilted(Model model, double degrees) {
    return model.transform(Transform::turn({degrees, 0, 0}));
}

Model blade(Color metal, double length) {
    Model model;
    // The length must exceed 0.23 for the profile to keep rising: 0.7 gives heights of 0.1, 0.57
    // and 0.7. Turning has to come before the squash along x, which then acts on the turned
    // square.
    model.add(
        lathe({{0.055, 0.1}, {0.065, length - 0.13}, {0, length}}, 4).turned(0, 45, 0).scaled(0.35, 1, 1).faceted(),
        metal);
    model.add(box(0.05, 0.045, 0.24).at(0, 0.085, 0) + ball(0.038).at(0, -0.1, 0), gold);
    return tilted(model.add(rod({0, -0.09, 0}, {0, 0.08, 0}, 0.024, 0.024), bark), 55);
}

Model axe() {
    Model model;
    model.add(rod({0, -0.16, 0}, {0, 0.66, 0}, 0.026, 0.026), wood).add(box(0.065, 0.14, 0.08).at(0, 0.5, 0), gold);
    const Solid bit = slab({{0, 0.46}, {0.18, 0.35}, {0.24, 0.5}, {0.18, 0.65}, {0, 0.54}}, 0.03);
    return tilted(model.add(bit.paired().turned(0, 90, 0), steel), 50);
}

Model staff() {
    Model model;
    model.add(rod({0, -0.32, 0}, {0, 0.66, 0}, 0.02, 0.03) +
                  rod({0, 0.64, 0}, {0.1, 0.78, 0}, 0.025, 0.008).repeatedAround(3),
              wood);
    return tilted(model.addGlowing(ball(0.075).at(0, 0.79, 0), sky), 35);
}

Model wand() {
    Model model;
    model.add(rod({0, -0.1, 0}, {0, 0.46, 0}, 0.02, 0.018), red);
    return tilted(model.add(ball(0.045).at(0.06, 0.38, 0).repeatedAround(4) + ball(0.055).at(0, 0.49, 0), gold), 45);
}

Model shield(const Solid& board, Color face, Color rim) {
    Model model;
    // The rim is the same board made wider but only 0.7 as thick, so it shows around the edge and
    // stays buried behind the face. This needs a board centred on z = 0.
    model.add(board.scaled(1.16, 1.14, 0.7), rim).add(board, face).add(ball(0.055).at(0, 0, 0.025), gold);
    return model.transform(Transform::turn({12, 35, 0}) * Transform::shift({0, 0.04, 0.09}));
}

Model roundShield() {
    // Lowering by half the 0.05 height centres the disc before the quarter turn points its axis
    // along z.
    return shield(cylinder(0.17, 0.17, 0.05, 12).at(0, -0.025, 0).turned(90, 0, 0), wood, slate);
}

Model kiteShield() {
    return shield(slab({{0, -0.24}, {0.14, -0.06}, {0.16, 0.16}, {0, 0.2}, {-0.16, 0.16}, {-0.14, -0.06}}, 0.05), blue,
                  steel);
}

constexpr std::pair<Asset, Model (*)()> weapons[] = {
    {Weapons::sword, [] { return blade(steel, 0.7); }},
    {Weapons::flameSword, [] { return blade(orange, 0.82); }},
    {Weapons::axe, axe},
    {Weapons::staff, staff},
    {Weapons::wand, wand},
    {Weapons::roundShield, roundShield},
    {Weapons::kiteShield, kiteShield},
};

} // namespace

void addWeapons(Project& project) {
    for (const auto& weapon : weapons) {
        project.addResource<Resource::Item>(weapon.first);
        // The captured reference is to an element of a static table, so it stays valid after this
        // function returns.
        project.addFiles([&weapon] { return modelFiles(weapon.second(), weapon.first.file()); });
    }
}

} // namespace Tavek::Sample
