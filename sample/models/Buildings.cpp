/*
 * Builds village scenery out of simple coloured solids. House, tower and roof helpers add their
 * parts to a Model, and the public functions choose sizes and colours or add what sets one
 * building apart. Fronts face +z and the ground is at y 0, so parts are placed by those two rules.
 * Where something moves, a joint is made first, the moving parts are added after it, and a looping
 * clip turns that joint.
 */
#include "sample/models/Scenery.h"

namespace Tavek::Sample::Scenery {

namespace {

using namespace Palette;

constexpr double houseDepth = 2.6, front = houseDepth / 2, storeyHeight = 1.6;

/// A roof with its ridge along x, in rows of tiles, and the gables under it.
void addRoof(Model& model, double width, double depth, double base, double rise, Color tiles, Color gable) {
    constexpr int rows = 5;
    // Slope is the length from ridge to wall, and the extra 0.25 lets the tiles hang over. A house
    // with depth 2.6 and rise 1.15 has a slope of 1.74, so its five rows are each 0.40 deep.
    const double half = depth / 2, slope = std::hypot(half, rise), rowDepth = (slope + 0.25) / rows;
    const double pitch = std::atan2(rise, half) / radians(1), eaves = width + 0.4;
    // Rounding down keeps a tile at least 0.42 wide: eaves of 3.1 give 7 columns of 0.44. Eaves
    // under 0.42 would get no tiles.
    const int columns = int(eaves / 0.42);
    model.add(slab({{-half, 0}, {half, 0}, {0, rise}}, width).turned(0, 90, 0).at(0, base, 0), gable);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Each tile is tipped a little, laid out from the ridge along z, and only then turned
            // down by the pitch. That turn has to follow the shift, since it swings the whole row
            // about the ridge. The extra 0.05 of depth makes the rows overlap.
            const Solid tile = box(eaves / columns, 0.08, rowDepth + 0.05)
                                   .turned(-9, 0, 0)
                                   .at(eaves * ((column + 0.5) / columns - 0.5), 0.06, rowDepth * (row + 0.5))
                                   .turned(pitch, 0, 0);
            model.add(tile.repeatedAround(2).at(0, base + rise, 0),
                      tone(tiles, noise(row, column) * 0.9 - 1.2 - row % 2 * 0.35));
        }
    }
    model.add(box(eaves + 0.06, 0.16, 0.16).turned(45, 0, 0).at(0, base + rise + 0.06, 0), tone(tiles, -2.2));
}

/// A window in a wall that faces +z through the origin, moved into place by `place`.
void addWindow(Model& model, const Transform& place, Color shutters) {
    model.addGlowing(box(0.38, 0.44, 0.06).transformed(place), yellow);
    // Depth decides what shows: the backing board is 0.04 deep, the pane 0.06 and the bars 0.09.
    // The pane hides the board except at its rim, and the bars stand out in front.
    model.add(
        (box(0.04, 0.46, 0.09) + box(0.4, 0.04, 0.09) + box(0.46, 0.52, 0.04) + box(0.54, 0.06, 0.18).at(0, -0.27, 0))
            .transformed(place),
        bark);
    model.add(box(0.12, 0.5, 0.07).at(0.29, 0, 0).paired().transformed(place), shutters);
}

// An arch with a flat top and cut corners, standing on y 0. For width 0.8 and height 1.3 the sides
// rise to 1.02, then slope in to 0.2 either side of the middle. The height must exceed 0.35 of the
// width, or the sides would have no length.
Solid arch(double width, double height, double thickness) {
    const double half = width / 2;
    return slab({{-half, 0},
                 {half, 0},
                 {half, height - half * 0.7},
                 {half * 0.5, height},
                 {-half * 0.5, height},
                 {-half, height - half * 0.7}},
                thickness);
}

void addDoor(Model& model, double z) {
    model.add(arch(0.8, 1.3, 0.12).at(0, 0, z), bark).add(arch(0.64, 1.21, 0.16).at(0, 0, z), wood);
    model.add(block(0.02, 1.18, 0.17).at(0.11, 0, z).paired(), bark).add(ball(0.045).at(0.22, 0.6, z + 0.1), gold);
    model.add(block(0.95, 0.07, 0.34).at(0, 0, z + 0.02), stone);
}

