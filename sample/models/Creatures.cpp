/*
 * Models the cat and the monsters from balls, rods, spikes and turned profiles. A creature's
 * function makes joints, adds the parts that move with the joint last named, and ends by attaching
 * characterClips, often with a Manner of its own. Paired parts and limbs are described on the
 * left, at positive x, and mirrored to the right. The joints are the ones that the shared clips
 * write to; a creature may leave some out, and motions then show only on those it has.
 */
#include "sample/models/Clips.h"
#include "sample/models/Figures.h"

namespace Tavek::Sample::Figures {

namespace {

using namespace Palette;
using enum Joint;

Solid spike(Vec3 from, Vec3 to, double radius) {
    return rod(from, to, radius, 0);
}

/// A pair of eyes with a glint; the left one is at `place`.
void addEyes(Model& model, Vec3 place, double size, Color color) {
    // Radii and offsets grow with size. At 0.075 the glint lies 0.03 up and 0.027 forwards, close
    // to the surface of an eye that reaches 0.0375 forwards.
    model.addGlowing(ball(size * 0.7, size, size * 0.5).at(place).paired(), color);
    model.addGlowing(ball(size * 0.28).at(place + Vec3{-0.15, 0.4, 0.36} * size).paired(), white);
}

/// Narrowed eyes that slant towards the nose.
void addGlare(Model& model, Vec3 place, double size, Color color) {
    // The positive turn about z lifts the outer end of the left eye, and mirroring does the same
    // on the right.
    model.addGlowing(ball(size, size * 0.55, size * 0.6).turned(0, 25, 22).at(place).paired(), color);
    model.addGlowing(ball(size * 0.25, size * 0.5, size * 0.3).at(place + Vec3{0, 0, size * 0.5}).paired(), ink);
}

/// A left wing: skin stretched between fingers that fan out from a wrist.
void addWing(Model& model, Vec3 shoulder, double span, Color skin, Color bone) {
    const Vec2 wrist{0.42, 0.45};
    // Points run along the wing's edge from the tip to the shoulder, in units of the span. Those
    // with an even index end a finger and the odd ones are the notches between, so keep them
    // alternating when adding points.
    const std::vector<Vec2> edge{{1, 0.3},    {0.78, 0.14}, {0.78, -0.14}, {0.54, -0.04},
                                 {0.4, -0.3}, {0.24, -0.1}, {0, -0.16},    {0, 0.05}};
    Solid membrane, fingers = rod({}, {wrist.x, wrist.y, 0}, 0.045, 0.035);
    // Each neighbouring pair makes a triangle with the wrist, seven in all. Fingers go to points
    // 0, 2 and 4; point 6 has x 0, lies at the body and gets none.
    for (size_t i = 0; i + 1 < edge.size(); ++i) {
        membrane = membrane + slab({wrist, edge[i], edge[i + 1]}, 0.015);
        if (i % 2 == 0 && edge[i].x > 0)
            fingers = fingers + rod({wrist.x, wrist.y, 0}, {edge[i].x, edge[i].y, 0}, 0.032, 0.012);
    }
    // Scaling comes before the shift, so the shoulder is given in the model's own units. It also
    // affects thickness: a span of 1.6 makes the 0.015 skin 0.024 thick.
    model.add(membrane.scaled(span, span, span).turned(0, 14, 0).at(shoulder), skin);
    model.add(fingers.scaled(span, span, span).turned(0, 14, 0).at(shoulder), bone);
}

/// The body that the cat and the wolf share, with the head's joint current.
Model fourLegged(Color fur, Color paleFur) {
    Model model;
    model.joint(Body, Root, {0, 0.45, 0});
    model.add(ball(0.2, 0.2, 0.42).at(0, 0.46, -0.06), fur).add(ball(0.21, 0.23, 0.2).at(0, 0.48, 0.22), paleFur);
    const auto leg = [&](double z) {
        model.add(rod({0.13, 0.05, z}, {0.12, 0.46, z}, 0.05, 0.095), fur);
        model.add(ball(0.068, 0.05, 0.09).at(0.13, 0.05, z + 0.03), paleFur);
    };
    // The front legs use the arm joints, so the shared clips move them. In a walk each swings
    // against the hind leg on its side, which makes diagonal legs move together. They hang from
    // Body and follow its lean, whereas the hind legs hang from Root.
    model.limbs(ArmL, ArmR, Body, {0.12, 0.42, 0.2}, [&] { leg(0.2); });
    model.limbs(LegL, LegR, Root, {0.12, 0.42, -0.3}, [&] { leg(-0.3); });
    model.joint(Tail, Body, {0, 0.52, -0.42}).add(ball(0.085, 0.085, 0.26).turned(42, 0, 0).at(0, 0.66, -0.6), fur);
    model.add(ball(0.065, 0.065, 0.11).turned(42, 0, 0).at(0, 0.8, -0.76), paleFur);
    return model.joint(Head, Body, {0, 0.6, 0.3});
}

} // namespace

Model cat() {
    Model model = fourLegged(orange, cream);
    model.add(ball(0.31, 0.26, 0.26).at(0, 0.78, 0.38) + spike({0.17, 0.92, 0.36}, {0.25, 1.18, 0.36}, 0.12).paired(),
              orange);
    model.add(ball(0.13, 0.08, 0.08).at(0, 0.69, 0.6), cream).add(ball(0.04).at(0, 0.73, 0.67), pink);
    model.addGlowing(ball(0.04, 0.065, 0.03).at(0.14, 0.8, 0.61).paired(), ink);
    return model.transform(Transform::scale({0.6, 0.55, 0.55})).animate(characterClips());
}

Model wolf() {
    Model model = fourLegged(slate, steel);
    model.add(ball(0.21, 0.19, 0.2).at(0, 0.72, 0.42) + spike({0.11, 0.83, 0.38}, {0.17, 1.08, 0.35}, 0.085).paired(),
              slate);
    model.add(spike({0.12, 0.66, 0.4}, {0.33, 0.58, 0.32}, 0.1).paired() +
                  rod({0, 0.69, 0.52}, {0, 0.66, 0.78}, 0.105, 0.06) + rod({0, 0.6, 0.5}, {0, 0.52, 0.72}, 0.07, 0.04),
              steel);
    model.add(ball(0.05, 0.03, 0.1).at(0, 0.585, 0.64), red).add(ball(0.045).at(0, 0.69, 0.79), ink);
    model.add(spike({0.045, 0.62, 0.73}, {0.045, 0.54, 0.74}, 0.02).paired(), white);
    addGlare(model, {0.1, 0.78, 0.575}, 0.052, yellow);
    // The head is still the current joint here. Without this switch the bristles along the back
    // would nod with it. Their tips get lower towards the tail, from 0.82 to about 0.73.
    model.on(Body);
    for (const double z : {0.18, 0.04, -0.1})
        model.add(spike({0, 0.58, z}, {0, 0.76 + z / 3, z - 0.16}, 0.1), coal);
    return model.transform(Transform::scale({1.15, 1.15, 1.1})).animate(characterClips());
}

Model slime() {
    Model model;
    // The pivot is on the ground, so the slime squashes against the floor. It has no joints for
    // limbs or head, so only root and body motions show, and the face moves with the body.
    model.joint(Body, Root, {});
    model.add(lathe({{0, 0}, {0.42, 0}, {0.48, 0.08}, {0.46, 0.24}, {0.38, 0.42}, {0.22, 0.56}, {0, 0.61}}, 14) +
                  ball(0.13, 0.07, 0.13).at(0.42, 0.05, 0.2) + ball(0.1, 0.06, 0.1).at(-0.46, 0.04, 0.1),
              teal);
    model.addGlowing(ball(0.07, 0.035, 0.03).turned(-35, -30, 30).at(-0.2, 0.48, 0.23), ice);
    model.add(rod({0, 0.58, 0}, {0.02, 0.74, 0}, 0.018, 0.014) +
                  ball(0.11, 0.025, 0.06).turned(30, 0, 25).at(0.1, 0.77, 0).paired(),
              grass);
    addEyes(model, {0.15, 0.3, 0.395}, 0.075, ink);
    model.addGlowing(ball(0.055, 0.035, 0.03).at(0, 0.18, 0.455), wine);
    return model.animate(characterClips({.squash = 0.14}));
}

Model bat() {
    Model model;
    model.joint(Body, Root, {0, 0.8, 0});
    model.add(ball(0.24, 0.25, 0.22).at(0, 0.8, 0) + spike({0.12, 0.95, 0}, {0.21, 1.27, 0}, 0.1).paired(), plum);
    model.add(spike({0.13, 0.99, 0.05}, {0.195, 1.2, 0.03}, 0.06).paired() + ball(0.04, 0.028, 0.03).at(0, 0.8, 0.22),
              pink);
    model.add(spike({0.08, 0.6, 0}, {0.1, 0.46, 0.03}, 0.045).paired(), coal);
    model.addGlowing(ball(0.1, 0.03, 0.04).at(0, 0.725, 0.185), ink);
    model.addGlowing(spike({0.055, 0.735, 0.215}, {0.055, 0.64, 0.215}, 0.024).paired(), white);
    addGlare(model, {0.1, 0.87, 0.18}, 0.062, yellow);
    // The shoulder given to addWing equals the joint's pivot, so the wing stays attached as it
    // beats.
    model.limbs(WingL, WingR, Body, {0.18, 0.8, -0.03}, [&] {
        addWing(model, {0.18, 0.8, -0.03}, 0.62, violet, plum);
    });
    return model.animate(characterClips({.hover = 0.06, .wingBeat = 32}));
}

Model toadstool() {
    Model model;
    model.limbs(LegL, LegR, Root, {0.13, 0.2, 0},
                [&] { model.add(ball(0.11, 0.08, 0.15).at(0.14, 0.07, 0.05), wood); });
    model.joint(Body, Root, {0, 0.1, 0})
        .add(lathe({{0, 0.08}, {0.22, 0.1}, {0.28, 0.26}, {0.25, 0.5}, {0.19, 0.72}}, 12), cream);
    addGlare(model, {0.11, 0.44, 0.225}, 0.06, gold);
    model.addGlowing(ball(0.07, 0.04, 0.03).at(0, 0.29, 0.262), wine);
    model.limbs(ArmL, ArmR, Body, {0.24, 0.4, 0},
                [&] { model.add(ball(0.06, 0.13, 0.06).turned(0, 0, 45).at(0.32, 0.33, 0.03), cream); });
    // The cap leans back by 12 degrees. Dome, underside and spots all go through this function and
    // so stay together.
    const auto onStalk = [](const Solid& solid) { return solid.turned(-12, 0, 0).at(0, 0.64, 0); };
    // Spots are laid on a sphere of radius 0.49 and then fitted to the cap: 0.49 times 1.06 is
    // 0.52 against its radius of 0.53, and times 0.84 is 0.41 against its height of 0.42. Their
    // own depth makes them stand out. A change to the dome's size needs new factors here.
    const auto spots = [](double degreesUp, double size, int count) {
        return ball(size, size, 0.04)
            .at(0, 0, 0.49)
            .turned(-degreesUp, 0, 0)
            .repeatedAround(count)
            .scaled(1.06, 0.84, 1.06);
    };
    model.joint(Head, Body, {0, 0.62, 0}).add(onStalk(dome(0.53, 0.42)), red);
    // The underside is lowered by its own height, so that its wide top meets the rim of the cap.
    model.add(onStalk(cylinder(0.2, 0.5, 0.06, 12).at(0, -0.06, 0)), sand);
    model.add(onStalk(spots(22, 0.1, 6) + spots(58, 0.085, 3).turned(0, 35, 0)), cream);
    return model.animate(characterClips({.squash = 0.06}));
}

Model ghost() {
    Model model;
    model.joint(Body, Root, {0, 0.7, 0});
    model.add(lathe({{0, 0.45}, {0.38, 0.42}, {0.33, 0.7}, {0.33, 0.98}, {0.27, 1.16}, {0.15, 1.27}, {0, 1.3}}, 14) +
                  spike({0, 0.48, 0.26}, {0, 0.22, 0.34}, 0.13).repeatedAround(7),
              ice);
    model.addGlowing(ball(0.075, 0.1, 0.04).turned(0, 22, -14).at(0.13, 1, 0.285).paired() +
                         ball(0.1, 0.085, 0.04).at(0, 0.8, 0.3),
                     night);
    model.addGlowing(ball(0.028).at(0.125, 0.99, 0.32).paired(), sky);
    model.add(ball(0.055, 0.08, 0.025).turned(-20, 0, 0).at(0, 0.73, 0.35), pink);
    model.limbs(ArmL, ArmR, Body, {0.3, 0.85, 0},
                [&] { model.add(ball(0.08, 0.18, 0.08).turned(-35, 0, 55).at(0.42, 0.8, 0.12), ice); });
    // The Tail joint carries the two flames. As live swings it by 18 degrees about y, with the
    // pivot on the body's middle line, they circle to and fro around the ghost.
    model.joint(Tail, Body, {0, 1, 0});
    for (const Vec3 place : {Vec3{0.58, 1.15, 0}, Vec3{-0.6, 1.02, 0.05}})
        model.addGlowing((ball(0.075) + cylinder(0.066, 0, 0.2).at(0, 0.03, 0)).at(place), violet);
    return model.animate(characterClips({.squash = 0.04, .hover = 0.08}));
}

Model skeleton() {
    Model model;
    model.limbs(LegL, LegR, Root, {0.09, 0.45, 0}, [&] {
        model.add(rod({0.11, 0.04, 0}, {0.09, 0.45, 0}, 0.03, 0.035) + ball(0.05).at(0.1, 0.24, 0.01) +
                      ball(0.06, 0.04, 0.11).at(0.11, 0.04, 0.04),
                  cream);
    });
    model.joint(Body, Root, {0, 0.45, 0}).add(cylinder(0.19, 0.14, 0.15, 7).at(0, 0.36, 0).faceted(), wine);
    model.add(rod({0, 0.48, 0}, {0, 0.92, 0}, 0.035, 0.035), cream);
    for (int rib = 0; rib < 3; ++rib)
        model.add(ball(0.13 + 0.03 * rib, 0.03, 0.11).at(0, 0.62 + 0.09 * rib, 0.01), cream);
    model.limbs(ArmL, ArmR, Body, {0.2, 0.8, 0}, [&] {
        model.add(rod({0.2, 0.8, 0}, {0.31, 0.52, 0.06}, 0.03, 0.028) + ball(0.055).at(0.31, 0.5, 0.07), cream);
        model.add(dome(0.09, 0.08).turned(0, 0, -25).at(0.2, 0.79, 0), slate);
    });
    // The sword is drawn upright with its grip near the origin, then tilted and moved to the right
    // hand, which mirrors the left one at x 0.31.
    const auto held = [](const Solid& solid) { return solid.turned(30, 0, 22).at(-0.31, 0.5, 0.07); };
    // Sword and shield are added to one arm's joint after limbs has finished, so neither is
    // mirrored to the other side.
    model.on(ArmR).add(held(slab({{-0.04, 0.08}, {0.04, 0.08}, {0.06, 0.55}, {0, 0.7}, {-0.05, 0.55}}, 0.025)), stone);
    model.add(held(box(0.2, 0.04, 0.05).at(0, 0.08, 0)), wood);
    model.on(ArmL)
        .add(dome(0.19, 0.06).turned(90, 20, 0).at(0.33, 0.54, 0.13), wood)
        .add(ball(0.055).at(0.35, 0.54, 0.19), stone);
    model.joint(Head, Body, {0, 0.9, 0})
        .add(ball(0.235, 0.21, 0.22).at(0, 1.14, 0) + box(0.22, 0.13, 0.18).at(0, 0.95, 0.08), cream);
    model.addGlowing(ball(0.065, 0.07, 0.04).turned(0, 22, 0).at(0.095, 1.11, 0.18).paired() +
                         ball(0.02, 0.03, 0.02).at(0, 1.035, 0.195) +
                         box(0.014, 0.06, 0.01).at(0.03, 0.94, 0.171).paired() +
                         box(0.2, 0.012, 0.01).at(0, 0.94, 0.171),
                     ink);
    model.addGlowing(ball(0.024).at(0.095, 1.11, 0.215).paired(), red);
    model.add(dome(0.25, 0.2).turned(-14, 0, 0).at(0, 1.19, -0.01), slate);
    model.add(spike({0.19, 1.27, 0}, {0.36, 1.46, 0}, 0.055).paired(), sand);
    return model.animate(characterClips());
}

Model golem() {
    Model model;
    model.limbs(LegL, LegR, Root, {0.22, 0.5, 0},
                [&] { model.add(lump(0.24, 1).at(0.26, 0.2, 0.03) + lump(0.18, 2).at(0.22, 0.46, 0), slate); });
    model.joint(Body, Root, {0, 0.55, 0})
        .add(lump(0.52, 3).scaled(1, 0.95, 0.8).at(0, 1.02, 0) + lump(0.3, 4).at(0, 0.64, 0), stone);
    model.addGlowing(lump(0.12, 5).at(0, 1.02, 0.38), sky);
    model.limbs(ArmL, ArmR, Body, {0.52, 1.25, 0}, [&] {
        model.add(lump(0.27, 6).at(0.58, 1.28, 0) + lump(0.28, 7).at(0.74, 0.55, 0.12), stone);
        model.add(lump(0.19, 8).at(0.7, 0.92, 0.03), slate)
            .add(lump(0.22, 9).scaled(1, 0.5, 1).at(0.58, 1.47, 0), leaf);
    });
    model.joint(Head, Body, {0, 1.4, 0.1}).add(box(0.38, 0.32, 0.34).at(0, 1.55, 0.14), stone);
    model.add(box(0.44, 0.09, 0.4).at(0, 1.68, 0.15), slate)
        .add(lump(0.19, 10).scaled(1, 0.5, 1).at(0.04, 1.75, 0.1), leaf);
    model.addGlowing(box(0.09, 0.055, 0.02).at(0.09, 1.57, 0.315).paired(), sky);
    // Half of Manner's default swell, so the rock barely moves as it breathes.
    return model.animate(characterClips({.squash = 0.01}));
}

Model dragon() {
    Model model;
    const auto claws = [](Vec3 place, double size) {
        // A middle claw and a mirrored pair turned 20 degrees outwards make three. For size 0.17
        // the outer ones stand 0.12 to each side.
        const Solid claw = spike({}, Vec3{0, -0.4, 1} * size, size * 0.35);
        return (claw + claw.turned(0, 20, 0).at(size * 0.7, 0, -0.02).paired()).at(place);
    };
    model.limbs(LegL, LegR, Root, {0.4, 0.6, 0}, [&] {
        model.add(ball(0.28, 0.38, 0.36).at(0.46, 0.46, 0) + ball(0.22, 0.12, 0.32).at(0.52, 0.11, 0.18), red);
        model.add(claws({0.52, 0.1, 0.44}, 0.17), cream);
    });
    model.joint(Body, Root, {0, 0.6, 0});
    model.add(ball(0.56, 0.68, 0.52).at(0, 0.92, 0) + rod({0, 1.25, 0.02}, {0, 1.95, 0.24}, 0.36, 0.22), red);
    for (int plate = 0; plate < 6; ++plate) {
        // The belly is widest at plates 1 and 2, where girth is 0.99, and narrows to 0.54 at plate
        // 5, whose radius across is then 0.21 rather than 0.38.
        const double girth = 1 - 0.06 * (plate - 1.5) * (plate - 1.5) / 1.6;
        model.add(ball(0.38 * girth, 0.16, 0.3 * girth).at(0, 0.55 + 0.2 * plate, 0.26), plate % 2 ? gold : yellow);
        model.add(
            spike({0, 0.7 + 0.24 * plate, -0.48 + 0.1 * plate}, {0, 0.9 + 0.24 * plate, -0.84 + 0.11 * plate}, 0.11),
            gold);
    }
    model.limbs(ArmL, ArmR, Body, {0.42, 1.25, 0.1}, [&] {
        model.add(rod({0.4, 1.28, 0.1}, {0.64, 1.02, 0.3}, 0.15, 0.11) +
                      rod({0.64, 1.02, 0.26}, {0.54, 1.08, 0.58}, 0.11, 0.1),
                  red);
        model.add(claws({0.54, 1.08, 0.58}, 0.13), cream);
    });
    model.limbs(WingL, WingR, Body, {0.3, 1.45, -0.3}, [&] { addWing(model, {0.3, 1.55, -0.3}, 1.6, orange, wine); });
    model.joint(Tail, Body, {0, 0.5, -0.35});
    // The ball has the radius that both rods have where they meet, 0.18, and so fills the bend
    // between them.
    model.add(rod({0, 0.5, -0.3}, {0.4, 0.22, -0.95}, 0.3, 0.18) + ball(0.18).at(0.4, 0.22, -0.95) +
                  rod({0.4, 0.22, -0.95}, {1.15, 0.42, -0.95}, 0.18, 0.06),
              red);
    model.add(spike({1.12, 0.41, -0.95}, {1.45, 0.58, -0.95}, 0.15), gold);
    // The pivot lies just inside the upper end of the neck, so the head stays joined to it when it
    // nods.
    model.joint(Head, Body, {0, 1.9, 0.22});
    model.add(ball(0.33, 0.28, 0.34).at(0, 2.12, 0.32) + ball(0.22, 0.13, 0.32).at(0, 2.06, 0.66), red);
    model.add(ball(0.18, 0.07, 0.3).turned(24, 0, 0).at(0, 1.83, 0.58), gold)
        .addGlowing(ball(0.15, 0.1, 0.2).at(0, 1.92, 0.56), wine);
    // The horn on the nose lies on the middle line and is kept outside the paired group, or it
    // would be doubled.
    model.add((spike({0.18, 2.3, 0.25}, {0.4, 2.8, -0.02}, 0.1) + spike({0.13, 1.99, 0.84}, {0.13, 1.85, 0.86}, 0.035) +
               spike({0.17, 1.99, 0.7}, {0.17, 1.88, 0.71}, 0.03))
                      .paired() +
                  spike({0, 2.15, 0.8}, {0, 2.32, 0.86}, 0.055),
              cream);
    model.add((spike({0.26, 2.08, 0.25}, {0.58, 2.16, 0.05}, 0.11) +
               box(0.2, 0.05, 0.14).turned(0, 25, 24).at(0.17, 2.3, 0.53))
                  .paired(),
              wine);
    addGlare(model, {0.18, 2.22, 0.56}, 0.085, yellow);
    return model.animate(characterClips({.wingBeat = 12}));
}

Model crab() {
    Model model;
    model.limbs(LegL, LegR, Root, {0.3, 0.25, 0}, [&] {
        // The legs fan out: z is multiplied by 1.5 at the knee and by 1.8 at the foot, so the
        // front one goes from 0.1 to 0.18 and the rear one from -0.2 to -0.36. All three on a side
        // share one joint and swing together.
        for (const double z : {0.1, -0.06, -0.2})
            model.add(rod({0.28, 0.26, z}, {0.52, 0.26, z * 1.5}, 0.045, 0.04) +
                          spike({0.51, 0.29, z * 1.5}, {0.62, 0, z * 1.8}, 0.045),
                      red);
    });
    model.joint(Body, Root, {0, 0.25, 0}).add(ball(0.42, 0.22, 0.32).at(0, 0.35, 0), orange);
    model.add(ball(0.36, 0.15, 0.3).at(0, 0.26, 0.03), cream)
        .add(rod({0.12, 0.48, 0.18}, {0.15, 0.66, 0.2}, 0.03, 0.03).paired(), orange);
    model.add(ball(0.085).at(0.15, 0.7, 0.2).paired(), white);
    addEyes(model, {0.145, 0.7, 0.265}, 0.05, ink);
    // The claws use the arm joints, so the shared attack and guard motions raise them. Two spikes
    // from the ball form the pincer, the outer one longer.
    model.limbs(ArmL, ArmR, Body, {0.34, 0.38, 0.1}, [&] {
        model.add(rod({0.32, 0.36, 0.1}, {0.54, 0.52, 0.24}, 0.055, 0.05), orange);
        model.add(ball(0.15, 0.14, 0.11).at(0.57, 0.6, 0.27) + spike({0.63, 0.64, 0.27}, {0.58, 0.96, 0.3}, 0.1) +
                      spike({0.5, 0.64, 0.27}, {0.42, 0.86, 0.3}, 0.065),
                  red);
    });
    return model.animate(characterClips({.squash = 0.04}));
}

} // namespace Tavek::Sample::Figures
