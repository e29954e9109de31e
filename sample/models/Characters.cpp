/*
 * Turns tables of figures into the game's character resources and their files. Three tables pair
 * asset names with functions that build a model, and addCharacters walks them in turn: sprite
 * sheets, 3D models, and for each monster both a model and a picture. Resources are entered in the
 * project directly, while drawing and building are passed along as functions. Some of those
 * functions refer to table entries, which works because the tables last as long as the program.
 */
#include "database/resource/Character.h"
#include "database/resource/Monster.h"
#include "sample/Artwork.h"
#include "sample/Assets.h"
#include "sample/models/Figures.h"
#include "sample/models/ModelFiles.h"
#include "sample/models/Portrayal.h"
#include "sample/models/Scenery.h"

namespace Tavek::Sample {

namespace {

using Build = Model (*)();
using Sheet = Resource::Character2DAnimSet;

// The person is a template argument so that each one gets a plain function without captured state,
// which is what Build can point to and the constexpr tables can hold.
template <const Person& person>
Model human() {
    return Figures::person(person);
}

struct ModelEntry {
    Asset asset;
    Build build;
    ClipStorage storage = ClipStorage::OneTake;
};

constexpr ModelEntry models[] = {
    {Models::rowan, human<Cast::rowan>},
    {Models::mira, human<Cast::mira>},
    {Models::bram, human<Cast::bram>},
    {Models::suzu, human<Cast::suzu>},
    {Models::elder, human<Cast::elder>, ClipStorage::MotionFiles},
    {Models::merchant, human<Cast::merchant>},
    {Models::innkeeper, human<Cast::innkeeper>},
    {Models::guard, human<Cast::guard>},
    {Models::fisher, human<Cast::fisher>},
    {Models::chest, Scenery::chest},
    {Models::door, Scenery::door},
    {Models::lever, Scenery::lever},
    {Models::saveCrystal, Scenery::saveCrystal},
    {Models::lantern, Scenery::lantern},
};

struct MonsterEntry {
    Asset model, picture;
    Build build;
    /// The picture is twice the size of this view.
    View view;
};

// The slime's view of 80 by 68 gives a picture of 160 by 136. Entries with five numbers leave the
// next field at View's default.
constexpr MonsterEntry monsters[] = {
    {Models::slime, MonsterPictures::slime, Figures::slime, {80, 68, 64, -12, 12, 10}},
    {Models::bat, MonsterPictures::bat, Figures::bat, {104, 84, 60, -8, 6, 0}},
    {Models::toadstool, MonsterPictures::toadstool, Figures::toadstool, {80, 80, 64, -14, 6}},
    {Models::wolf, MonsterPictures::wolf, Figures::wolf, {104, 92, 60, -38, 10, 10}},
    {Models::ghost, MonsterPictures::ghost, Figures::ghost, {96, 92, 62, 12, 6, 0}},
    {Models::skeleton, MonsterPictures::skeleton, Figures::skeleton, {88, 104, 62, -12, 8}},
    {Models::golem, MonsterPictures::golem, Figures::golem, {124, 120, 56, -12, 8, 8}},
    {Models::dragon, MonsterPictures::dragon, Figures::dragon, {220, 172, 56, -16, 6, 8}},
    {Models::crab, MonsterPictures::crab, Figures::crab, {96, 72, 60, 8, 12}},
};

struct SpriteEntry {
    Asset asset;
    Build build;
    Sheet::DirectionType directions = Sheet::DirectionType::DIRTYPE_4;
};

constexpr SpriteEntry sprites[] = {
    {Sprites::rowan, human<Cast::rowan>, Sheet::DirectionType::DIRTYPE_8},
    {Sprites::farmer, human<Cast::farmer>},
    {Sprites::girl, human<Cast::girl>},
    {Sprites::boy, human<Cast::boy>},
    {Sprites::granny, human<Cast::granny>},
    {Sprites::cat, Figures::cat},
};

constexpr int spriteFrames = 4;
constexpr View spriteView{.width = 48, .height = 76, .pixelsPerUnit = 48, .tilt = 14, .footroom = 4};

/// How far a character is turned in each row of its sheets, from facing the viewer.
std::vector<double> rowTurns(Sheet::DirectionType directions) {
    // This order is the order of the rows in the sheet and has to agree with the direction type
    // that describe stores. Any type other than DIRTYPE_4 gets eight rows, each 45 degrees on from
    // the last.
    if (directions == Sheet::DirectionType::DIRTYPE_4)
        return {180, 0, -90, 90};
    return {180, 135, 90, 45, 0, -45, -90, -135};
}

Canvas spriteSheet(const SpriteEntry& sprite, std::string_view motion) {
    const Model model = sprite.build();
    std::vector<Canvas> cells;
    View view = spriteView;
    for (const double turn : rowTurns(sprite.directions)) {
        view.turn = turn;
        // Frames fall at t 0, 0.25, 0.5 and 0.75. The end, t 1, is left out because these clips
        // loop and start again there.
        for (int frame = 0; frame < spriteFrames; ++frame)
            cells.push_back(portray(model, view, model.clip(motion).poseAt(double(frame) / spriteFrames)));
    }
    return sheetOf(cells, spriteFrames);
}

void describe(Sheet& sheet, const SpriteEntry& sprite, int millisecondsPerFrame) {
    sheet.animationFrame = spriteFrames;
    sheet.animationSpeed = millisecondsPerFrame;
    sheet.animationType = Sheet::AnimationType::ANIMTYPE_LOOP;
    sheet.directionType = sprite.directions;
}

void addSprite(Project& project, const SpriteEntry& sprite) {
    auto& character =
        addImage<Resource::Character>(project, sprite.asset, [&sprite] { return spriteSheet(sprite, "wait"); });
    // At 400 ms for each of four frames one round of waiting lasts 1.6 s, against 0.56 s for
    // walking and 0.4 s for running.
    describe(character, sprite, 400);
    for (const auto& [motion, millisecondsPerFrame] : {std::pair{"walk", 140}, {"run", 100}}) {
        const std::string name = std::string(sprite.asset.name) + '_' + motion;
        const Asset asset{Asset::Kind::Sprite, name};
        Sheet& sheet = character.subItemList.emplace_back();
        sheet.guId = asset;
        sheet.name = motion;
        sheet.path = storedPath(asset.path());
        describe(sheet, sprite, millisecondsPerFrame);
        // The clip name is taken by value, because the sheet reference may no longer hold once the
        // next pass grows subItemList.
        addImage(project, asset.file(), [&sprite, clip = sheet.name] { return spriteSheet(sprite, clip); });
    }
}

void addModel(Project& project, const ModelEntry& entry) {
    project.addResource<Resource::Character>(entry.asset);
    // The entry is copied into the function, because addCharacters passes a temporary for each
    // monster that is gone when the call returns.
    project.addFiles([entry] { return modelFiles(entry.build(), entry.asset.file(), entry.storage); });
}

} // namespace

void addCharacters(Project& project) {
    for (const SpriteEntry& sprite : sprites)
        addSprite(project, sprite);
    for (const ModelEntry& entry : models)
        addModel(project, entry);
    for (const MonsterEntry& monster : monsters) {
        addModel(project, {monster.model, monster.build});
        addImage<Resource::Monster>(project, monster.picture,
                                    [&monster] { return portray(monster.build(), monster.view).enlarged(2); });
    }
}

} // namespace Tavek::Sample
