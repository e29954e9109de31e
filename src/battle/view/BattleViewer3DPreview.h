#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "battle/view/BattleActor.h"
#include "battle/view/BattleCameraController.h"
#include "platform/gfx/Drawable.h"

namespace Tavek::Engine {

/// Lines up the starting party and a few monsters and plays one camera move, so that an authoring tool can show what
/// a battle camera setting looks like. The game itself never makes one.
class BattleViewer3DPreview final : public SharpQorGfx::Drawable {
public:
    using CameraSettings = BattleCameraController::Settings;
    /// Tells the map to stand on, and the heading of the camera that the sprites face.
    using GetUpdateInfo = std::function<void(MapData*& drawer, float& yangle)>;

    BattleViewer3DPreview(GetUpdateInfo infoGetter, Catalog& catalog);
    void finalize();

    /// Jumps to `start` and glides to `end`.
    void setTweenData(const CameraSettings& start, const CameraSettings& end, float tweenTime,
                      BattleCameraController::TweenType tweenType);
    void Update(const MapData* drawer, float yangle);
    /// Also updates.
    void draw(SharpQorGfx::Render& scn) override;

    const CameraSettings& getCurrentAngle() const { return camera.Now(); }
    /// The origin when there is no such member.
    Vector3 getFriendPos(int index) const;

    bool hideMonsters = false;

private:
    void lineUpParty(Catalog& catalog);
    void lineUpMonsters(const Catalog& catalog);

    std::vector<std::unique_ptr<BattleActor>> friends, enemies;
    GetUpdateInfo getUpdateInfo;
    BattleCameraController camera;
};

} // namespace Tavek::Engine
