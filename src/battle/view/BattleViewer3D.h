#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "battle/engine/BattleState.h"
#include "battle/view/BattleActor.h"
#include "battle/view/BattleCameraController.h"
#include "battle/view/BattleViewer.h"
#include "core/Routine.h"
#include "platform/math/Matrix4.h"
#include "platform/vr/VrCameraData.h"
#include "ui/framework/WindowSkin.h"

namespace Tavek::Engine {

class BattleSequenceManager;

/// The modern battle view: the combatants stand as actors on a map of their own, seen through a moving camera, under
/// a status row and the command window. The battle manager owns it for as long as its map scene lives.
class BattleViewer3D final : public BattleViewer {
public:
    using Matrix4 = SharpQorMath::Matrix4;
    using CameraSettings = Rom::ThirdPersonCameraSettings;

    static constexpr int MAX_FRIENDS = 4;
    static constexpr int MAX_ENEMIES = 6;
    /// The frames from the start of a blow until it lands, and until it is over.
    static constexpr int ATTACK_PRE_MOTIONTIME = 20;
    static constexpr int ATTACK_MOTIONTIME = 40;

    /// The cell around which the combatants are lined up, with z as its y.
    static Vector2 CenterOfField;

    // The field: BattleViewer3D.cpp

    explicit BattleViewer3D(GameMain& game);
    ~BattleViewer3D() override;
    void setOwner(BattleSequenceManager& manager) { owner = &manager; }

    /// Loads the background that the current map names, and the party's actors.
    Routine prepare();
    Routine prepare(Guid battleBg);
    Routine SetBackGround(Guid battleBg) override;
    /// An `x` of 0 or less stands for the middle of the background.
    void SetBackGroundCenter(int x, int y);
    /// Drops the background and every actor.
    void reset();
    void finalize();

    void LoadResourceData(Catalog& catalog, const Rom::GameSettings& gameSettings) override;
    void ReleaseResourceData() override;
    void BattleStart(const Players& playerData, const Monsters& enemyMonsterData) override;
    void Update(const Players& playerData, const Monsters& enemyMonsterData) override;

    void SetupVrCameraData(bool bUpdateInfo) override;
    VrCameraData* GetVrCameraData() override { return &m_VrCameraData; }

    // The actors: BattleViewer3DActors.cpp. A search gives null when it finds none.

    BattleActor* searchFromActors(const BattleCharacterBase* combatant) const;
    BattleActor* searchFromActors(const MapCharacter* body) const;
    /// The first of the candidates whose actor lies under the pointer. Null candidates are passed over.
    std::shared_ptr<BattleCharacterBase> pickCharacter(const Combatants& candidates) const;
    /// Null when the party's places are all taken.
    BattleActor* AddPartyMember(const std::shared_ptr<BattlePlayerData>& data);
    /// The later members' actors move up.
    void RemovePartyMember(const BattleCharacterBase& member);
    /// Whether a monster that arrives in that slot (counted from 1) would find a place.
    bool hasRoomForEnemy(int index) const;
    /// Replaces the actor of the monster whose `UniqueID` is `index`, if there is one. Null without room.
    BattleActor* AddEnemyMember(const std::shared_ptr<BattleEnemyData>& data, int index, bool useLayout);

    // Acting out commands: BattleViewer3DActions.cpp

    /// Every combatant's action handler. `action` is false for its reaction to another's command.
    void executeAction(BattleCharacterBase& self, bool action, bool start);
    /// False while a blow is under way and has not landed.
    bool isCurrentActorReady() const;
    std::string_view getCurrentCameraTag() const { return camera.CurrentTag(); }

    // Drawing: BattleViewer3DDrawing.cpp, and BattleViewer3DHud.cpp for what lies over the field

    void Draw(const Players& playerData, const Monsters& enemyMonsterData) override;
    /// The field and the action effects alone.
    void DrawField(const Players& playerData, const Monsters& enemyMonsterData);
    static void createCameraMatrix(Matrix4& p, Matrix4& v, const CameraSettings& camera, float aspect);

