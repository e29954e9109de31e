// The field of a 3D battle, and the course of a battle on it.

#include "battle/view/BattleViewer3D.h"

#include "battle/engine/BattleCharacterPosition.h"
#include "battle/engine/BattlePlayerData.h"
#include "battle/engine/BattleSequenceManager.h"
#include "core/RunReset.h"
#include "database/Catalog.h"
#include "database/resource/Character.h"
#include "database/rom/Event.h"
#include "map/data/MapData.h"
#include "map/scene/MapCharacter.h"
#include "map/scene/TimeSlicer.h"
#include "platform/gfx/HostUtil.h"
#include "shell/gamedata/GameDataManager.h"

namespace Tavek::Engine {

// Static, so one value is shared by all viewers and outlives each of them. While a field is
// loaded, a change must be followed by centreField(), or the camera height, the shadows and the VR
// offset keep the old centre.
Vector2 BattleViewer3D::CenterOfField = BattleCharacterPosition::DEFAULT_BATTLE_FIELD_CENTER;

namespace {

// No viewer puts the shared centre back when it goes, so this reset keeps one game's centre from
// leaking into the next.
const RunReset resetCentre(RunReset::Layer::Game, [] {
    BattleViewer3D::CenterOfField = BattleCharacterPosition::DEFAULT_BATTLE_FIELD_CENTER;
});

constexpr std::string_view GLOW_PANEL = "ef018_GlowPanel";
constexpr std::string_view SKILL_GLOW = "ef021_Glow_C";
/// How far above the ground the camera's presets count their heights from.
constexpr float EYE_LEVEL = 1;

// Starts out hidden under the cause BY_BATTLE. Whoever shows the glow has to clear that same
// cause.
std::shared_ptr<MapCharacter> makeGlow(const Catalog& catalog, std::string_view name) {
    auto glow = std::make_shared<MapCharacter>();
    glow->ChangeGraphic(catalog.getItemFromName<Resource::Character>(name), nullptr);
    glow->setHidden(MapCharacter::HideCauses::BY_BATTLE, true);
    return glow;
}

Vector2 middleOf(const Rom::Map& map) {
    return {map.Width() / 2, map.Height() / 2};
}

/// Keeps the field from reaching over the map's far side.
int limitCentre(float centre, float fieldSize, int mapSize) {
    // With a field size of 10 on a map of 20 cells, a centre of 12 stays, while 18 becomes 20 - 5
    // - 1 = 14. On a map of 8 cells, which is smaller than the field, a centre of 5 falls back to
    // the middle, 4.
    const int cell = toInt(centre), size = toInt(fieldSize);
    if (cell <= mapSize - size / 2)
        return cell;
    return mapSize > size ? mapSize - size / 2 - 1 : mapSize / 2;
}

Vector2 limitCenterOfField(Vector2 centre, const Rom::Map& map) {
    constexpr Vector2 size = BattleCharacterPosition::DEFAULT_BATTLE_FIELD_SIZE;
    return {limitCentre(centre.x, size.x, map.Width()), limitCentre(centre.y, size.y, map.Height())};
}

/// What is loaded joins the part of the scene that has the screen, and the map takes that back whenever it runs between
/// two steps.
Routine inBattlePart(Routine loading) {
    // The loading is stepped by hand instead of awaited, so that the scene can be switched before
    // every single step. The routine ends in the same frame in which step() reports that nothing
    // is left.
    for (;; co_await Routine::nextFrame()) {
        HostUtil::changeScene(HostUtil::SceneType::BATTLE, false);
        if (!loading.step())
            co_return;
    }
}

// Writes into the battle's own copy of the background, so the record in the catalog keeps its
// light and weather.
void takeAtmosphere(Rom::Map& background, const Rom::Map& place) {
    background.ambLightColor = place.ambLightColor;
    background.dirLightColor = place.dirLightColor;
    background.envEffect = place.envEffect;
    background.bgType = place.bgType;
    background.skyModel = place.skyModel;
    background.fogColor = place.fogColor;
}

} // namespace

// btc is a reference into the game settings, which therefore have to outlive the viewer. The draw
// callback holds a plain `this`, which works because the map it is added to belongs to this
// viewer.
BattleViewer3D::BattleViewer3D(GameMain& game)
    : BattleViewer(game), drawer(std::make_unique<MapData>()), btc(game.catalog->getGameSettings()->battleCamera) {
    HostUtil::changeScene(HostUtil::SceneType::BATTLE, false);
    drawer->drawMapObject = MapData::PICKUP_DRAW_MAPOBJECT::kNONE;
    drawer->mapDrawCallBack.add([this](SharpQorGfx::Render& scn, bool isShadow) { drawCharacters(scn, isShadow); });
    BattleActor::map = drawer.get();
    for (auto& panel : turnChr)
        panel = makeGlow(*game.catalog, GLOW_PANEL);
    skillEffect = makeGlow(*game.catalog, SKILL_GLOW);
}

BattleViewer3D::~BattleViewer3D() {
    // The pointer is shared by all actors, and another viewer may have set it to its own map
    // since. It is cleared only while it still points to this one.
    if (BattleActor::map == drawer.get())
        BattleActor::map = nullptr;
}

const GameData::Party& BattleViewer3D::party() const {
    return game.data->party;
}

Routine BattleViewer3D::prepare() {
    return prepare(Rom::Map::getBattleBg(*game.catalog, *game.mapScene->battleSetting));
}

// The centre is chosen before the background is loaded, because SetBackGround() limits it to the
// map and aims the camera by it. The actors made here have no combatant yet; prepareFriends()
// links them when the battle starts.
Routine BattleViewer3D::prepare(Guid battleBg) {
    TimeSlicer slicer;
    HostUtil::changeScene(HostUtil::SceneType::BATTLE, true);
    reset();
    const Rom::Map::BattleSetting& setting = *game.mapScene->battleSetting;
    // One coordinate above 0 is enough for the pair to count, so (0, 7) is taken as it stands.
    // With neither set and no current map, the centre keeps its last value.
    if (setting.battleBgCenterX > 0 || setting.battleBgCenterY > 0)
        CenterOfField = {setting.battleBgCenterX, setting.battleBgCenterY};
    else if (const Rom::Map* place = game.mapScene->map)
        CenterOfField = middleOf(*place);
    co_await SetBackGround(battleBg);

    // Each member's model is a load of its own, and a script beside this one may change the party in between.
    for (int i = 0;; ++i) {
        co_await slicer.pauseIfDue();
        // Fetched after the pause and not before it, so that the count and the member belong to
        // the party as it is now. If it has shrunk below `i` meanwhile, the loop simply ends.
        const auto& members = party().members;
        const int count = std::min(countOf(members), MAX_FRIENDS);
        if (i >= count)
            break;
        friends[i] = BattleActor::GenerateFriend(*game.catalog, *members[i], i, count, &party());
    }
}

// The centre must be final before the load, since the start view is computed from it.
// centreField() has to wait until after the load, because it asks the map for its ground height.
Routine BattleViewer3D::SetBackGround(Guid battleBg) {
    const std::shared_ptr<Rom::Map> background = copyBackground(battleBg);
    if (background->isReadOnly())
        CenterOfField = BattleCharacterPosition::DEFAULT_BATTLE_FIELD_CENTER;
    CenterOfField = limitCenterOfField(CenterOfField, *background);

    TimeSlicer slicer;
    co_await slicer.run(inBattlePart(drawer->setRom(background, false)));
    // This replaces the whole controller, including its centre height, so it has to come before
    // centreField(), which sets that height again.
    camera = BattleCameraController(onField(btc.start));
    centreField();
    placeExtras(*background);
}

/// A battle keeps the light and the weather of the place where it breaks out. Without any background, it is fought on
/// a bare plain.
std::shared_ptr<Rom::Map> BattleViewer3D::copyBackground(const Guid& battleBg) const {
    // Tries the named background, then the default one. If neither is in the catalog, the map
    // stays empty and is marked read-only, which the other methods take as the sign for the bare
    // plain: default centre, no extras.
    const Rom::Map* record = game.catalog->getItemFromGuid<Rom::Map>(battleBg);
    if (!record)
        record = game.catalog->getItemFromGuid<Rom::Map>(Rom::Map::DEFAULT_3D_BATTLEBG);
    auto copy = std::make_shared<Rom::Map>();
    if (record)
        copy->copyFrom(record);
    else
        copy->setToReadOnly();
    // Done after the record is copied, so that the light of the current place wins over the
    // record's own.
    if (const Rom::Map* place = game.mapScene->map)
        takeAtmosphere(*copy, *place);
    return copy;
}

void BattleViewer3D::SetBackGroundCenter(int x, int y) {
    const Rom::Map* background = drawer->getRom();
    if (!background || background->isReadOnly())
        return;
    // Once `x` is 0 or less, `y` is ignored as well.
    CenterOfField = x <= 0 ? middleOf(*background) : Vector2(x, y);
    centreField();
}

void BattleViewer3D::centreField() {
    // Heights are counted from the ground at the centre: ground at 2 gives the camera a base of 3.
    const float ground = drawer->getAdjustedHeight(CenterOfField.x, CenterOfField.y);
    // Actors beyond the map's edge stand at its lowest level.
    camera.setMapCenterHeight((ground == MapData::OUT_OF_REACH ? MapData::MIN_HEIGHT : ground) + EYE_LEVEL);
    drawer->setShadowCenter({CenterOfField.x, 1, CenterOfField.y});
    m_VrCameraData.SetOutOffsetPos(CenterOfField.x, 0, CenterOfField.y);
}

void BattleViewer3D::placeExtras(Rom::Map& background) {
    extras.clear();
    if (background.isReadOnly())
        return;
    // Placements whose event is no longer in the catalog are skipped. The others get their graphic
    // with the loaded map at hand, so this runs after setRom().
    for (const auto& placement : background.getEvents()) {
        auto* event = game.catalog->getItemFromGuid<Rom::Event>(placement->guId);
        if (!event)
            continue;
        MapCharacter& extra = *extras.emplace_back(std::make_shared<MapCharacter>(event));
        extra.setDirection(event->Direction());
        extra.setPosition(static_cast<float>(placement->x), static_cast<float>(placement->y));
        extra.ChangeGraphic(game.catalog->getItemFromGuid<Resource::ResourceItem>(event->Graphic()), drawer.get());
        extra.playMotion(event->Motion(), 0);
    }
}

// The glows are kept, as they are made once in the constructor. Afterwards Update() stops early
// until a background is loaded again.
void BattleViewer3D::reset() {
    drawer->Reset();
    friends = {};
    enemies = {};
    extras.clear();
}

void BattleViewer3D::finalize() {
    for (const auto& panel : turnChr)
        panel->Reset();
    skillEffect->Reset();
}

void BattleViewer3D::LoadResourceData(Catalog& records, const Rom::GameSettings& gameSettings) {
    BattleViewer::LoadResourceData(records, gameSettings);
    commandWindow = WindowSkin(records, gameSettings.systemGraphics.battleCommands3D);
    statusWindow = WindowSkin(records, gameSettings.systemGraphics.battleStatus3D);
}

void BattleViewer3D::ReleaseResourceData() {
    BattleViewer::ReleaseResourceData();
    commandWindow = statusWindow = {};
}

void BattleViewer3D::BattleStart(const Players& playerData, const Monsters& enemyMonsterData) {
    // An event may have stopped the last battle in the middle of a spell or a shake.
    skillEffect->setHidden(MapCharacter::HideCauses::BY_BATTLE, true);
    shakeValue = {};

    startOpeningCamera();
    BattleViewer::BattleStart(playerData, enemyMonsterData);
    HostUtil::changeScene(HostUtil::SceneType::BATTLE, true);
    // Set again because the constructor may have run long ago and the pointer is shared. It has to
    // be right before the actors are made below.
    BattleActor::map = drawer.get();
    prepareFriends(playerData);
    prepareEnemies(enemyMonsterData);
}

// The camera moves first, because the characters are updated with its angle. The characters come
// before the members' loop, which shows again the one glow that updateCharacters() has hidden.
void BattleViewer3D::Update(const Players& playerData, const Monsters& enemyMonsterData) {
    BattleViewer::Update(playerData, enemyMonsterData);
    if (!drawer->getRom())
        return;
    camera.update();
    drawer->Update(GameMain::getElapsedTime());
    updateCharacters();

    // Comparing with the state of the last frame starts the result camera once, on the frame that
    // enters Result, and not again in each frame that stays there.
    if (owner->battleState == BattleState::Result && oldState != BattleState::Result)
        startResultCamera();
    oldState = owner->battleState;

    // Stopping at the first empty place is enough, since the members' actors stand without gaps
    // from the front.
    for (int i = 0; i < std::min(countOf(playerData), MAX_FRIENDS) && friends[i]; ++i) {
        playerData[i]->statusWindowDrawPosition = screenPosOf(*friends[i], MapScene::EffectPosType::Head);
        placeInFrontOf(*friends[i], *turnChr[i]);
        directFriend(*playerData[i], *friends[i], *turnChr[i]);
    }
    for (const auto& monster : enemyMonsterData)
        if (BattleActor* actor = searchFromActors(monster.get()))
            followAilments(*monster, *actor);
}

void BattleViewer3D::updateCharacters() {
    const float yangle = camera.Now().yAngle;
    for (const auto& panel : turnChr) {
        panel->Update(drawer.get(), yangle);
        // Hidden anew in every frame. directFriend() shows the glow of the member that is
        // choosing, so a glow disappears by itself when its turn to choose is over.
        panel->setHidden(MapCharacter::HideCauses::BY_BATTLE, true);
    }
    skillEffect->Update(drawer.get(), yangle);
    const auto updateAll = [&](const auto& actors) {
        for (const auto& actor : actors)
            if (actor)
                actor->Update(drawer.get(), yangle);
    };
    updateAll(friends);
    for (const auto& extra : extras)
        extra->Update(drawer.get(), yangle);
    updateAll(enemies);
}

void BattleViewer3D::SetupVrCameraData(bool bUpdateInfo) {
    if (bUpdateInfo)
        m_VrCameraData.UpdateInfo(Rom::Map::CameraControlMode::NORMAL);
}

} // namespace Tavek::Engine
