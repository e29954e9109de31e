/*
 * Puts plants and a boulder together from lathed, lumpy and rod-shaped solids, each model without
 * clips. The two leafy trees differ just in the colour handed to leafyTree, while flowers and
 * reeds share scattered for their places. Variation comes from noise and lump seeds, many of them
 * keyed by loop counters, and tone shifts a base colour to set neighbouring parts apart.
 */
#include "sample/models/Scenery.h"

namespace Tavek::Sample::Scenery {

namespace {

using namespace Palette;

Solid trunk(double height) {
    // There is no underside, as the profile starts away from the axis; the last point closes the
    // top. The height has to be above 0.22.
    return lathe({{0.28, 0}, {0.16, 0.22}, {0.12, height}, {0, height}}, 6).faceted();
}

Model leafyTree(Color leaves) {
    Model model;
    model.add(trunk(1.3), mixed(bark, wood, 0.4));
    for (int i = 0; i < 5; ++i)
        model.add(lump(0.46, i).at(0, 1.28 + 0.2 * noise(i), 0.44).turned(0, 72 * i + 20, 0),
                  tone(leaves, noise(i, 1) - 0.8));
    return model.add(lump(0.62, 6).at(0, 1.75, 0), leaves).add(lump(0.38, 7).at(-0.18, 2.12, 0.14), tone(leaves, 0.6));
}

/// One of several places scattered over a cell.
Vec3 scattered(int index, int count) {
    return Transform::turn({0, 360.0 * index / count, 0}).point({0, 0, 0.14 + 0.24 * noise(index, count)});
}

} // namespace

Model oak() {
    return leafyTree(leaf);
}

Model blossomTree() {
    return leafyTree(pink);
}

Model pineTree() {
    Model model;
    model.add(trunk(0.7), bark);
    // Each tier starts 0.46 above the last but is taller than that, so the cones overlap: the
    // first spans 0.5 to 1.45 and the second starts at 0.96. 25 degrees is about half of one of
    // the seven sides, which staggers the facets.
    for (int tier = 0; tier < 4; ++tier)
        model.add(cylinder(0.78 - 0.15 * tier, 0, 0.95 - 0.06 * tier, 7)
                      .faceted()
                      .turned(0, 25 * tier, 0)
                      .at(0, 0.5 + 0.46 * tier, 0),
                  tone(pine, 0.3 * tier - 0.3));
    return model;
}

Model deadTree() {
    Solid branches = trunk(0.9) + rod({0, 0.85, 0}, {0.14, 2, 0}, 0.12, 0);
    for (int i = 0; i < 4; ++i) {
        // Forks lie on the upright axis, so turning a branch leaves its fork in place on the
        // trunk.
        const Vec3 fork{0, 0.65 + 0.2 * i, 0}, elbow = fork + Vec3{0.42 - 0.05 * i, 0.22, 0};
        branches = branches + (rod(fork, elbow, 0.075, 0.05) + rod(elbow, elbow + Vec3{0.1, 0.45, 0}, 0.05, 0) +
                               rod(elbow, elbow + Vec3{0.3, 0.06, 0.1}, 0.04, 0))
                                  .turned(0, 160 * i, 0);
    }
    return Model().add(branches, mixed(bark, slate, 0.45));
}

Model bush() {
    Model model;
    model.add(lump(0.36, 1).at(0, 0.32, 0), leaf)
        .add(lump(0.25, 2).at(0.24, 0.2, 0).repeatedAround(3), tone(leaf, -0.6));
    for (int berry = 0; berry < 7; ++berry)
        model.add(ball(0.04).at(0, 0, 0.34).turned(-15 - 40 * noise(berry), 52 * berry, 0).at(0, 0.32, 0), red);
    return model;
}

Model flowers() {
    constexpr Color petals[] = {white, pink, yellow, red, sky};
    Model model;
    for (int i = 0; i < 5; ++i) {
        const Vec3 foot = scattered(i, 5), head = foot + Vec3{0, 0.2 + 0.12 * noise(i, 3), 0};
        model.add(rod(foot, head, 0.015, 0.012) + rod({}, {0.1, 0.12, 0}, 0.035, 0).paired().at(foot), leaf);
        model.add(box(0.07, 0.02, 0.07).turned(0, 45, 0).at(0, 0, 0.055).repeatedAround(5).turned(25, 0, 0).at(head),
                  petals[i]);
        model.add(ball(0.03).at(head), gold);
    }
    return model;
}

Model reeds() {
    Model model;
    for (int i = 0; i < 9; ++i) {
        // The tip is 1.3 times as far out as the foot, so the reed leans outwards; its lower end
        // is sunk 0.1 into the ground.
        const Vec3 foot = scattered(i, 9), tip = foot * 1.3 + Vec3{0, 0.5 + 0.35 * noise(i, 4), 0};
        model.add(rod(foot - Vec3{0, 0.1, 0}, tip, 0.03, 0.008), i % 2 ? pine : leaf);
        if (i % 2 == 0)
            model.add(ball(0.035, 0.1, 0.035).at(tip), wood);
    }
    return model;
}

Model boulder() {
    Model model;
    model.add(lump(0.43, 4).scaled(1, 0.9, 1).at(0, 0.26, 0), stone).add(lump(0.19, 2).at(0.3, 0.1, 0.26), slate);
    return model.add(lump(0.24, 5).scaled(1, 0.45, 1).at(-0.08, 0.57, 0.03), leaf);
}

} // namespace Tavek::Sample::Scenery
