#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/Color.h"
#include "core/Routine.h"
#include "database/rom/Event.h"
#include "database/rom/Map.h"
#include "map/scene/EventHeightMap.h"
#include "map/scene/Facing.h"
#include "map/scene/Follower.h"
#include "map/scene/HeroTrail.h"
#include "platform/audio/AudioCore.h"
#include "platform/input/Input.h"

namespace Tavek::Engine {

class EffectDrawer;
class MapCharacter;
class MapData;
class MapScene;

/// The game logic of the field: event pages, touch and talk, the player's control, encounters and followers. The map
/// scene owns it. The characters that it hands out belong to the scene's list.
class MapEngine {
public:
    using Follower = Engine::Follower;
    using PosLog = HeroTrail::PosLog;

    /// The squared tilt below which the pad counts as centred.
    static constexpr float DEAD_ZONE = 0.25f;

    explicit MapEngine(MapScene& scene);
    MapEngine(const MapEngine&) = delete;
    MapEngine& operator=(const MapEngine&) = delete;
    ~MapEngine();

    // Events and their pages: MapEngine.cpp

    /// Makes the characters of the map's events, one a step.
    Routine LoadMapCharacter();
    void LoadCommonEvents();

    /// Chooses an event's page, and applies it if it is another one than before.
    void checkAllSheet(MapCharacter& mapChr, bool inInitialize = false);
    void checkAllSheet(const Guid& eventGuid);
    void checkAllEvent();
    /// Null when no character has that event.
    std::shared_ptr<MapCharacter> GetMapChr(const Guid& guid) const;
    static bool checkCondition(int a, int b, Rom::Script::Command::ConditionType type);
    /// Does nothing when the character has that graphic already.
    void changeCharacterGraphic(MapCharacter& mapChr, Resource::ResourceItem* image);

    // Who stands where: MapEngineOccupancy.cpp

    void updateEventHeightMap();
    /// The cells that a character takes up, relative to its own.
    std::vector<Point> getPoints(const MapCharacter& ev) const;
    /// To be called after a grid step in the facing `moveDir`.
    void applyCharacterMoveToEventHeightMap(MapCharacter& chr, int moveDir);
    /// The collidable character that a step runs into, or null.
    MapCharacter* checkCharCollision(const MapCharacter& self, int dx, int dz) const;
    /// Another character in the cell (dx, dz) away: with `ignoreHeight` any, else one that blocks `self` there.
    MapCharacter* getOtherChacaterFromMap(const MapCharacter& self, int dx, int dz, bool ignoreHeight) const;
    /// The events next to the hero in a facing; for -1, in the hero's own cell.
    std::vector<MapCharacter*> findEventCharacter(int direction) const;

    // Touch and talk: MapEngineTriggers.cpp. Each tells whether it started a script.

    /// Whether two characters are on about the same level.
    static bool checkHeightDiff(const MapCharacter& a, const MapCharacter& b);
    /// Starts a character's touch script. One that ends at once counts only while control stays locked.
    bool runEvent(const MapCharacter* tgt);
    bool checkAndRunTalkableScript();
    bool checkAndRunCollisionScript();
    bool checkAndRunCollisionScriptFromEvent(const MapCharacter& self, int selfDir);
    /// A grid step that a script asks for; tells whether it was made.
    bool MoveCharacter(MapCharacter& chr, int dir, const MapData& map, bool runHit2Script, bool ignoreHeight);

    // The hero: MapEngineHero.cpp

    /// Makes the hero on cell (x, y), at `height` if that is above 0, and the followers.
    void CreateHeroChr(float x, float y, const MapData* mapdata, float height);
    /// Loads the figure of each member, a step each, into `figures`, which keep them loaded while the hero and the
    /// followers are made in one go.
    Routine loadPartyFigures(std::vector<std::shared_ptr<MapCharacter>>& figures);
    /// `yangle` is the camera's heading in degrees.
    void UpdatePlayer(const MapData& map, float yangle);
    /// Draws the poison effect over the hero.
    void draw();
    bool isViewMode() const;
    void setCursorVisibility(bool flag);
    bool IsCursorVisible() const { return cursorVisible; }

    // Random encounters and battle music: MapEngineEncounters.cpp

