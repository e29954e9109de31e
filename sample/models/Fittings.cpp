/*
 * Builds scenery out of simple solids, each function returning a finished model. Fixed pieces are
 * just added; a moving piece first gets the joint `Mover`, and whatever is added after that call
 * belongs to it, so the fixed parts have to come first. The clips then move only that joint,
 * around the pivot given with it. Solids that would share a surface are mostly set about 0.01
 * apart, so that one clearly lies in front.
 */
#include "sample/models/Clips.h"
#include "sample/models/Scenery.h"

namespace Tavek::Sample::Scenery {

namespace {

using namespace Palette;
using enum Joint;

/// A four-sided glass lamp of height 1, standing on the origin until `place` moves it.
void addLamp(Model& model, const Transform& place, Color frame) {
    // The bars run from 0.1 to 0.68, just where the glass starts and, being 0.58 high, ends. The
    // roof sits on 0.68, so these heights have to change together.
    const Solid bars = rod({0.2, 0.1, 0.2}, {0.26, 0.68, 0.26}, 0.035, 0.035).repeatedAround(4);
    // `place` comes after each solid's own shift, so the lamp is scaled and moved as a whole. The
    // parts land on whichever joint the model is on.
    model.addGlowing(cylinder(0.27, 0.35, 0.58, 4).at(0, 0.1, 0).transformed(place), yellow);
    model.add((cylinder(0.26, 0.36, 0.1, 4) + cylinder(0.5, 0.08, 0.26, 4).at(0, 0.68, 0) + bars)
                  .faceted()
                  .transformed(place),
              frame);
    model.add(ball(0.08).at(0, 0.98, 0).transformed(place), frame);
}

/// Turns slowly while it floats up and down.
Clip floating() {
    return {"wait", 120, Clip::End::Loop, [](Pose& pose, double t) {
                // Time runs from 0 to 1, so the clip ends on a full turn and loops without a jump.
                pose[Mover].turn.y = 360 * t;
                pose[Mover].shift.y = 0.06 * wave(2 * t);
            }};
}

Solid gem(double radius, double height) {
    // Centered on the origin, so `height` is half of the full height: 0.46 gives a gem 0.92 tall.
    return lathe({{0, -height}, {radius, 0}, {0, height}}, 6).faceted();
}

} // namespace

Model fence() {
    const Solid picket = slab({{-0.07, 0}, {0.07, 0}, {0.07, 0.55}, {0, 0.66}, {-0.07, 0.55}}, 0.05);
    return Model()
        .add(picket + picket.at(0.333, 0, 0).paired(), soil)
        .add(box(1, 0.07, 0.04).at(0, 0.2, -0.04) + box(1, 0.07, 0.04).at(0, 0.44, -0.04), wood);
}

Model lampPost() {
    Model model;
    model.add(lathe({{0.17, 0}, {0.13, 0.16}, {0.05, 0.3}, {0.04, 1.4}}, 6).faceted(), coal);
    // The scale applies first, then the shift: the lamp shrinks to half its size and its foot
    // lands at 1.38, slightly inside the post that ends at 1.4.
    addLamp(model, Transform::shift({0, 1.38, 0}) * Transform::scale({0.5, 0.5, 0.5}), coal);
    return model;
}

Model signpost() {
    Model model;
    model.add(block(0.1, 0.98, 0.08), bark).add(box(0.76, 0.44, 0.06).at(0, 0.68, 0.06), soil);
    // The board's front lies at 0.06 + 0.03 = 0.09, so these lines, 0.02 deep and centered there,
    // stand out by 0.01.
    return model.add(box(0.52, 0.04, 0.02).at(0, 0.76, 0.09) + box(0.38, 0.04, 0.02).at(-0.07, 0.63, 0.09), bark);
}

Model barrel() {
    Model model;
    model.add(lathe({{0.26, 0}, {0.33, 0.22}, {0.33, 0.52}, {0.26, 0.74}, {0.22, 0.74}, {0.22, 0.7}}).faceted(), wood);
    // Closes the barrel 0.04 below the rim, where the inner wall of the profile ends.
    model.add(cylinder(0.22, 0.22, 0.7), soil);
    // The hoops follow the slope of the wall: at height 0.16 the wall's radius is about 0.311 and
    // the hoop's 0.325, at 0.22 they are 0.33 and 0.342.
    return model.add(cylinder(0.325, 0.342, 0.06).at(0, 0.16, 0) + cylinder(0.342, 0.325, 0.06).at(0, 0.52, 0), coal);
}

Model crate() {
    // The uprights are 0.052 deep instead of 0.05, so that their faces do not lie in one plane
    // with the crossbars where they overlap at the corners.
    const Solid side = box(0.72, 0.09, 0.05).at(0, 0.315, 0) + box(0.72, 0.09, 0.05).at(0, -0.315, 0) +
                       box(0.09, 0.72, 0.052).at(0.315, 0, 0).paired() + box(0.85, 0.09, 0.04).turned(0, 0, 45);
    return Model().add(block(0.68, 0.7, 0.68), soil).add(side.at(0, 0.36, 0.34).repeatedAround(4), wood);
}

Model bridge() {
    Model model;
    // Planks 0.23 deep every 0.25 leave gaps of 0.02. The outer ones end at 0.49 either way, so
    // bridges set one unit apart keep the same gap.
    for (int plank = 0; plank < 4; ++plank)
        model.add(box(1, 0.08, 0.23).at(0, 0.96, -0.375 + 0.25 * plank), tone(wood, 0.3 + 0.5 * (plank % 2)));
    return model.add((block(0.09, 1.7, 0.09).at(0.47, -0.25, 0) + box(0.06, 0.06, 1).at(0.47, 1.36, 0) +
                      box(0.1, 0.1, 1).at(0.4, 0.87, 0))
                         .paired(),
                     bark);
}

Model boat() {
    Model model;
    // Turned by half of the 45 degrees between two of the eight sides. This has to come before the
    // scaling, or the long axis would turn away from the mast and sails, which are laid out along
    // x.
    model.add(lathe({{0.2, -0.15}, {0.4, 0.05}, {0.44, 0.24}, {0.38, 0.24}, {0.33, 0.04}, {0, 0.04}}, 8)
                  .faceted()
                  .turned(0, 22.5, 0)
                  .scaled(2, 1, 1),
              wood);
    model.add(block(0.06, 1.55, 0.06) + box(0.16, 0.04, 0.6).at(0.35, 0.18, 0).paired(), bark);
    model.add(slab({{0.05, 0.42}, {0.8, 0.42}, {0.05, 1.45}}, 0.02) +
                  slab({{-0.05, 0.42}, {-0.55, 0.42}, {-0.05, 1.25}}, 0.02),
              cream);
    return model.add(slab({{0, 1.42}, {-0.28, 1.5}, {0, 1.57}}, 0.02), red);
}

Model pillar() {
    Model model;
    // Fills the space between the two blocks, from 0.2 to 1.8.
    model.add(lathe({{0.36, 0.2}, {0.27, 0.34}, {0.25, 1.66}, {0.36, 1.8}}, 8).faceted(), stone);
    return model.add(block(0.8, 0.2, 0.8) + block(0.8, 0.2, 0.8).at(0, 1.8, 0), slate);
}

Model brazier() {
    Model model;
    model.add(lathe({{0.24, 0}, {0.08, 0.14}, {0.07, 0.5}, {0.3, 0.68}, {0.32, 0.78}, {0, 0.74}}, 8).faceted(), coal);
    const Solid tongue = lathe({{0.08, 0}, {0.14, 0.12}, {0.08, 0.28}, {0, 0.46}}, 6);
    // The pivot is at the foot of the flame, so stretching it leaves the foot in the bowl. The
    // small flames below are on the same joint and circle around the large one.
    model.joint(Mover, Root, {0, 0.74, 0}).addGlowing(tongue.scaled(1.1, 1.3, 1.1).at(0, 0.74, 0), orange);
    model.addGlowing(tongue.scaled(0.7, 0.7, 0.7).at(0.12, 0.74, 0).repeatedAround(4), yellow);
    return model.animate({{"wait", 40, Clip::End::Loop, [](Pose& pose, double t) {
                               pose[Mover].turn.y = 360 * t;
                               pose[Mover].scale.y = 1 + 0.12 * wave(3 * t) + 0.08 * wave(5 * t);
                           }}});
}

Model tombstone() {
    Model model;
    model.add(
        slab({{-0.26, 0}, {0.26, 0}, {0.26, 0.62}, {0.14, 0.78}, {-0.14, 0.78}, {-0.26, 0.62}}, 0.14).turned(0, 0, 4),
        stone);
    // The lines go through the stone, 0.16 against 0.14, and show on both sides. They are moved by
    // -0.03 to follow its lean: 4 degrees at height 0.48 come to about 0.033.
    return model.add(block(0.68, 0.1, 0.34) + box(0.3, 0.04, 0.16).at(-0.03, 0.54, 0) +
                         box(0.22, 0.04, 0.16).at(-0.03, 0.42, 0),
                     slate);
}

Model altar() {
    Model model;
    model.add(block(0.95, 0.14, 0.95) + block(0.85, 0.12, 0.85).at(0, 0.6, 0), slate)
        .add(block(0.62, 0.6, 0.62), stone);
    // The cloth reaches 0.73 while the slab ends at 0.72, and it is 0.87 deep against 0.85, so it
    // lies over the top and hangs down at front and back.
    return model.add(block(0.4, 0.42, 0.87).at(0, 0.31, 0), wine).addGlowing(gem(0.08, 0.11).at(0, 0.5, 0.42), gold);
}

Model chest() {
    const auto lid = [](double radius, double width) {
        // The outline is drawn across x and then turned, so that `radius` runs from front to back
        // and `width` from side to side.
        return slab({{-radius, 0},
                     {radius, 0},
                     {radius * 0.85, radius * 0.5},
                     {radius * 0.4, radius * 0.85},
                     {-radius * 0.4, radius * 0.85},
                     {-radius * 0.85, radius * 0.5}},
                    width)
            .turned(0, 90, 0)
            .at(0, 0.35, 0);
    };
    Model model;
    model.add(block(0.72, 0.34, 0.5), wine).add(block(0.62, 0.01, 0.4).at(0, 0.34, 0), ink);
    model.add(block(0.09, 0.345, 0.53).at(0.33, 0, 0).paired() + block(0.74, 0.06, 0.52), gold);
    // The hinge is the upper back edge of the body, which is 0.5 deep. The lid swings around it by
    // 105 degrees.
    model.joint(Mover, Root, {0, 0.35, -0.25})
        .add(lid(0.25, 0.72), red)
        .add(box(0.56, 0.012, 0.4).at(0, 0.35, 0), tone(wine, -1.5));
    // Still on `Mover`, so the bands and the lock rise with the lid.
    model.add(lid(0.27, 0.09).at(0.33, 0, 0).paired() + box(0.13, 0.16, 0.05).at(0, 0.34, 0.26), gold);
    return model.animate(
        twoStateClips("open", "opened", [](Pose& pose, double open) { pose[Mover].turn.x = -105 * open; }));
}

Model door() {
    Model model;
    model.add(block(0.12, 2, 0.36).at(0.45, 0, 0).paired() + block(1, 0.3, 0.38).at(0, 1.7, 0), stone);
    model.addGlowing(gem(0.08, 0.11).at(0, 1.85, 0.18).repeatedAround(2), red);
    // The pivot is at the lintel, so the bars shrink upwards. Fully open, their scale is 0.12 and
    // their tips rise from 0 to 1.7 - 1.7 * 0.12 = 1.496.
    model.joint(Mover, Root, {0, 1.7, 0});
    for (int bar = -2; bar <= 2; ++bar)
        model.add(lathe({{0, 0}, {0.035, 0.14}, {0.035, 1.7}}, 6).at(0.155 * bar, 0, 0), steel);
    // 0.8 wide, so the ends reach 0.01 into the posts, whose inner sides are at 0.39.
    for (const double height : {0.4, 0.9, 1.4})
        model.add(box(0.8, 0.08, 0.1).at(0, height, 0), gold);
    return model.animate(
        twoStateClips("open", "opened", [](Pose& pose, double open) { pose[Mover].scale.y = 1 - 0.88 * open; }));
}

Model lever() {
    Model model;
    model.add(slab({{-0.34, 0}, {0.34, 0}, {0.22, 0.34}, {-0.22, 0.34}}, 0.4), stone)
        .add(box(0.38, 0.02, 0.1).at(0, 0.34, 0), ink);
    // The pivot is inside the base, which is 0.34 high, so the rod seems to come out of the slot.
    // It swings from 35 to -35 degrees and stands upright halfway.
    model.joint(Mover, Root, {0, 0.22, 0})
        .add(rod({0, 0.22, 0}, {0, 0.82, 0}, 0.035, 0.035), gold)
        .add(ball(0.09).at(0, 0.86, 0), red);
    return model.animate(
        twoStateClips("pull", "pulled", [](Pose& pose, double pulled) { pose[Mover].turn.z = 35 - 70 * pulled; }));
}

Model saveCrystal() {
    Model model;
    model.add(lathe({{0.44, 0}, {0.44, 0.08}, {0.3, 0.12}, {0.26, 0.22}, {0, 0.22}}, 8).faceted(), steel);
    model.addGlowing(cylinder(0.19, 0.19, 0.23, 8), ice);
    // The pivot is the crystal's center, so it spins in place, while the small gems added next
    // circle around it.
    model.joint(Mover, Root, {0, 0.85, 0}).add(gem(0.24, 0.46).at(0, 0.85, 0), sky);
    return model.addGlowing(gem(0.045, 0.09).at(0.38, 0.8, 0).repeatedAround(3), ice).animate({floating()});
}

Model lantern() {
    Model model;
    // Has to come before `addLamp`, so that the whole lamp floats.
    model.joint(Mover, Root, {0, 0.5, 0});
    addLamp(model, Transform::shift({0, 0.2, 0}) * Transform::scale({0.7, 0.75, 0.7}), orange);
    return model.animate({floating()});
}

} // namespace Tavek::Sample::Scenery
