#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/engine/BattleState.h"
#include "battle/view/BattleActor.h"
#include "battle/view/BattleCameraController.h"
#include "battle/view/BattleViewer.h"
#include "core/Routine.h"
#include "platform/gfx/Drawable.h"
#include "platform/math/Matrix4.h"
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
    void BattleStart(const PlayerList& playerData, const EnemyList& enemyMonsterData) override;
    void Update(const PlayerList& playerData, const EnemyList& enemyMonsterData) override;

    void SetupVrCameraData(bool bUpdateInfo) override;
    VrCameraData* GetVrCameraData() override;

    // The actors: BattleViewer3DActors.cpp. A search gives null when it finds none.

    BattleActor* searchFromActors(const BattleCharacterBase* combatant) const;
    BattleActor* searchFromActors(const MapCharacter* body) const;
    /// The first of the candidates whose actor lies under the pointer. Null candidates are passed over.
    std::shared_ptr<BattleCharacterBase>
    pickCharacter(const std::vector<std::shared_ptr<BattleCharacterBase>>& candidates) const;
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

    // Drawing: BattleViewer3DDrawing.cpp, BattleViewer3DHud.cpp

    void Draw(const PlayerList& playerData, const EnemyList& enemyMonsterData) override;
    /// The field and the action effects alone.
    void DrawField(const PlayerList& playerData, const EnemyList& enemyMonsterData);
    static void createCameraMatrix(Matrix4& p, Matrix4& v, const CameraSettings& camera, float aspect);

    /// The background. Its `getRom()` is null while none is loaded.
    const std::unique_ptr<MapData> drawer;
    /// In the order of the members; the places after the last are empty.
    std::array<std::unique_ptr<BattleActor>, MAX_FRIENDS> friends;
    BattleCameraController camera;
    /// How far a screen shake moves the picture.
    Vector2 shakeValue;
};

} // namespace Tavek::Engine