/// A half-timbered house, `cells` wide and three deep.
Model house(int cells, int storeys, Color tiles, Color shutters) {
    const double width = cells - 0.3, height = 0.35 + storeys * 1.25;
    Model model;
    model.add(block(width, height, houseDepth), cream).add(block(width + 0.1, 0.32, houseDepth + 0.1), stone);
    const Solid post = block(0.14, height, 0.14).at(width / 2 - 0.04, 0, front - 0.04);
    model.add(post.paired().repeatedAround(2), bark);
    for (int storey = 0; storey < storeys; ++storey) {
        const double sill = 0.92 + storey * 1.2;
        model.add(block(width + 0.06, 0.1, houseDepth + 0.06).at(0, storeyHeight - 0.12 + storey * 1.25, 0), bark);
        // Cell 0 stays free for the door, and on the inn's upper floor for its sign. Three cells
        // give windows at -0.87 and 0.87, and five add -1.74 and 1.74. Use an odd count: four
        // would also run from -2 to 2 and push shutters past the corners.
        for (int cell = -cells / 2; cell <= cells / 2; ++cell)
            if (cell != 0)
                addWindow(model, Transform::shift({cell * 0.87, sill, front}), shutters);
        // The shift applies first and moves the window out along z, then the turn swings it to its
        // wall. The back wall is as far out as the front, and the side walls are at half the
        // width.
        for (const double side : {90, 180, 270})
            addWindow(model,
                      Transform::turn({0, side, 0}) * Transform::shift({0, sill, side == 180 ? front : width / 2}),
                      shutters);
    }
    addDoor(model, front);
    addRoof(model, width, houseDepth, height, 1.15, tiles, cream);
    // The shaft starts under the tiles so that its foot is hidden: at z -0.45 the roof is about
    // 0.75 above the wall, and the shaft begins at 0.4. Its top, at 1.55, clears the ridge at
    // 1.15.
    const Vec3 chimney{width / 2 - 0.55, height + 0.4, -0.45};
    return model.add(block(0.36, 1.15, 0.36).at(chimney), stone)
        .add(block(0.46, 0.12, 0.46).at(chimney + Vec3{0, 1.15, 0}), slate);
}

void addAwning(Model& model, double width, double depth, Vec3 place, Color color) {
    constexpr int stripes = 9;
    for (int stripe = 0; stripe < stripes; ++stripe) {
        const Solid cloth =
            box(width / stripes, 0.04, depth) + box(width / stripes, 0.14, 0.03).at(0, -0.06, depth / 2);
        model.add(cloth.turned(20, 0, 0).at(place + Vec3{width * ((stripe + 0.5) / stripes - 0.5), 0, 0}),
                  stripe % 2 ? cream : color);
    }
}

/// A hanging board, with an emblem that is centred on the origin.
void addShopSign(Model& model, Vec3 place, const Solid& emblem) {
    // The navy field is 0.08 deep, so an emblem must be deeper than that to show. Both callers use
    // 0.1.
    model.add(box(0.72, 0.56, 0.06).at(place), bark).add(box(0.62, 0.46, 0.08).at(place), navy);
    model.addGlowing(emblem.at(place), yellow);
}

Model tower(bool lit) {
    constexpr int bands = 5;
    constexpr double bandHeight = 0.8, gallery = 0.4 + bands * bandHeight;
    Model model;
    model.add(cylinder(1.42, 1.3, 0.4, 12).faceted(), stone);
    // Each band starts at the radius where the one below ends: 1.2 to 1.11, then 1.11 to 1.02. The
    // last ends at 0.75, where the gallery floor begins.
    for (int band = 0; band < bands; ++band)
        model.add(cylinder(1.2 - band * 0.09, 1.11 - band * 0.09, bandHeight, 14).at(0, 0.4 + band * bandHeight, 0),
                  band % 2 ? red : cream);
    model.add(arch(0.9, 1.4, 0.5).at(0, 0, 1.1), stone);
    addDoor(model, 1.32);
    model.add(arch(0.24, 0.42, 0.2).at(0, 2.2, 0.9) + arch(0.22, 0.38, 0.2).at(0, 3.8, 0.72), navy);
    model.add((cylinder(0.75, 1.1, 0.2, 12) +
               (block(0.05, 0.4, 0.05) + box(0.56, 0.05, 0.05).at(0, 0.4, 0)).at(0, 0.2, 1.02).repeatedAround(12) +
               block(0.07, 0.95, 0.07).at(0, 0.2, 0.58).repeatedAround(6).turned(0, 30, 0))
                  .at(0, gallery, 0),
              coal);
    model.add(cylinder(0.82, 0, 0.7, 12).faceted().at(0, gallery + 1.1, 0), red)
        .add(ball(0.11).at(0, gallery + 1.84, 0), gold);
    const Solid lamp = cylinder(0.56, 0.56, 0.9, 6).at(0, gallery + 0.2, 0);
    return lit ? model.addGlowing(lamp, yellow) : model.add(lamp, navy);
}

