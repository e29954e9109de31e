/*
 * Fills a game folder with small records for tests that need a whole catalog. Records are named
 * after their class, and those of resources also get a file path. Many lists receive one entry,
 * mostly with default contents, so that the layout of their elements takes part as well. The map,
 * its event and the event's script form a chain linked by GUID, so they are built together.
 */
#include "support/Records.h"

#include "database/RecordTypes.h"
#include "database/resource/BattleBackground.h"
#include "database/resource/Bgm.h"
#include "database/resource/Bgs.h"
#include "database/resource/Character.h"
#include "database/resource/EffectSource.h"
#include "database/resource/Face.h"
#include "database/resource/Icon.h"
#include "database/resource/Item.h"
#include "database/resource/MapBackground.h"
#include "database/resource/MapChip.h"
#include "database/resource/MapChipOld.h"
#include "database/resource/MapObject.h"
#include "database/resource/Monster.h"
#include "database/resource/Se.h"
#include "database/resource/Sprite.h"
#include "database/resource/Window.h"
#include "database/rom/BattleCommand.h"
#include "database/rom/Effect.h"
#include "database/rom/Event.h"
#include "database/rom/Field.h"
#include "database/rom/GameSettings.h"
#include "database/rom/Hero.h"
#include "database/rom/Item.h"
#include "database/rom/Map.h"
#include "database/rom/Monster.h"
#include "database/rom/Script.h"
#include "database/rom/Skill.h"

namespace Tavek::Testing {

using namespace Common;

namespace {

template <class T>
T& addNamed(GameFolder& game) {
    return game.add<T>(RecordTypes::fullName(typeid(T)));
}

// The path ends in .png for every type, MapObject included, so the extension says nothing about
// the contents.
template <class T>
T& addWithFile(GameFolder& game) {
    return game.addResource<T>("res/" + RecordTypes::fullName(typeid(T)) + ".png");
}

template <class... T>
void addAllWithFiles(GameFolder& game) {
    (addWithFile<T>(game), ...);
}

Guid addEvent(GameFolder& game) {
    auto& script = addNamed<Rom::Script>(game);
    // The commands differ in their arguments: two numbers; a number, a text and a GUID; none at
    // all.
    script.commands.emplace_back(Rom::Script::Command::FuncType::WAIT, 30, 0);
    script.commands.emplace_back(Rom::Script::Command::FuncType::CHOICES, 1, "Yes", script.guId);
    script.commands.emplace_back(Rom::Script::Command::FuncType::ENDIF);
    auto& event = addNamed<Rom::Event>(game);
    Rom::Event::Sheet& sheet = event.sheetList.emplace_back();
    sheet.script = script.guId;
    sheet.condList.emplace_back();
    return event.guId;
}

void addSettings(GameFolder& game) {
    auto& settings = addNamed<Rom::GameSettings>(game);
    settings.party.emplace_back();
    settings.items.emplace_back();
    settings.dlcList.emplace_back();
    settings.switchNames[1] = settings.strVariableNames[2] = "named";
    settings.tpCameraPresets.emplace_back();
    settings.fpCameraPresets.emplace_back();
}

void addHero(GameFolder& game) {
    auto& hero = addNamed<Rom::Hero>(game);
    hero.skillLearnLevelsList.emplace_back();
    hero.availableItemsList.add(Guid(), false);
    hero.battleCommandList.emplace_back();
}

void addEffect(GameFolder& game) {
    auto& effect = addNamed<Rom::Effect>(game);
    effect.getFrame(0, true)->getNode(0, true)->posScale = Rom::Effect::PosScaleDef();
    effect.extraGraphic.emplace_back();
}

void addField(GameFolder& game) {
    auto& field = addNamed<Rom::Field>(game);
    field.spots.add(0, {});
    field.routes.emplace_back();
}

void addMap(GameFolder& game) {
    auto& map = addNamed<Rom::Map>(game);
    map.setSize(2, 2);
    map.addChip(0, Guid());
    map.addStairChip(0, Guid());
    map.addStair(std::make_shared<Rom::Map::StairRef>());
    map.addMapObject(std::make_shared<Rom::Map::MapObjectRef>());
    // The group is made from the object list, so the object has to be in the map by now.
    map.groups.push_back({map.mapobjects});
    map.areaBattleSettings.emplace_back().encounts.emplace_back();
    map.tpCamera.emplace();
    map.addEvent(std::make_shared<Rom::Map::EventRef>());
    // This also adds the event and its script to the game, which is why addEveryRecordType does
    // not name those two classes.
    map.events.front()->guId = addEvent(game);
}

} // namespace

// Twelve of the 29 classes come from Rom, counting the Event and Script that addMap brings in, and
// 17 from Resource.
void addEveryRecordType(GameFolder& game) {
    addSettings(game);
    addHero(game);
    addNamed<Rom::BattleCommand>(game);
    addNamed<Rom::Item>(game).setType(Rom::ItemType::WEAPON);
    addNamed<Rom::Skill>(game);
    addNamed<Rom::Monster>(game).actionList.emplace_back();
    addEffect(game);
    addField(game);
    addNamed<Rom::IgnoreItem>(game);
    addMap(game);

    using namespace Resource;
    // Item and Monster are the Resource classes here, distinct from the Rom::Item and Rom::Monster
    // added above.
    addAllWithFiles<ResourceItem, Bgm, Se, MapChipOld, Icon, Monster, Sprite, Window, EffectSource, Face, Bgs,
                    BattleBackground, MapChip, Item, MapBackground>(game);
    addWithFile<MapObject>(game).collisionMap[{32, 32}] = {.height = 2};
    auto& character = addWithFile<Character>(game);
    // The sub-item shares the character's own path, so it needs no second file.
    character.subItemList.emplace_back().path = character.path;
}

} // namespace Tavek::Testing
