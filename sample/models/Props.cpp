/*
 * Registers the objects that stand on maps, together with their model files, from a single table.
 * addProps walks the table, sets the flags of each resource, fills its collision map through
 * setFootprint and hands over the model's construction as a function. The flags come from the
 * table row and not from the built model, so a row has to be kept in step with its builder.
 */
#include "database/resource/MapObject.h"
#include "sample/Artwork.h"
#include "sample/Assets.h"
#include "sample/models/ModelFiles.h"
#include "sample/models/Scenery.h"

namespace Tavek::Sample {

namespace {

enum class Trait { None, Animated, Foothold, Passage };

struct Prop {
    Asset asset;
    Model (*build)();
    /// In cells; height 0 blocks nothing.
    int height = 1, width = 1, depth = 1;
    Trait trait = Trait::None;
};

constexpr Prop props[] = {
    {Props::cottage, Scenery::cottage, 3, 3, 3},
    {Props::blueCottage, Scenery::blueCottage, 3, 3, 3},
    {Props::shop, Scenery::shop, 3, 3, 3},
    {Props::inn, Scenery::inn, 4, 5, 3},
    {Props::lighthouse, Scenery::lighthouse, 6, 3, 3},
    {Props::litLighthouse, Scenery::litLighthouse, 6, 3, 3, Trait::Animated},
    {Props::windmill, Scenery::windmill, 4, 3, 3, Trait::Animated},
    {Props::crypt, Scenery::crypt, 3, 3, 3},
    {Props::gateway, Scenery::gateway, 3, 3, 1, Trait::Passage},
    {Props::stall, Scenery::stall, 2, 3, 1},
    {Props::fountain, Scenery::fountain, 1, 3, 3, Trait::Animated},
    {Props::well, Scenery::well, 2},
    {Props::oak, Scenery::oak, 3},
    {Props::blossomTree, Scenery::blossomTree, 3},
    {Props::pineTree, Scenery::pineTree, 3},
    {Props::deadTree, Scenery::deadTree, 2},
    {Props::bush, Scenery::bush},
    {Props::flowers, Scenery::flowers, 0},
    {Props::reeds, Scenery::reeds, 0},
    {Props::boulder, Scenery::boulder},
    {Props::fence, Scenery::fence},
    {Props::lampPost, Scenery::lampPost, 2},
    {Props::signpost, Scenery::signpost},
    {Props::barrel, Scenery::barrel},
    {Props::crate, Scenery::crate},
    {Props::bridge, Scenery::bridge, 1, 1, 1, Trait::Foothold},
    {Props::boat, Scenery::boat},
    {Props::pillar, Scenery::pillar, 2},
    {Props::brazier, Scenery::brazier, 1, 1, 1, Trait::Animated},
    {Props::tombstone, Scenery::tombstone},
    {Props::altar, Scenery::altar},
};

void setFootprint(Resource::MapObject& object, const Prop& prop) {
    const int centre = object.heightMapHalfSize;
    // The range is symmetric about the centre and halves are cut off: width 3 covers -1 to 1,
    // width 5 covers -2 to 2. Sizes should be odd, since 2 would cover -1 to 1 as well.
    for (int x = -prop.width / 2; x <= prop.width / 2; ++x)
        for (int z = -prop.depth / 2; z <= prop.depth / 2; ++z)
            object.collisionMap[{centre + x, centre + z}] = {prop.height, prop.trait == Trait::Passage && x == 0};
    object.updateMinMax();
}

} // namespace

void addProps(Project& project) {
    for (const Prop& prop : props) {
        auto& object = project.addResource<Resource::MapObject>(prop.asset);
        object.isAnimated = prop.trait == Trait::Animated;
        object.isFoothold = prop.trait == Trait::Foothold;
        // Flowers and reeds, of height 0, keep the collision map they were created with.
        if (prop.height > 0)
            setFootprint(object, prop);
        // The captured reference stays valid after this loop, because it refers to an element of
        // the static table.
        project.addFiles([&prop] { return modelFiles(prop.build(), prop.asset.file()); });
    }
}

} // namespace Tavek::Sample