/// A clip that turns the moving joint once around an axis.
Clip spin(int frames, Vec3 axis) {
    // At t 1 the turn is 360 degrees, the same attitude as at 0, so the loop closes without a
    // jump.
    return {"wait", frames, Clip::End::Loop,
            [axis](Pose& pose, double t) { pose[Joint::Mover].turn = axis * (360 * t); }};
}

Material runningWater() {
    Canvas texture(32, 32);
    texture.fill(mixed(water, sky, 0.4));
    // A streak that passes the last row carries on at row 0, for example 30, 31, 0, 1, 2, so the
    // texture meets itself when it scrolls along that axis.
    for (int streak = 0; streak < 26; ++streak)
        for (int step = 0; step < 5; ++step)
            texture.dot(int(noise(streak, 1) * 32), (int(noise(streak, 2) * 32) + step) % 32, streak % 3 ? sky : ice);
    return {.name = "stream", .texture = texture, .scroll = {0, 0.6}};
}

Solid basin(double radius, double height) {
    return lathe({{radius, 0}, {radius, height}, {radius - 0.14, height}, {radius - 0.14, 0}}, 10).faceted();
}

} // namespace

Model cottage() {
    return house(3, 1, red, pine);
}

Model blueCottage() {
    return house(3, 1, blue, orange);
}

Model shop() {
    Model model = house(3, 1, teal, red);
    addAwning(model, 2.7, 0.5, {0, 1.46, front + 0.34}, orange);
    // The cylinder stands on its base, so it is lowered by half its height to centre it before it
    // is turned to face forwards.
    addShopSign(model, {0, 2.05, front + 0.24}, cylinder(0.17, 0.17, 0.1).at(0, -0.05, 0).turned(90, 0, 0));
    return model;
}

Model inn() {
    Model model = house(5, 2, orange, navy);
    const Solid bed = box(0.44, 0.09, 0.1).at(0, -0.04, 0) + box(0.05, 0.3, 0.1).at(-0.22, 0, 0) +
                      box(0.05, 0.2, 0.1).at(0.22, -0.05, 0) + box(0.12, 0.06, 0.1).at(-0.11, 0.05, 0);
    addShopSign(model, {0, 2.08, front + 0.04}, bed);
    return model;
}

Model lighthouse() {
    return tower(false);
}

Model litLighthouse() {
    Model model = tower(true);
    // The pivot is the middle of the lamp: the gallery at 4.4, plus 0.2, plus half of 0.9. The
    // beams are added after this call and sweep with the joint, while the tower stays still.
    model.joint(Joint::Mover, Joint::Root, {0, 5.05, 0});
    for (const double height : {-0.3, 0.0, 0.3})
        model.addGlowing(
            rod({0.85, 5.05 + height / 3, 0}, {height == 0 ? 2.4 : 1.9, 5.05 + height, 0}, 0.06, 0).paired(), yellow);
    return model.animate({spin(180, {0, 1, 0})});
}

Model windmill() {
    constexpr Vec3 hub{0, 3.05, 1.3};
    Model model;
    model.add(cylinder(1.4, 1.3, 0.5, 8).faceted(), stone)
        .add(cylinder(1.28, 0.9, 2.5, 8).faceted().at(0, 0.5, 0), cream);
    model.add(cylinder(1.15, 0, 1.1, 8).faceted().at(0, 2.95, 0), wood)
        .add(rod(hub - Vec3{0, 0, 0.8}, hub + Vec3{0, 0, 0.12}, 0.13, 0.13), bark);
    addDoor(model, 1.24);
    // The joint sits on the hub, or the sails would swing around some other point. Each sail is
    // built upright at the origin and turned there before it is moved to the hub.
    model.joint(Joint::Mover, Joint::Root, hub);
    for (const double angle : {30, 120, 210, 300}) {
        model.add(block(0.07, 1.65, 0.07).turned(0, 0, angle).at(hub), bark);
        model.add(block(0.44, 1.2, 0.03).at(0.25, 0.42, 0).turned(0, 0, angle).at(hub), white);
    }
    return model.animate({spin(240, {0, 0, -1})});
}

