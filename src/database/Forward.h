#pragma once

// Declares the database's classes, for headers that only point at them, and brings their names into the game.

namespace Tavek::Common {

class Catalog;
class FileUtil;

namespace Util {}
namespace GameData {}

namespace Rom {
class BattleCommand;
class Effect;
class Event;
class Field;
class GameSettings;
class Hero;
class IgnoreItem;
class Item;
class Map;
class Monster;
class RomItem;
class Script;
class Skill;
} // namespace Rom

namespace Resource {
class BattleBackground;
class Bgm;
class Bgs;
class Character;
class Character2DAnimSet;
class EffectSource;
class Face;
class Icon;
class Item;
class MapBackground;
class MapChip;
class MapChipOld;
class MapObject;
class Monster;
class ResourceItem;
class Se;
class Sprite;
class Window;
} // namespace Resource

} // namespace Tavek::Common

namespace Tavek::Engine {

namespace GameData = Common::GameData;
namespace Resource = Common::Resource;
namespace Rom = Common::Rom;
namespace Util = Common::Util;
using Common::Catalog;
using Common::FileUtil;

} // namespace Tavek::Engine
