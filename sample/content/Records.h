/*
 * Gives the game's records, map cells, switches and variables one shared spelling, so that a
 * mistyped one fails to compile. A Handle holds only a kind and a name and turns into a GUID where
 * one is wanted, so a record can be referred to before it has been added. The name is also text
 * that players read, since script helpers print it. Switches and variables are plain numbers,
 * counted from 1 in two separate lists.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/Geometry.h"
#include "sample/Asset.h"

// The records, switches and variables that one part of the game names in another.
namespace Tavek::Sample {

/// Names a record of the game. It converts to the record's GUID.
struct Handle {
    std::string_view kind, name;

    // Items::bread becomes stableGuid("item/Honey Loaf"). The kind keeps equal names of different
    // kinds apart, and two Handles with the same kind and name mean the same record. Changing
    // either string changes the GUID, while renaming the C++ constant does not.
    operator Guid() const { return stableGuid(std::string(kind) + "/" + std::string(name)); }
};

namespace Heroes {
// Script text in Village.cpp also spells out \H[Rowan] by hand, so a change of that name has to be
// made there too.
inline constexpr Handle rowan{"hero", "Rowan"}, mira{"hero", "Mira"}, bram{"hero", "Bram"}, suzu{"hero", "Suzu"};
} // namespace Heroes

namespace Items {
inline constexpr Handle herb{"item", "Herb"}, potion{"item", "Potion"}, bread{"item", "Honey Loaf"};
inline constexpr Handle ether{"item", "Ether"}, elixir{"item", "Elixir"}, remedy{"item", "Remedy"};
inline constexpr Handle feather{"item", "Gull Feather"}, seed{"item", "Oak Seed"};
inline constexpr Handle bomb{"item", "Firecracker"}, scroll{"item", "Dawn Scroll"};
inline constexpr Handle bell{"item", "Harbour Bell"}, chart{"item", "Island Chart"};
inline constexpr Handle pearl{"item", "Pearl"}, lantern{"item", "Lantern"};

inline constexpr Handle sword{"item", "Short Sword"}, flameSword{"item", "Ember Blade"};
inline constexpr Handle axe{"item", "Watch Axe"}, greatAxe{"item", "Bone Splitter"};
inline constexpr Handle staff{"item", "Ash Staff"}, wand{"item", "Shrine Wand"}, dreamWand{"item", "Dream Wand"};
inline constexpr Handle roundShield{"item", "Round Shield"}, kiteShield{"item", "Kite Shield"};
inline constexpr Handle helmet{"item", "Iron Helmet"}, hat{"item", "Felt Hat"};
inline constexpr Handle tunic{"item", "Tunic"}, mail{"item", "Chain Mail"}, robe{"item", "Silk Robe"};
inline constexpr Handle ring{"item", "Sage's Ring"}, amulet{"item", "Tide Amulet"}, boots{"item", "Swift Boots"};
} // namespace Items

namespace Skills {
inline constexpr Handle crossCut{"skill", "Cross Cut"}, whirlwind{"skill", "Whirlwind"};
inline constexpr Handle leadCharge{"skill", "Lead the Way"}, focus{"skill", "Focus"};
inline constexpr Handle fire{"skill", "Fire"}, frost{"skill", "Frost"}, thunder{"skill", "Thunder"};
inline constexpr Handle lullaby{"skill", "Lullaby"}, siphon{"skill", "Siphon"}, homeward{"skill", "Homeward"};
inline constexpr Handle banish{"skill", "Banish"};
inline constexpr Handle bash{"skill", "Shield Bash"}, bulwark{"skill", "Bulwark"}, rally{"skill", "Rally"};
inline constexpr Handle allOut{"skill", "All Out"}, warCry{"skill", "War Cry"};
inline constexpr Handle mend{"skill", "Mend"}, purify{"skill", "Purify"}, rekindle{"skill", "Rekindle"};
inline constexpr Handle warmLight{"skill", "Warm Light"}, sunbeam{"skill", "Sunbeam"};
inline constexpr Handle prayer{"skill", "Prayer"}, daybreak{"skill", "Daybreak"};

inline constexpr Handle explosion{"skill", "Explosion"}, leech{"skill", "Leech"}, spores{"skill", "Spores"};
inline constexpr Handle burst{"skill", "Burst"}, wail{"skill", "Wail"}, beckon{"skill", "Beckon"};
inline constexpr Handle breath{"skill", "Fire Breath"};
} // namespace Skills

namespace Monsters {
inline constexpr Handle slime{"monster", "Slime"}, bat{"monster", "Bat"}, wolf{"monster", "Wolf"};
inline constexpr Handle crab{"monster", "Crab"}, toadstool{"monster", "Toadstool"}, ghost{"monster", "Ghost"};
inline constexpr Handle skeleton{"monster", "Skeleton"}, golem{"monster", "Golem"}, dragon{"monster", "Cinderwing"};
} // namespace Monsters

namespace Maps {
inline constexpr Handle village{"map", "Gullhaven"}, field{"map", "Mistmoor"}, crypt{"map", "Old Crypt"};
} // namespace Maps

/// Where the party stands on coming into a map.
namespace Arrivals {
// villageGate lies two cells south of the village's exit at {15, 0}, so a party arriving there
// does not stand on the exit.
inline constexpr Point villageSquare{15, 19}, villageGate{15, 2};
inline constexpr Point fieldSouth{16, 27}, cryptDoor{16, 5};
inline constexpr Point cryptEntrance{7, 20};
} // namespace Arrivals

namespace CommonEvents {
inline constexpr Handle goHome{"event", "Go home"}, readChart{"event", "Read the chart"};
} // namespace CommonEvents

namespace Switches {
// The enum is unscoped, so these pass as plain int. They count up from lanternStolen = 1 to
// lanternLit = 10; a new entry in the middle shifts all later numbers, and a raw number kept
// anywhere would then mean another switch.
enum : int {
    lanternStolen = 1,
    questGiven,
    outerGateOpen,
    sunPulled,
    moonPulled,
    starPulled,
    facingDragon,
    dragonEnraged,
    lanternTaken,
    lanternLit,
};
} // namespace Switches

namespace Variables {
// dragonHealth is variable 2, which has nothing to do with switch 2, questGiven.
enum : int { leversPulled = 1, dragonHealth };
} // namespace Variables

} // namespace Tavek::Sample