Model crypt() {
    Model model;
    addRoof(model, 2.5, 2.6, 2.22, 0.8, slate, stone);
    // Only the roof is in the model yet, so this turn brings a gable to the front without moving
    // the walls and door that follow.
    model.transform(Transform::turn({0, 90, 0}));
    model.add(block(2.95, 0.18, 2.95), slate)
        .add(block(2.5, 2, 2.3).at(0, 0, -0.15), stone)
        .add(block(2.85, 0.22, 2.85).at(0, 2, 0), slate);

    model.add(cylinder(0.19, 0.16, 1.85, 8).faceted().at(1.05, 0.18, 1.2).paired(), steel);
    model.add(arch(1.25, 1.75, 0.14).at(0, 0, 1), slate).addGlowing(arch(0.95, 1.6, 0.18).at(0, 0, 1), ink);
    model.addGlowing(lump(0.15, 2).at(0, 2.52, 1.26), violet);
    return model.add(
        lump(0.36, 3).scaled(1, 0.6, 1).at(-1.2, 0.25, 0.7) + lump(0.4, 5).scaled(1, 0.4, 1).at(1.05, 2.6, 0.9), pine);
}

Model gateway() {
    Model model;
    model.add(block(0.55, 0.5, 0.55).at(1, 0, 0).paired(), stone);
    model.add(block(0.26, 2.3, 0.26).at(1, 0, 0).paired() +
                  box(0.7, 0.1, 0.12).turned(0, 0, -40).at(0.68, 2.02, 0).paired(),
              bark);
    addRoof(model, 2.5, 0.7, 2.3, 0.4, red, wood);
    return model;
}

Model stall() {
    Model model;
    model.add(block(2.5, 0.55, 0.7), wood).add(block(2.66, 0.07, 0.84).at(0, 0.55, 0), soil);
    // The front posts are 0.25 shorter because the awning tilts by 20 degrees, which drops it
    // about 0.24 over the 0.66 between front and back.
    model.add(block(0.09, 1.75, 0.09).at(1.25, 0, -0.3).paired() + block(0.09, 1.5, 0.09).at(1.25, 0, 0.36).paired(),
              bark);
    addAwning(model, 2.8, 0.95, {0, 1.65, 0}, red);
    for (const auto& [x, fruit] : {std::pair{-0.8, red}, {0.0, gold}, {0.8, lime}}) {
        model.add(cylinder(0.22, 0.3, 0.12).at(x, 0.62, 0.05), bark);
        model.add((ball(0.1).at(0.14, 0, 0).repeatedAround(4) + ball(0.1).at(0, 0.11, 0)).at(x, 0.78, 0.05), fruit);
    }
    return model;
}

Model fountain() {
    Model model;
    model.add(basin(1.4, 0.4), steel).add(cylinder(1.48, 1.48, 0.1).faceted(), stone);
    model.add(lathe({{0.36, 0}, {0.16, 0.55}, {0.16, 0.85}, {0.62, 1.05}, {0.62, 1.12}, {0, 1.12}}).faceted(), steel);
    // The pool's radius of 1.28 reaches 0.02 into the basin wall, whose inner radius is 1.26, so
    // no gap shows at the edge.
    const Solid pool = lathe({{1.28, 0.28}, {0.9, 0.28}, {0, 0.28}});
    const Solid jet = lathe({{0.55, 1.13}, {0.3, 1.16}, {0.1, 1.3}, {0.07, 1.55}, {0.15, 1.66}, {0, 1.74}});
    const Solid spill =
        rod({0, 0.28, 0.84}, {0, 0.8, 0.78}, 0.07, 0.06) + rod({0, 0.78, 0.79}, {0, 1.13, 0.58}, 0.06, 0.05);
    return model.add(pool + jet + spill.repeatedAround(5), water, runningWater());
}

Model well() {
    Model model;
    model.add(basin(0.46, 0.45), stone).add(cylinder(0.35, 0.35, 0.25), navy);
    model.add(block(0.07, 1.2, 0.07).at(0.38, 0, 0).paired() + rod({-0.46, 0.92, 0}, {0.46, 0.92, 0}, 0.04, 0.04),
              bark);
    model.add(cylinder(0.08, 0.11, 0.16).at(0, 0.6, 0) + block(0.02, 0.18, 0.02).at(0, 0.75, 0), wood);
    return model.add(slab({{-0.42, 0}, {0.42, 0}, {0, 0.34}}, 1).turned(0, 90, 0).at(0, 1.15, 0), tone(red, -0.8));
}

} // namespace Tavek::Sample::Scenery
