#pragma once

#include "database/resource/Icon.h"
#include "sample/Asset.h"

// Everything that the game's records and scripts can show or play, by name.
namespace Tavek::Sample {

/// Ground. Each has cliff or wall sides, so any of them can be raised.
namespace Chips {
inline constexpr Asset grass{Asset::Kind::Chip, "grass"};
inline constexpr Asset meadow{Asset::Kind::Chip, "meadow"}; ///< Grass with flowers.
inline constexpr Asset forest{Asset::Kind::Chip, "forest"}; ///< Darker grass.
inline constexpr Asset path{Asset::Kind::Chip, "path"};
inline constexpr Asset cobbles{Asset::Kind::Chip, "cobbles"};
inline constexpr Asset sand{Asset::Kind::Chip, "sand"};
inline constexpr Asset rock{Asset::Kind::Chip, "rock"};
inline constexpr Asset snow{Asset::Kind::Chip, "snow"};
inline constexpr Asset planks{Asset::Kind::Chip, "planks"};
inline constexpr Asset water{Asset::Kind::Chip, "water"}; ///< Animated liquid; cannot be walked on.
inline constexpr Asset swamp{Asset::Kind::Chip, "swamp"}; ///< Animated liquid; walkable and poisonous.
inline constexpr Asset lava{Asset::Kind::Chip, "lava"};   ///< Animated liquid; cannot be walked on.
inline constexpr Asset dungeonFloor{Asset::Kind::Chip, "dungeon_floor"};
inline constexpr Asset dungeonWall{Asset::Kind::Chip, "dungeon_wall"};
inline constexpr Asset carpet{Asset::Kind::Chip, "carpet"};
inline constexpr Asset stoneStairs{Asset::Kind::Chip, "stone_stairs"};
inline constexpr Asset woodenStairs{Asset::Kind::Chip, "wooden_stairs"};
inline constexpr Asset dungeonStairs{Asset::Kind::Chip, "dungeon_stairs"};
inline constexpr Asset grassSlope{Asset::Kind::Chip, "grass_slope"};
inline constexpr Asset pathSlope{Asset::Kind::Chip, "path_slope"};
} // namespace Chips

/// Map objects. They take up one cell unless a size (x by z, centred on their cell) is given; fronts and doors face +z.
namespace Props {
inline constexpr Asset cottage{Asset::Kind::Prop, "cottage"};              ///< 3 x 3, red roof.
inline constexpr Asset blueCottage{Asset::Kind::Prop, "blue_cottage"};     ///< 3 x 3.
inline constexpr Asset shop{Asset::Kind::Prop, "shop"};                    ///< 3 x 3, with an awning.
inline constexpr Asset inn{Asset::Kind::Prop, "inn"};                      ///< 5 x 3, two storeys.
inline constexpr Asset lighthouse{Asset::Kind::Prop, "lighthouse"};        ///< 3 x 3, dark.
inline constexpr Asset litLighthouse{Asset::Kind::Prop, "lit_lighthouse"}; ///< 3 x 3, with a turning beam.
inline constexpr Asset windmill{Asset::Kind::Prop, "windmill"};            ///< 3 x 3, turning.
inline constexpr Asset crypt{Asset::Kind::Prop, "crypt"};                  ///< 3 x 3, the dungeon's way in.
inline constexpr Asset gateway{Asset::Kind::Prop, "gateway"};   ///< 3 x 1; its middle cell is a roof to walk under.
inline constexpr Asset stall{Asset::Kind::Prop, "stall"};       ///< 3 x 1.
inline constexpr Asset fountain{Asset::Kind::Prop, "fountain"}; ///< 3 x 3, with running water.
inline constexpr Asset well{Asset::Kind::Prop, "well"};
inline constexpr Asset oak{Asset::Kind::Prop, "oak"};
inline constexpr Asset blossomTree{Asset::Kind::Prop, "blossom_tree"};
inline constexpr Asset pineTree{Asset::Kind::Prop, "pine_tree"};
inline constexpr Asset deadTree{Asset::Kind::Prop, "dead_tree"};
inline constexpr Asset bush{Asset::Kind::Prop, "bush"};
inline constexpr Asset flowers{Asset::Kind::Prop, "flowers"}; ///< Can be walked through.
inline constexpr Asset reeds{Asset::Kind::Prop, "reeds"};     ///< Can be walked through.
inline constexpr Asset boulder{Asset::Kind::Prop, "boulder"};
inline constexpr Asset fence{Asset::Kind::Prop, "fence"}; ///< Runs along x.
inline constexpr Asset lampPost{Asset::Kind::Prop, "lamp_post"};
inline constexpr Asset signpost{Asset::Kind::Prop, "signpost"};
inline constexpr Asset barrel{Asset::Kind::Prop, "barrel"};
inline constexpr Asset crate{Asset::Kind::Prop, "crate"};
inline constexpr Asset bridge{Asset::Kind::Prop, "bridge"}; ///< A foothold one step above its cell, crossed along z.
inline constexpr Asset boat{Asset::Kind::Prop, "boat"};
inline constexpr Asset pillar{Asset::Kind::Prop, "pillar"};
inline constexpr Asset brazier{Asset::Kind::Prop, "brazier"};
inline constexpr Asset tombstone{Asset::Kind::Prop, "tombstone"};
inline constexpr Asset altar{Asset::Kind::Prop, "altar"};
} // namespace Props

/// Map backgrounds.
namespace Skies {
inline constexpr Asset daySky{Asset::Kind::Sky, "day_sky"};
inline constexpr Asset duskSky{Asset::Kind::Sky, "dusk_sky"};
inline constexpr Asset nightSky{Asset::Kind::Sky, "night_sky"};
} // namespace Skies

/// Characters as models. People and monsters have the clips wait, walk, run, keepdown, wait2, attack, charge, guard,
/// skill, item, damage, KO, win, escape, happy, jump, bow and disappointed.
namespace Models {
inline constexpr Asset rowan{Asset::Kind::Model, "rowan"}; ///< Hero: a young swordsman.
inline constexpr Asset mira{Asset::Kind::Model, "mira"};   ///< Hero: a witch.
inline constexpr Asset bram{Asset::Kind::Model, "bram"};   ///< Hero: an old knight.
inline constexpr Asset suzu{Asset::Kind::Model, "suzu"};   ///< Hero: a shrine healer.
inline constexpr Asset elder{Asset::Kind::Model, "elder"}; ///< His clips are separate motion files.
inline constexpr Asset merchant{Asset::Kind::Model, "merchant"};
inline constexpr Asset innkeeper{Asset::Kind::Model, "innkeeper"};
inline constexpr Asset guard{Asset::Kind::Model, "guard"};
inline constexpr Asset fisher{Asset::Kind::Model, "fisher"};
inline constexpr Asset slime{Asset::Kind::Model, "slime"};
inline constexpr Asset bat{Asset::Kind::Model, "bat"};
inline constexpr Asset toadstool{Asset::Kind::Model, "toadstool"};
inline constexpr Asset wolf{Asset::Kind::Model, "wolf"};
inline constexpr Asset ghost{Asset::Kind::Model, "ghost"};
inline constexpr Asset skeleton{Asset::Kind::Model, "skeleton"};
inline constexpr Asset golem{Asset::Kind::Model, "golem"};
inline constexpr Asset dragon{Asset::Kind::Model, "dragon"};               ///< The boss; nearly three cells tall.
inline constexpr Asset crab{Asset::Kind::Model, "crab", Asset::Home::Dlc}; ///< Ships in the DLC folder.
inline constexpr Asset chest{Asset::Kind::Model, "chest"};                 ///< Clips: wait (shut), open, opened.
inline constexpr Asset door{Asset::Kind::Model, "door"}; ///< A dungeon gate across x. Clips: wait (shut), open, opened.
inline constexpr Asset lever{Asset::Kind::Model, "lever"}; ///< Clips: wait, pull, pulled.
inline constexpr Asset saveCrystal{Asset::Kind::Model, "save_crystal"};
inline constexpr Asset lantern{Asset::Kind::Model, "lantern"}; ///< The stolen light, afloat.
} // namespace Models

/// Characters as sprite sheets, with the motions wait, walk and run.
namespace Sprites {
inline constexpr Asset rowan{Asset::Kind::Sprite, "rowan"}; ///< Eight directions; the others have four.
inline constexpr Asset farmer{Asset::Kind::Sprite, "farmer"};
inline constexpr Asset girl{Asset::Kind::Sprite, "girl"};
inline constexpr Asset boy{Asset::Kind::Sprite, "boy"};
inline constexpr Asset granny{Asset::Kind::Sprite, "granny"};
inline constexpr Asset cat{Asset::Kind::Sprite, "cat"};
} // namespace Sprites

/// Characters that are particle effects.
namespace Particles {
inline constexpr Asset campfire{Asset::Kind::Particles, "campfire"};
inline constexpr Asset sparkle{Asset::Kind::Particles, "sparkle"};
inline constexpr Asset glowPanel{Asset::Kind::Particles, "ef018_GlowPanel", Asset::Home::System};
inline constexpr Asset skillGlow{Asset::Kind::Particles, "ef021_Glow_C", Asset::Home::System};
} // namespace Particles

/// What heroes hold in 3D battles.
namespace Weapons {
inline constexpr Asset sword{Asset::Kind::Weapon, "sword"};
inline constexpr Asset flameSword{Asset::Kind::Weapon, "flame_sword"};
inline constexpr Asset axe{Asset::Kind::Weapon, "axe"};
inline constexpr Asset staff{Asset::Kind::Weapon, "staff"};
inline constexpr Asset wand{Asset::Kind::Weapon, "wand"};
inline constexpr Asset roundShield{Asset::Kind::Weapon, "round_shield"};
inline constexpr Asset kiteShield{Asset::Kind::Weapon, "kite_shield"};
} // namespace Weapons

/// The monsters of `Models`, for 2D battles.
namespace MonsterPictures {
inline constexpr Asset slime{Asset::Kind::MonsterPicture, "slime"};
inline constexpr Asset bat{Asset::Kind::MonsterPicture, "bat"};
inline constexpr Asset toadstool{Asset::Kind::MonsterPicture, "toadstool"};
inline constexpr Asset wolf{Asset::Kind::MonsterPicture, "wolf"};
inline constexpr Asset ghost{Asset::Kind::MonsterPicture, "ghost"};
inline constexpr Asset skeleton{Asset::Kind::MonsterPicture, "skeleton"};
inline constexpr Asset golem{Asset::Kind::MonsterPicture, "golem"};
inline constexpr Asset dragon{Asset::Kind::MonsterPicture, "dragon"};
inline constexpr Asset crab{Asset::Kind::MonsterPicture, "crab", Asset::Home::Dlc};
} // namespace MonsterPictures

/// Portraits, each in the four expressions.
namespace Faces {
inline constexpr Asset rowan{Asset::Kind::Face, "rowan"};
inline constexpr Asset mira{Asset::Kind::Face, "mira"};
inline constexpr Asset bram{Asset::Kind::Face, "bram"};
inline constexpr Asset suzu{Asset::Kind::Face, "suzu"};
inline constexpr Asset elder{Asset::Kind::Face, "elder"};
inline constexpr Asset merchant{Asset::Kind::Face, "merchant"};
inline constexpr Asset innkeeper{Asset::Kind::Face, "innkeeper"};
} // namespace Faces

/// Of 960 x 540 pixels unless a size is given.
namespace Pictures {
inline constexpr Asset splash{Asset::Kind::Picture, "splash"}; ///< 480 x 270.
inline constexpr Asset logo{Asset::Kind::Picture, "logo"};     ///< 640 x 220.
inline constexpr Asset title{Asset::Kind::Picture, "title"};
inline constexpr Asset theft{Asset::Kind::Picture, "theft"};          ///< The dragon flies off with the light.
inline constexpr Asset ending{Asset::Kind::Picture, "ending"};        ///< The lighthouse shines again.
inline constexpr Asset islandMap{Asset::Kind::Picture, "island_map"}; ///< 480 x 320.
inline constexpr Asset lantern{Asset::Kind::Picture, "lantern"};      ///< 192 x 192.
} // namespace Pictures

/// Backgrounds of 2D battles.
namespace Backdrops {
inline constexpr Asset plains{Asset::Kind::Backdrop, "plains"};
inline constexpr Asset marsh{Asset::Kind::Backdrop, "marsh"};
inline constexpr Asset dungeon{Asset::Kind::Backdrop, "dungeon"};
inline constexpr Asset lair{Asset::Kind::Backdrop, "lair"};
} // namespace Backdrops

/// Window frames.
namespace Windows {
inline constexpr Asset menu{Asset::Kind::Window, "menu", Asset::Home::System};
inline constexpr Asset message{Asset::Kind::Window, "message", Asset::Home::System};
inline constexpr Asset selected{Asset::Kind::Window, "selected", Asset::Home::System};
inline constexpr Asset selectable{Asset::Kind::Window, "selectable", Asset::Home::System};
inline constexpr Asset titleCursor{Asset::Kind::Window, "title_cursor", Asset::Home::System};
inline constexpr Asset battleList{Asset::Kind::Window, "battle_skilllist", Asset::Home::System};
inline constexpr Asset battleUnselected{Asset::Kind::Window, "battle_unselected", Asset::Home::System};
inline constexpr Asset battleSelected{Asset::Kind::Window, "battle_selected", Asset::Home::System};
inline constexpr Asset battleMessage{Asset::Kind::Window, "battle_message", Asset::Home::System};
inline constexpr Asset battleBalloon{Asset::Kind::Window, "battle_balloon", Asset::Home::System};
inline constexpr Asset battleCommands{Asset::Kind::Window, "battle_commands", Asset::Home::System};
inline constexpr Asset battleStatus{Asset::Kind::Window, "battle_status", Asset::Home::System};
} // namespace Windows

/// Tunes that loop after an introduction, then jingles that play once.
namespace Music {
inline constexpr Asset title{Asset::Kind::Music, "title"};
inline constexpr Asset village{Asset::Kind::Music, "village"};
inline constexpr Asset field{Asset::Kind::Music, "field"};
inline constexpr Asset dungeon{Asset::Kind::Music, "dungeon"};
inline constexpr Asset battle{Asset::Kind::Music, "battle"};
inline constexpr Asset boss{Asset::Kind::Music, "boss"};
inline constexpr Asset ending{Asset::Kind::Music, "ending"};
inline constexpr Asset victory{Asset::Kind::Music, "victory"};    ///< Once.
inline constexpr Asset inn{Asset::Kind::Music, "inn"};            ///< Once.
inline constexpr Asset fanfare{Asset::Kind::Music, "fanfare"};    ///< Once.
inline constexpr Asset gameOver{Asset::Kind::Music, "game_over"}; ///< Once.
} // namespace Music

/// Background sounds.
namespace Ambience {
inline constexpr Asset waves{Asset::Kind::Ambience, "waves"};
inline constexpr Asset rain{Asset::Kind::Ambience, "rain"};
inline constexpr Asset cave{Asset::Kind::Ambience, "cave"};
} // namespace Ambience

/// Sound effects; the first eleven are the system's.
namespace Sounds {
inline constexpr Asset decide{Asset::Kind::Sound, "decide", Asset::Home::System};
inline constexpr Asset cancel{Asset::Kind::Sound, "cancel", Asset::Home::System};
inline constexpr Asset select{Asset::Kind::Sound, "select", Asset::Home::System};
inline constexpr Asset buy{Asset::Kind::Sound, "buy", Asset::Home::System};
inline constexpr Asset item{Asset::Kind::Sound, "item", Asset::Home::System};
inline constexpr Asset levelUp{Asset::Kind::Sound, "level_up", Asset::Home::System};
inline constexpr Asset escape{Asset::Kind::Sound, "escape", Asset::Home::System};
inline constexpr Asset defeat{Asset::Kind::Sound, "defeat", Asset::Home::System};
inline constexpr Asset skill{Asset::Kind::Sound, "skill", Asset::Home::System};
inline constexpr Asset textInput{Asset::Kind::Sound, "text_input", Asset::Home::System};
inline constexpr Asset textDelete{Asset::Kind::Sound, "text_delete", Asset::Home::System};
inline constexpr Asset slash{Asset::Kind::Sound, "slash"};
inline constexpr Asset hit{Asset::Kind::Sound, "hit"};
inline constexpr Asset bite{Asset::Kind::Sound, "bite"};
inline constexpr Asset fire{Asset::Kind::Sound, "fire"};
inline constexpr Asset ice{Asset::Kind::Sound, "ice"};
inline constexpr Asset thunder{Asset::Kind::Sound, "thunder"};
inline constexpr Asset wind{Asset::Kind::Sound, "wind"};
inline constexpr Asset heal{Asset::Kind::Sound, "heal"};
inline constexpr Asset powerUp{Asset::Kind::Sound, "power_up"};
inline constexpr Asset powerDown{Asset::Kind::Sound, "power_down"};
inline constexpr Asset ailment{Asset::Kind::Sound, "ailment"};
inline constexpr Asset explosion{Asset::Kind::Sound, "explosion"};
inline constexpr Asset roar{Asset::Kind::Sound, "roar"};
inline constexpr Asset chest{Asset::Kind::Sound, "chest"};
inline constexpr Asset door{Asset::Kind::Sound, "door"};
inline constexpr Asset lever{Asset::Kind::Sound, "lever"};
inline constexpr Asset stairs{Asset::Kind::Sound, "stairs"};
inline constexpr Asset chime{Asset::Kind::Sound, "chime"};
inline constexpr Asset meow{Asset::Kind::Sound, "meow"};
} // namespace Sounds

/// Animations for weapons, skills and scripts. The battle's marks of ailments and changed values are found by name.
namespace Effects {
inline constexpr Asset slash{Asset::Kind::Effect, "slash"};
inline constexpr Asset blow{Asset::Kind::Effect, "blow"};
inline constexpr Asset bite{Asset::Kind::Effect, "bite"};
inline constexpr Asset fire{Asset::Kind::Effect, "fire"};
inline constexpr Asset ice{Asset::Kind::Effect, "ice"};
inline constexpr Asset thunder{Asset::Kind::Effect, "thunder"};
inline constexpr Asset wind{Asset::Kind::Effect, "wind"};
inline constexpr Asset holy{Asset::Kind::Effect, "holy"};
inline constexpr Asset dark{Asset::Kind::Effect, "dark"};
inline constexpr Asset blast{Asset::Kind::Effect, "blast"};   ///< Fills the screen.
inline constexpr Asset breath{Asset::Kind::Effect, "breath"}; ///< Fills the screen.
inline constexpr Asset heal{Asset::Kind::Effect, "heal"};
inline constexpr Asset cure{Asset::Kind::Effect, "cure"};
inline constexpr Asset revive{Asset::Kind::Effect, "revive"};
inline constexpr Asset powerUp{Asset::Kind::Effect, "power_up"};
inline constexpr Asset powerDown{Asset::Kind::Effect, "power_down"};
inline constexpr Asset poisonCloud{Asset::Kind::Effect, "poison_cloud"};
inline constexpr Asset lullaby{Asset::Kind::Effect, "lullaby"};
inline constexpr Asset charm{Asset::Kind::Effect, "charm"};
inline constexpr Asset sparkle{Asset::Kind::Effect, "sparkle"};
inline constexpr Asset surprise{Asset::Kind::Effect, "surprise"}; ///< An exclamation mark above the head.
} // namespace Effects

namespace Sheets {
inline constexpr Asset icons{Asset::Kind::IconSheet, "icon_system", Asset::Home::System};
inline constexpr Asset effects{Asset::Kind::EffectSheet, "shapes"};
inline constexpr Asset marks{Asset::Kind::EffectSheet, "marks"};
} // namespace Sheets

/// The cells of the icon sheet, eight to a row. The status screen expects `Fallen` and `Poison` where they are.
// clang-format off
enum class Icon {
    New,    Back,     Attack, Guard,     Skill,    Bag,     Escape, Charge,
    Up,     Down,     Sleep,  Confusion, Charm,    Stun,    Fallen, Poison,
    Fire,   Ice,      Bolt,   Wind,      Holy,     Dark,    Heal,   Eye,
    Herb,   Potion,   Ether,  Elixir,    Antidote, Feather, Bomb,   Seed,
    Scroll, Key,      Lantern, Gem,      Bread,    Bell,    Coin,   Alert,
    Sword,  FlameSword, Axe,  Staff,     Wand,     RoundShield, KiteShield, Helmet,
    Hat,    Armour,   Robe,   Ring,      Amulet,   Boots,
};
// clang-format on

constexpr int iconsPerRow = 8;
constexpr int iconCount = int(Icon::Boots) + 1;

inline Common::Resource::Icon::Ref iconRef(Icon icon) {
    return {Sheets::icons, uint8_t(int(icon) % iconsPerRow), uint8_t(int(icon) / iconsPerRow)};
}

} // namespace Tavek::Sample
