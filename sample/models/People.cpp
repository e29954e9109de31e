/*
 * Builds a character from simple solids according to the options of a Person, then gives it the
 * character clips. The helpers run in an order that matters: the torso adds Body, which the arms
 * and the head name as their parent, and the face leaves Head as the current joint, so that hair
 * and hat follow the head. The helpers share no state but the model. Front is +z, and measures are
 * for a size of 1, since scaling comes last.
 */
#include "sample/models/Clips.h"
#include "sample/models/Figures.h"

namespace Tavek::Sample::Figures {

namespace {

using namespace Palette;
using enum Joint;

constexpr Vec3 leftHand{0.27, 0.38, 0.01};

void addLegs(Model& model, const Person& person) {
    model.limbs(LegL, LegR, Root, {0.09, 0.34, 0}, [&] {
        model.add(rod({0.09, 0.08, 0}, {0.09, 0.36, 0}, 0.065, 0.075),
                  person.dress == Person::Dress::Armour ? slate : coal);
        model.add(ball(0.085, 0.08, 0.12).at(0.09, 0.075, 0.03), wood);
    });
}

void addTorso(Model& model, const Person& person) {
    const bool robed = person.dress == Person::Dress::Robe;
    // A robe reaches lower and wider than the other dresses: its hem is at 0.12, near the feet,
    // where the others end at 0.27 and leave more of the legs in view.
    const double hem = robed ? 0.12 : 0.27, flare = robed ? 0.26 : 0.21;
    const auto flattened = [](const Solid& solid) { return solid.scaled(1, 1, 0.82); };
    model.joint(Body, Root, {0, 0.36, 0});
    model.add(flattened(lathe({{0, hem}, {flare, hem}, {0.165, 0.44}, {0.18, 0.6}, {0.1, 0.72}})), person.coat);
    model.add(flattened(cylinder(flare + 0.012, flare, 0.045).at(0, hem - 0.005, 0)), person.trim);
    model.add(flattened(cylinder(0.185, 0.178, 0.055).at(0, 0.41, 0)), robed ? person.trim : bark);
    model.add(ball(0.17, 0.055, 0.15).at(0, 0.68, 0), person.cape.value_or(person.trim));
    if (person.dress == Person::Dress::Apron)
        model.add(slab({{-0.13, 0}, {0.13, 0}, {0.09, 0.38}, {-0.09, 0.38}}, 0.04).turned(-7, 0, 0).at(0, 0.23, 0.18),
                  person.trim);
    else
        model.add(box(0.07, 0.065, 0.03).at(0, 0.44, 0.15), gold);
    // The outline's top edge lies at height 0, so the turn hinges the cape there before it is
    // moved to the shoulders.
    if (person.cape)
        model.add(
            slab({{-0.25, -0.52}, {0.25, -0.52}, {0.14, 0}, {-0.14, 0}}, 0.03).turned(16, 0, 0).at(0, 0.68, -0.13),
            *person.cape);
}

void addArms(Model& model, const Person& person) {
    model.limbs(ArmL, ArmR, Body, {0.18, 0.63, 0}, [&] {
        model.add(rod({0.17, 0.65, 0}, {0.255, 0.43, 0}, 0.06, person.dress == Person::Dress::Robe ? 0.085 : 0.06),
                  person.coat);
        model.add(ball(0.06).at(leftHand), person.skin);
        if (person.dress == Person::Dress::Armour)
            model.add(dome(0.11, 0.1).turned(0, 0, -25).at(0.2, 0.6, 0), person.trim);
    });
    // limbs has added both arms by now, which the hooks need as parents. HookR is left as the
    // current joint, so whatever adds parts next has to choose its own, as addFace does.
    model.joint(HookL, ArmL, leftHand).joint(HookR, ArmR, {-leftHand.x, leftHand.y, leftHand.z});
}

void addFace(Model& model, const Person& person) {
    // Sets a solid in front of the axis, swings it aside about the upright axis, then mirrors it.
    // At 24 degrees the eyes come to x = 0.262 * sin 24 = 0.107 and its mirror image -0.107, both
    // at z = 0.239.
    const auto onFace = [](const Solid& solid, double height, double degreesAside) {
        return solid.at(0, height, 0.262).turned(0, degreesAside, 0).paired();
    };
    model.joint(Head, Body, {0, 0.7, 0});
    model.add(ball(0.28, 0.26, 0.265).at(0, 0.95, 0) + ball(0.04, 0.055, 0.04).at(0.275, 0.92, 0).paired(),
              person.skin);
    model.addGlowing(onFace(ball(0.036, 0.06, 0.014), 0.925, 24), tone(person.eyes, -3.6));
    model.addGlowing(onFace(ball(0.014, 0.017, 0.02), 0.95, 22.5), white);
    if (person.bearded)
        model.add(ball(0.2, 0.14, 0.14).at(0, 0.74, 0.14) + ball(0.075, 0.03, 0.04).at(0.06, 0.835, 0.25).paired(),
                  person.hair);
    else
        model.add(ball(0.042, 0.022, 0.012).at(0, 0.845, 0.243).turned(0, 40, 0).paired(),
                  mixed(person.skin, red, 0.35));
}

Solid hairOf(Person::Hair style) {
    using enum Person::Hair;
    // Set back so that the face stays free: the cap's front ends at z = 0.235, behind the head's
    // 0.265.
    const Solid cap = ball(0.305, 0.275, 0.29).at(0, 1, -0.055);
    const Solid fringe = ball(0.15, 0.085, 0.1).turned(0, 20, -24).at(0.115, 1.1, 0.17).paired();
    switch (style) {
    case Short: return cap + ball(0.2, 0.08, 0.12).turned(0, 0, 10).at(0.02, 1.12, 0.15);
    case Long:
        return cap + fringe + ball(0.29, 0.35, 0.16).at(0, 0.78, -0.17) +
               ball(0.06, 0.2, 0.07).at(0.26, 0.84, 0.08).paired();
    case Bob:
        return cap + fringe + ball(0.33, 0.19, 0.24).at(0, 0.87, -0.09) +
               ball(0.07, 0.16, 0.1).at(0.26, 0.9, 0.08).paired();
    case Bun: return cap + fringe + ball(0.13).at(0, 1.3, -0.13);
    case Bald:
        return ball(0.305, 0.12, 0.24).at(0, 0.95, -0.08) +
               box(0.1, 0.035, 0.04).turned(0, 20, -12).at(0.11, 1.01, 0.24).paired();
    case Spiky: break;
    }
    // Spiky breaks out of the switch to here. The spike starts 0.18 from the origin, which hides
    // its base inside the cap, and ends at 0.44. It is tilted before it is repeated, so that the
    // seven copies spread outwards in a ring.
    const Solid spike = cylinder(0.12, 0, 0.26, 5).at(0, 0.18, 0);
    return cap + fringe +
           (spike.turned(52, 0, 0).repeatedAround(7) + spike.turned(-12, 0, 8)).turned(-18, 0, 0).at(0, 1, -0.03);
}

void addHat(Model& model, const Person& person) {
    using enum Person::Hat;
    // Hats are modelled around height 0, then tilted and set on the crown by the same steps, so
    // bands and crests added as separate parts still fit. The headband's tails and the ribbon skip
    // this, as they are placed on the head directly.
    const auto worn = [](const Solid& solid) { return solid.turned(-14, 0, 0).at(0, 1.13, -0.03); };
    switch (person.hatStyle) {
    case None: break;
    case Headband:
        model.add(worn(cylinder(0.325, 0.315, 0.055, 13).at(0, -0.11, 0)) +
                      rod({0, 0.98, -0.33}, {0.1, 0.76, -0.4}, 0.025, 0.04).paired(),
                  person.hat);
        break;
    case Pointed:
        model.add(worn(lathe({{0, 0}, {0.43, -0.01}, {0.24, 0.06}, {0.13, 0.3}, {0, 0.32}}, 12) +
                       rod({0, 0.25, 0.01}, {0.1, 0.5, -0.12}, 0.135, 0)),
                  person.hat);
        model.add(worn(cylinder(0.255, 0.215, 0.075, 12).at(0, 0.055, 0)), person.trim);
        break;
    case Helmet:
        model.add(worn(dome(0.33, 0.28).at(0, -0.08, 0)), person.coat);
        model.add(worn(cylinder(0.345, 0.335, 0.05, 12).at(0, -0.1, 0)), person.trim);
        model.add(worn(ball(0.05, 0.11, 0.19).at(0, 0.22, -0.04)), person.hat);
        break;
    case Cap:
        model.add(worn(ball(0.33, 0.13, 0.33).turned(0, 0, 8).at(0, 0.06, 0) + ball(0.045).at(0, 0.2, 0)), person.hat);
        break;
    case Straw:
        model.add(worn(lathe({{0, 0}, {0.46, -0.03}, {0.26, 0.05}, {0.21, 0.19}, {0, 0.22}}, 12)), person.hat);
        model.add(worn(cylinder(0.275, 0.255, 0.05, 12).at(0, 0.045, 0)), red);
        break;
    case Ribbon: model.add(rod({0, 1.26, -0.1}, {0.23, 1.32, -0.1}, 0.03, 0.11).paired(), person.hat); break;
    }
}

} // namespace

Model person(const Person& person) {
    Model model;
    addLegs(model, person);
    addTorso(model, person);
    addArms(model, person);
    addFace(model, person);
    model.add(hairOf(person.hairStyle), person.hair);
    addHat(model, person);
    return model.transform(Transform::scale({person.size, person.size, person.size})).animate(characterClips());
}

} // namespace Tavek::Sample::Figures