    void genEncountStep();
    /// Counts one step; true when a battle starts.
    bool procEncount();
    /// Selects the battle setting of the hero's cell; true when it is another one than before.
    bool updateBattleSetting();
    std::vector<Guid> GetEncountMonsters(const Rom::Map::BattleSetting& setting);
    Guid ChoiceMonsterFromWeight(std::span<const Rom::Map::Encount> list);
    /// Sets the map's music aside.
    void PlayBattleBGM(const Resource::Bgm* bgm, const Resource::Bgs* bgs);
    void PlayBattleWinBGM();
    void ResumeMapBGM();
    void RegisterBattleEvents();

    // Followers: MapEngineFollowers.cpp

    void createFollowers(float x, float y);
    void updateFollowers();
    /// Whether the game shows the column.
    bool visibility() const;
    /// `setToCurrent` makes it the game's setting.
    void setFollowersVisible(bool flag, bool setToCurrent, bool forceHide = false);
    void clearPosLogList() { trail.clear(); }
    const std::vector<Follower>& getFollowers() const { return followers; }

    // A new order: the column is emptied, filled by the pushes, and whoever was not pushed again leaves.
    void startFollowerSort();
    void pushFollower(int partyIndex);
    void pushFollower(const Guid& guid);
    void endFollowerSort();

private:
    /// What the hero's entering a cell has set off.
    enum class Arrival { Nothing, Touch, Encounter };

    struct MapMusic {
        std::shared_ptr<AudioCore::SoundDef> bgm;
        const Resource::Bgs* bgs = nullptr;
    };

    MapCharacter& hero() const;

    MapCharacter& addEventCharacter(Rom::Event& event, Point cell);
    void clearPage(MapCharacter& mapChr);
    void applyPage(MapCharacter& mapChr, const Rom::Event::Sheet& page, bool inInitialize);
    void startMoveScript(MapCharacter& mapChr, const Rom::Event::Sheet& page);

    void occupy(const std::shared_ptr<MapCharacter>& chr);

    // What the ways of control share: MapEngineHero.cpp
    void procPlayer(const MapData& map, float yangle);
    bool isControlSuspended() const;
    Arrival checkEncountAndRunNotCollidableEvent();
    Vector2 heroCellCentre() const;
    /// The character that stops a step of the hero, or null.
    MapCharacter* findObstacle(Point step) const;
    void touch(const MapCharacter& other);
    /// For a step that the ground has refused.
    void touchAtAnyHeight(Point step);
    void talkOnDecide();
    bool isDashing() const;
    void setHeroSpeed(bool dashing);
    /// Leaves a locked motion alone.
    void offerMotion(const char* name);
    void applyPoisonStep();
    void updatePoisonEffect();

    // Cell by cell: MapEngineGridControl.cpp
    void procPlayerForLegacy(const MapData& map, float yangle);
    void steerThirdPerson(float yangle);
    void steerFirstPerson(float yangle);
    void setGridMotion(bool walking);
    void stepHero(const MapData& map);

    // Free movement: MapEngineFreeControl.cpp. Headings are radians.
    void procPlayerForFreeMove();
    void procPlayerForFirstPerson();
    void walkByHeading(float heading);
    void walkFreely(Vector2 tilt, float heading, bool facesMove);
    void moveHero(Vector2 move);

    void countEncountStep();
    void startRandomBattle(std::vector<Guid> enemies);
    Routine battleStartImpl(std::vector<Guid> enemies);
    /// Gives the map its music and colour back, once the running battle has its result. Called every frame.
    void endFinishedBattle();

    void moveFollowersForFreeMove();
    void moveFollower(MapCharacter& chr, const PosLog& to);

    MapScene& owner;
    EventHeightMap eventHeightMap;

    /// The way of the hero's next grid step, and the key that asked for it.
    int pendingDir = Facing::NONE;
    Input::KeyStates dirKey = Input::NONE;
    /// That key has had a step since it took over.
    bool isStepTried = false;
    /// The centre of the cell that the hero was last found in, with z as its y.
    Vector2 lastPlayerCell;
    std::unique_ptr<EffectDrawer> poisonEffect;
    bool cursorVisible = true;

    /// Steps until the next encounter roll.
    int restStep = 0;
    // What a battle has set aside; empty outside one.
    std::optional<Color> nowScreenColor;
    std::optional<MapMusic> mapMusic;

    std::vector<Follower> followers, followersSortingBuffer;
    HeroTrail trail;
};

} // namespace Tavek::Engine
