/*
 * Links the numeric signatures of catalog chunks to C++ classes through one constant table, and
 * turns those classes into readable names for messages. Both lookups share one linear search and
 * hand out pointers into the table, which stay valid for the whole run. Each row also carries a
 * factory, so that a caller who knows just a signature can build an empty record. The naming
 * functions build on each other: the full name, then its last part, then a text that places one
 * record in a file.
 */
#include "database/RecordTypes.h"

#include <algorithm>
#include <cstdlib>

#include <cxxabi.h>
#include <fmt/format.h>

#include "core/Text.h"
#include "database/Catalog.h"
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

namespace Tavek::Common::RecordTypes {

namespace {

// The test is made at compile time, so that a class outside the `RomItem` family can still have a
// row. Its factory returns null, which a caller must check before using the result.
template <class T>
std::unique_ptr<Rom::RomItem> create() {
    if constexpr (std::is_base_of_v<Rom::RomItem, T>)
        return std::make_unique<T>();
    else
        return nullptr;
}

// The factory is kept as a plain function pointer; no record is built until a caller invokes it.
template <class T>
Row row(int16_t signature) {
    return {signature, typeid(T), create<T>};
}

// The search stops at the first match, so a signature or a class entered twice would be found in
// its upper row alone. A class without a row is found by neither lookup.
const Row ROWS[] = {
    row<Rom::GameSettings>(Catalog::SIGNATURE_SETTINGS),
    row<Rom::Hero>(Catalog::SIGNATURE_HERO),
    row<Rom::Map>(Catalog::SIGNATURE_MAP),
    row<Rom::Field>(Catalog::SIGNATURE_FIELD),
    row<Rom::Map::MapObjectRef>(Catalog::SIGNATURE_MAPOBJECT_REF),
    row<Rom::Map::StairRef>(Catalog::SIGNATURE_STAIR_REF),
    row<Rom::Item>(Catalog::SIGNATURE_ITEM),
    row<Rom::Skill>(Catalog::SIGNATURE_SKILL),
    row<Rom::BattleCommand>(Catalog::SIGNATURE_BATTLE_COMMAND),
    row<Rom::Event>(Catalog::SIGNATURE_EVENT),
    row<Rom::Script>(Catalog::SIGNATURE_SCRIPT),
    row<Rom::Monster>(Catalog::SIGNATURE_MONSTER),
    row<Rom::Effect>(Catalog::SIGNATURE_EFFECT),
    row<Resource::ResourceItem>(Catalog::SIGNATURE_RESOURCE),
    row<Resource::Bgm>(Catalog::SIGNATURE_BGM),
    row<Resource::Se>(Catalog::SIGNATURE_SE),
    row<Resource::MapChipOld>(Catalog::SIGNATURE_MAPCHIP_OLD),
    row<Resource::Character>(Catalog::SIGNATURE_CHARACTER),
    row<Resource::Icon>(Catalog::SIGNATURE_ICON),
    row<Resource::Monster>(Catalog::SIGNATURE_MONSTER_IMG),
    row<Resource::Sprite>(Catalog::SIGNATURE_SPRITE),
    row<Resource::Window>(Catalog::SIGNATURE_WINDOW),
    row<Resource::EffectSource>(Catalog::SIGNATURE_EFFECT_SOURCE),
    row<Resource::MapObject>(Catalog::SIGNATURE_BUILDING),
    row<Resource::Face>(Catalog::SIGNATURE_FACE),
    row<Resource::Bgs>(Catalog::SIGNATURE_BGS),
    row<Resource::BattleBackground>(Catalog::SIGNATURE_BATTLE_BG),
    row<Resource::MapChip>(Catalog::SIGNATURE_MAPCHIP),
    row<Resource::Item>(Catalog::SIGNATURE_ITEM_MODEL),
    row<Resource::MapBackground>(Catalog::SIGNATURE_MAP_BG),
    row<Rom::IgnoreItem>(Catalog::SIGNATURE_IGNORE),
};

// `column` is a pointer to member that serves as the projection of the search. `Key` is deduced
// from both arguments, so the key must have exactly the type of the column.
template <class Key>
const Row* findBy(Key Row::*column, Key key) {
    const Row* found = std::ranges::find(ROWS, key, column);
    // A failed search yields the position past the last row, which must not be read; callers get
    // null instead.
    return found == std::end(ROWS) ? nullptr : found;
}

} // namespace

const Row* find(int16_t signature) {
    return findBy(&Row::signature, signature);
}

const Row* find(std::type_index type) {
    return findBy(&Row::type, type);
}

// The demangled text is allocated with malloc, hence `std::free` as the deleter. When demangling
// fails the pointer is null and the raw type name is used.
std::string fullName(std::type_index type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return Text::replaceAll(name ? name.get() : type.name(), "::", ".");
}

// Without a dot, `rfind` gives npos, and adding 1 wraps to 0, so the whole name is returned. A
// nested class keeps its innermost part: `Rom::Map::StairRef` gives "StairRef".
std::string shortName(std::type_index type) {
    const std::string name = fullName(type);
    return name.substr(name.rfind('.') + 1);
}

std::string describe(std::string_view file, const Rom::RomItem& record, std::optional<size_t> offset) {
    std::string place = file.empty() ? std::string() : fmt::format("{}, ", file);
    place += shortName(typeid(record));
    if (!record.name.empty()) {
        // A damaged name may hold line breaks, and the line must stay one.
        std::string name = record.name;
        // The cast matters where char is signed: the bytes of non-ASCII UTF-8 letters would be
        // negative there, and each would turn into a question mark.
        std::ranges::replace_if(
            name, [](char c) { return static_cast<unsigned char>(c) < ' '; }, '?');
        place += fmt::format(" \"{}\"", name);
    }
    // Tests whether an offset was given, not its value, so a record at the very start still gets
    // "at byte 0".
    if (offset)
        place += fmt::format(" at byte {}", *offset);
    return place;
}

} // namespace Tavek::Common::RecordTypes
