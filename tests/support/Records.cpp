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
    script.commands.emplace_back(Rom::Script::Command::FuncType::WAIT, 30, 0);
    auto& event = addNamed<Rom::Event>(game);
    Rom::Event::Sheet& sheet = event.sheetList.emplace_back();
    sheet.script = script.guId;
    sheet.condList.emplace_back();
    return event.guId;
}

} // namespace

void addEveryRecordType(GameFolder& game) {
    addNamed<Rom::GameSettings>(game);
    addNamed<Rom::Hero>(game);
    addNamed<Rom::BattleCommand>(game);
    addNamed<Rom::Item>(game).setType(Rom::ItemType::WEAPON);
    addNamed<Rom::Skill>(game);
    addNamed<Rom::Monster>(game);
    addNamed<Rom::Effect>(game);
    addNamed<Rom::Field>(game);
    addNamed<Rom::IgnoreItem>(game);

    auto& map = addNamed<Rom::Map>(game);
    map.setSize(2, 2);
    auto placement = std::make_shared<Rom::Map::EventRef>();
    placement->guId = addEvent(game);
    map.addEvent(placement);

    using namespace Resource;
    addAllWithFiles<ResourceItem, Bgm, Se, MapChipOld, Icon, Monster, Sprite, Window, EffectSource, Face, Bgs,
                    BattleBackground, MapChip, Item, MapBackground>(game);
    addWithFile<MapObject>(game).collisionMap[{32, 32}] = {.height = 2};
    auto& character = addWithFile<Character>(game);
    character.subItemList.emplace_back().path = character.path;
}

} // namespace Tavek::Testing
