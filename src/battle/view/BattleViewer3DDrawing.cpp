// The order in which a 3D battle is drawn, and its field.

#include <utility>

#include "battle/view/BattleViewer3D.h"
#include "map/data/MapData.h"
#include "map/data/scenery/SkyDrawer.h"
#include "map/scene/MapCharacter.h"
#include "map/scene/Viewpoint.h"
#include "platform/gfx/HostUtil.h"
#include "platform/gfx/Render.h"

namespace Tavek::Engine {

using SharpQorGfx::Render;

// The info calls come first because DrawField relies on them: they set the actors' colours and
// move the EffectPosition of the effects' targets, which drawActionEffect then reads. The command
// window and whatever Draw_Tiny shows follow the field.
void BattleViewer3D::Draw(const Players& playerData, const Monsters& enemyMonsterData) {
    drawEnemyInfo(enemyMonsterData);
    drawPlayerInfo(playerData);
    // A target without an actor yields no position, and drawDamageTexts then drops its text
    // instead of waiting.
    drawDamageTexts([this](BattleCharacterBase& target) -> std::optional<Vector2> {
        if (const BattleActor* actor = searchFromActors(&target))
            return screenPosOf(*actor, MapScene::EffectPosType::Body);
        return std::nullopt;
    });
    DrawField(playerData, enemyMonsterData);
    if (displayWindow == WindowType::PlayerCommandWindow)
        drawCommandWindow();
    Draw_Tiny();
}

void BattleViewer3D::DrawField(const Players& /*playerData*/, const Monsters& /*enemyMonsterData*/) {
    HostUtil::changeScene(HostUtil::SceneType::BATTLE, false);
    drawActionEffect(monsterEffectDrawer, effectDrawTargetMonsterList);
    drawActionEffect(playerEffectDrawer, effectDrawTargetPlayerList);
    draw(*Render::getDefaultRender());
}

// The camera circles a point whose ground coordinates are x and y, so camera.y becomes the third
// axis and height the second.
void BattleViewer3D::createCameraMatrix(Matrix4& p, Matrix4& v, const CameraSettings& camera, float aspect) {
    const Viewpoint view =
        Viewpoint::orbiting({camera.x, camera.height, camera.y}, camera.xAngle, camera.yAngle, camera.distance);
    v = view.viewMatrix();
    p = view.depth.projection(camera.fov, aspect);
}

void BattleViewer3D::draw(Render& scn) {
    if (!drawer->getRom())
        return;
    // The pointer is null while this scene is drawn and is put back at the end, so a return added
    // in between would lose it.
    Render* const pickupscene = std::exchange(MapData::pickupscene, nullptr);
    const float aspect = GameMain::getScreenAspect();
    createCameraMatrix(p, v, camera.Now(), aspect);
    // A shake has moved the host camera's projection, which then has to stay.
    if (shakeValue == Vector2())
        scn.resetCameraMatrix();
    scn.setViewMatrix(p, v);
    drawer->afterViewPositionFixProc(scn);
    if (SkyDrawer* sky = drawer->GetSkyDrawer())
        sky->setProj(SKY_DEPTH.projection(camera.Now().fov, aspect));
    drawer->draw(scn);
    MapData::pickupscene = pickupscene;
}

// The shadow flag reaches friends and enemies alone; panels, skill effect and extras draw the same
// way in both passes. Slots of friends and enemies may be null, entries of turnChr and extras may
// not.
void BattleViewer3D::drawCharacters(Render& scn, bool isShadowScene) {
    for (const auto& panel : turnChr)
        panel->draw(scn);
    skillEffect->draw(scn);
    const auto drawAll = [&](const auto& actors) {
        for (const auto& actor : actors)
            if (actor)
                actor->Draw(scn, isShadowScene);
    };
    drawAll(friends);
    for (const auto& extra : extras)
        extra->draw(scn);
    drawAll(enemies);
}

} // namespace Tavek::Engine
