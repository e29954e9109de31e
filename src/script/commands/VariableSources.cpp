// Where the VARIABLE command gets its values.

#include <array>

#include "battle/engine/BattleEventController.h"
#include "database/Catalog.h"
#include "database/rom/Hero.h"
#include "host/Engine.h"
#include "map/scene/MapCharacter.h"
#include "platform/input/Input.h"
#include "script/ScriptRunner.h"
#include "shell/gamedata/Party.h"
#include "shell/gamedata/SystemData.h"

namespace Tavek::Engine {
namespace {

using Command = ScriptRunner::Command;
using Source = Command::VarSourceType;
using TimeUnit = Command::VarTimeSourceType;

// GetEnum picks one of these by the number in the script's operand, so the order is part of the
// script data: a new value belongs at the end, or existing scripts would read a different one.
enum class CameraValue : int32_t { Pitch, Heading, FieldOfView, Distance, EyeHeight, Mode };

// The place in this list is the selector that `keyValue` takes: 0 is UP, 4 is DECIDE, 14 is
// CAMERA_POSITION_RESET. Reordering it changes what existing scripts ask for.
constexpr std::array KEYS{
    Input::UP,
    Input::DOWN,
    Input::LEFT,
    Input::RIGHT,
    Input::DECIDE,
    Input::CANCEL,
    Input::DASH,
    Input::CAMERA_CONTROL_MODE_CHANGE,
    Input::CAMERA_VERTICAL_ROT_UP,
    Input::CAMERA_VERTICAL_ROT_DOWN,
    Input::CAMERA_HORIZONTAL_ROT_COUNTER_CLOCKWISE,
    Input::CAMERA_HORIZONTAL_ROT_CLOCKWISE,
    Input::CAMERA_ZOOM_IN,
    Input::CAMERA_ZOOM_OUT,
    Input::CAMERA_POSITION_RESET,
};

// A selector outside the list reads the DECIDE key. The two edge states are tested before the held
// state, since a key that has just gone down may count as held too, and 1 would then hide the 2.
int32_t keyValue(int32_t selector) {
    constexpr int32_t PRESSED = 2, RELEASED = -1, HELD = 1, UP = 0;
    const Input::KeyStates key = isIndexOf(selector, KEYS) ? KEYS[static_cast<size_t>(selector)] : Input::DECIDE;
    if (Input::KeyTest(Input::TRIGGER, key))
        return PRESSED;
    if (Input::KeyTest(Input::TRIGGER_UP, key))
        return RELEASED;
    return Input::KeyTest(Input::DIRECT, key) ? HELD : UP;
}

int32_t calendarValue(TimeUnit unit) {
    const DateTime now = Host::engine().clock().now();
    // The unit serves as an index here, so this order has to match that of VarTimeSourceType. A
    // number beyond the seven entries gives 0.
    const std::array byUnit{now.year, now.month, now.day, now.dayOfWeek(), now.hour, now.minute, now.second};
    return isIndexOf(numberOf(unit), byUnit) ? byUnit[static_cast<size_t>(unit)] : 0;
}

// Play time has no date, so the calendar's other units give 0.
int32_t playTimeValue(const GameData::SystemData& system, TimeUnit unit) {
    switch (unit) {
    case TimeUnit::HOUR: return system.getHour();
    case TimeUnit::MINUTE: return system.getMinute();
    case TimeUnit::SECOND: return system.getSecond();
    default: return 0;
    }
}

/// Halves go away from zero.
int32_t getRoundedInt(float value) {
    // The half takes the sign of the value: -2.5 becomes -3.0, where adding 0.5 would make it
    // -2.0.
    return toInt(value + (value < 0 ? -0.5f : 0.5f));
}

int32_t cameraValue(const MapScene& scene, CameraValue which) {
    switch (which) {
    case CameraValue::Pitch: return getRoundedInt(scene.xangle);
    case CameraValue::Heading: return getRoundedInt(scene.yangle);
    case CameraValue::FieldOfView: return getRoundedInt(scene.fovy);
    case CameraValue::Distance: return getRoundedInt(scene.dist);
    case CameraValue::EyeHeight: return getRoundedInt(scene.eyeHeight);
    case CameraValue::Mode: return numberOf(scene.CurrentCameraMode());
    default: return 0;
    }
}

int32_t mapValue(const Rom::Map& map, Source source) {
    // Any source but the two sizes ends up as the weather, so callers must pass only the three map
    // sources.
    return source == Source::MAPSIZE_X   ? map.Width()
           : source == Source::MAPSIZE_Y ? map.Height()
                                         : numberOf(map.envEffect);
}

// The script's Y is the map's z, and its height is the map's y. Whatever is not a position gives
// the direction.
int32_t characterValue(const MapCharacter& chr, Source source) {
    switch (source) {
    case Source::POS_EVENT_X:
    case Source::POS_PLAYER_X: return toInt(chr.x);
    case Source::POS_EVENT_Y:
    case Source::POS_PLAYER_Y: return toInt(chr.z);
    case Source::POS_EVENT_HEIGHT:
    case Source::POS_PLAYER_HEIGHT: return toInt(chr.y);
    default: return chr.getDirection();
    }
}

} // namespace

// `position` enters at the source's own operand and leaves just behind the last one used, so the
// caller can read on from there. How many are used depends on the source: one for MONEY, two for
// ITEM, three for HERO_STATUS. An empty result means that a VARIABLE_REF pointed outside the
// variables; other sources without a value give 0.
std::optional<int32_t> ScriptRunner::readSource(int32_t& position) const {
    const auto next = [&]() -> const Rom::Script::Attr& { return operand(position++); };
    using HeroValue = Command::VarHeroSourceType;

    switch (const auto source = next().GetEnum<Source>()) {
    case Source::CONSTANT: return next().GetInt();
    case Source::RANDOM: {
        // The lower bound is read in a statement of its own, because C++ does not fix the order in
        // which arguments are evaluated and each `next` moves the position.
        const int64_t least = next().GetInt();
        // The sum is made in 64 bits, as 1 added to 2147483647 would overflow an int32_t.
        return clampToInt(Host::engine().random().nextInRange(least, int64_t{next().GetInt()} + 1));
    }
    case Source::VARIABLE: return variable(next().GetInt());
    case Source::VARIABLE_REF: {
        // With operand 5 and variable 5 holding 12, the result is variable 12. This index comes
        // from play, hence the range check.
        const int32_t index = variable(next().GetInt());
        return isIndexOf(index, system().Variables) ? std::optional(variable(index)) : std::nullopt;
    }
    case Source::MONEY: return party().GetMoney();
    case Source::ITEM: return party().GetItemNum(next().GetGuid());
    case Source::HERO_STATUS: {
        const Guid hero = next().GetGuid();
        return heroValue(hero, next().GetEnum<HeroValue>());
    }
    case Source::RTC: return calendarValue(next().GetEnum<TimeUnit>());
    case Source::PLAYTIME: return playTimeValue(system(), next().GetEnum<TimeUnit>());
    case Source::MAPSIZE_X:
    case Source::MAPSIZE_Y:
    case Source::MAP_WEATHER: return scene->map ? mapValue(*scene->map, source) : 0;
    case Source::KEY_INPUT: return keyValue(next().GetInt());
    case Source::CAMERA: return cameraValue(*scene, next().GetEnum<CameraValue>());
    case Source::POS_EVENT_X:
    case Source::POS_EVENT_Y:
    case Source::POS_EVENT_HEIGHT:
    case Source::POS_EVENT_DIR: return selfChr() ? characterValue(*selfChr(), source) : 0;
    case Source::POS_PLAYER_X:
    case Source::POS_PLAYER_Y:
    case Source::POS_PLAYER_HEIGHT:
    case Source::POS_PLAYER_DIR: return scene->hero ? characterValue(*scene->hero, source) : 0;
    case Source::BATTLE_STATUS_PARTY: {
        const int32_t place = next().GetInt();
        return memberValue(place, next().GetEnum<HeroValue>());
    }
    case Source::BATTLE_STATUS_MONSTER: {
        const int32_t place = next().GetInt();
        const auto kind = next().GetEnum<HeroValue>();
        // Both operands are read even outside battle, so that the position comes out the same.
        return battleHost() ? battleHost()->getEnemyStatus(kind, place) : 0;
    }
    case Source::BATTLE_RESULT: return BattleEventController::lastBattleResult;
    case Source::BATTLE_SKILL_TARGET: return BattleEventController::lastSkillTargetIndex;
    default: return 0;
    }
}

// Looks in three places: the running battle if the hero takes part in it, then the party's record,
// then a hero built from the catalog for one the party lacks. A GUID unknown to all gives 0.
int32_t ScriptRunner::heroValue(const Guid& heroGuid, Command::VarHeroSourceType kind) const {
    std::shared_ptr<GameData::Hero> hero = party().GetMember(heroGuid, true);
    if (hero && battleHost() && battleHost()->existMember(heroGuid))
        return battleHost()->getStatus(kind, *hero);
    if (auto* record = hero ? nullptr : catalog().getItemFromGuid<Rom::Hero>(heroGuid))
        hero = GameData::Party::createHeroFromRom(catalog(), *record);
    return hero ? getPartyStatus(*hero, kind) : 0;
}

/// The first place is 1.
int32_t ScriptRunner::memberValue(int32_t place, Command::VarHeroSourceType kind) const {
    // Tested before the subtraction, so that neither branch below gets a negative index.
    if (place < 1)
        return 0;
    const int32_t index = place - 1;
    if (battleHost())
        return battleHost()->getPartyStatus(kind, index);
    return isIndexOf(index, party().members) ? getPartyStatus(*party().members[static_cast<size_t>(index)], kind) : 0;
}

} // namespace Tavek::Engine