    /// The background. Its `getRom()` is null while none is loaded.
    const std::unique_ptr<MapData> drawer;
    /// In the order of the members; the places after the last are empty.
    std::array<std::unique_ptr<BattleActor>, MAX_FRIENDS> friends;
    BattleCameraController camera;
    /// How far a screen shake moves the picture.
    Vector2 shakeValue;

private:
    using BattleCamera = Rom::GameSettings::BattleCamera;

    std::shared_ptr<Rom::Map> copyBackground(const Guid& battleBg) const;
    void centreField();
    void placeExtras(Rom::Map& background);
    void updateCharacters();
    const GameData::Party& party() const;

    void prepareFriends(const Players& playerData);
    void prepareEnemies(const Monsters& enemyMonsterData);
    BattleActor& placeFriend(const std::shared_ptr<BattlePlayerData>& data, int place, int count);
    BattleActor& placeEnemy(const std::shared_ptr<BattleEnemyData>& data, int place, int count, bool useLayout);
    void cast(BattleActor& actor, const std::shared_ptr<BattleCharacterBase>& combatant);
    std::optional<int> findEnemyPlace(int index) const;
    /// The party's, then the monsters'.
    std::vector<BattleActor*> actors() const;
    /// Puts a glow on the cell to which a member steps forward.
    void placeInFrontOf(const BattleActor& member, MapCharacter& glow) const;

    /// A key of the game's settings, which count from the middle of the field.
    static CameraSettings onField(CameraSettings key);
    /// Whether the player wants the camera to move in that situation.
    bool isCameraEnabled(int situation) const;
    void startOpeningCamera();
    void startResultCamera();
    void directFriend(const BattlePlayerData& player, BattleActor& actor, MapCharacter& glowPanel) const;
    /// Lays the actor down or raises it. True while it lies.
    static bool followAilments(const BattleCharacterBase& combatant, BattleActor& actor);
    void startCommand(const BattleCharacterBase& self, BattleActor& actor);
    void endCommand(const BattleCharacterBase& self, BattleActor& actor);
    void startAttack(const BattleCharacterBase& self, BattleActor& actor);
    void frameAttack(const BattleActor& attacker, const BattleActor& target);
    void startSkill(const BattleCharacterBase& self, BattleActor& actor);
    void startItem(BattleActor& actor);
    void frameUser(const BattleActor& user, const CameraSettings& from, const CameraSettings& to, int time,
                   BattleCamera::TweenType tween);

    void draw(SharpQorGfx::Render& scn);
    void drawCharacters(SharpQorGfx::Render& scn, bool isShadowScene);

    void drawEnemyInfo(const Monsters& enemyMonsterData);
    void drawPlayerInfo(const Players& playerData);
    /// Notes the monster as `selected` when the target cursor is on it.
    Color tintOfEnemy(BattleEnemyData& monster, BattleActor& actor, BattleEnemyData*& selected) const;
    Color tintOfPlayer(BattlePlayerData& player, BattleActor& actor) const;
    /// Moves the action effect that is aimed at the combatant onto its actor, and gives its flash. None without one.
    std::optional<Color> followEffect(BattleCharacterBase& combatant, const BattleActor& actor) const;
    Vector2 screenPosOf(const BattleActor& actor, MapScene::EffectPosType part) const;
    void drawIcons(const BattleCharacterBase& combatant, const BattleActor& actor) const;
    void drawPlayerPanel(const BattlePlayerData& player, int row) const;
    void drawCommandWindow();

    BattleSequenceManager* owner = nullptr;
    const BattleCamera& btc;
    /// By slot, where that was free.
    std::array<std::unique_ptr<BattleActor>, MAX_ENEMIES> enemies;
    /// The events of the background map. They only stand there.
    std::vector<std::shared_ptr<MapCharacter>> extras;
    /// The glow under each member while it chooses a command, and the one under a caster.
    std::array<std::shared_ptr<MapCharacter>, MAX_FRIENDS> turnChr;
    std::shared_ptr<MapCharacter> skillEffect;

    // The projection and the view of the last frame drawn.
    Matrix4 p = Matrix4::identity();
    Matrix4 v = Matrix4::identity();
    WindowSkin statusWindow, commandWindow;
    BattleState oldState = BattleState::StartFlash;
    VrCameraData m_VrCameraData;
};

} // namespace Tavek::Engine
