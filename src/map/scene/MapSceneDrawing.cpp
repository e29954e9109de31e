// The order in which the scene's layers are drawn.

#include <array>
#include <cmath>

#include "battle/engine/BattleSequenceManager.h"
#include "battle/view/EffectDrawer.h"
#include "map/data/MapData.h"
#include "map/scene/MapBillboard.h"
#include "map/scene/MapCharacter.h"
#include "map/scene/MapEngine.h"
#include "map/scene/MapScene.h"
#include "map/scene/Viewpoint.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/HostUtil.h"
#include "platform/gfx/Render.h"
#include "platform/vr/Func.h"
#include "platform/vr/VrDrawer.h"
#include "script/SpriteManager.h"
#include "shell/HostEntry.h"

namespace Tavek::Engine {

using SharpQorGfx::Render;
using SharpQorMath::Matrix4;

namespace {

/// Whether a ball on the map may reach the screen, for skipping what is far out of sight. The host shows twice the
/// projection's view each way, so the screen spans -2..2 of its clip space; the test allows twice that again, and
/// errs only toward drawing.
class SightTest {
public:
    SightTest(const Matrix4& projection, const Matrix4& view) : isUsable(view != Matrix4::identity()) {
        const auto clipOf = [&](Vector3 point) { return projection * view * toRenderSpace(point); };
        origin = clipOf({});
        for (int axis = 0; axis < 3; ++axis) {
            Vector3 unit;
            unit.set(axis, 1);
            perUnit[static_cast<size_t>(axis)] = clipOf(unit) - origin;
        }
        const auto spreadOf = [&](auto part) {
            return std::hypot(part(perUnit[0]), part(perUnit[1]), part(perUnit[2]));
        };
        spread = {spreadOf([](Vector4 v) { return v.x; }), spreadOf([](Vector4 v) { return v.y; }),
                  spreadOf([](Vector4 v) { return v.w; })};
    }

    bool mayReach(Vector3 centre, float radius) const {
        if (!isUsable)
            return true;
        const Vector4 clip = origin + perUnit[0] * centre.x + perUnit[1] * centre.y + perUnit[2] * centre.z;
        // No point of the ball lies within the bound when even its nearest one lies outside.
        const float bound = SCREEN_SPAN * (std::abs(clip.w) + radius * spread.z);
        return !(std::abs(clip.x) - radius * spread.x > bound || std::abs(clip.y) - radius * spread.y > bound);
    }

private:
    static constexpr float SCREEN_SPAN = 4;

    bool isUsable;
    Vector4 origin;
    /// What a step of one along each axis of the map adds.
    std::array<Vector4, 3> perUnit;
    /// How far clip x, y and w change at most over a step of one in any direction.
    Vector3 spread;
};

/// From a character's position: the sprite's diagonal, the pull of its top edge toward the camera, and the depth to
/// which it sinks.
float reachOf(const MapBillboard& sprite) {
    constexpr float SINKING = 1;
    return sprite.sz.length() + MapBillboard::BIL_ADJUST_LIMIT + SINKING;
}

} // namespace

void MapScene::Draw() {
    if (isLoading || isBattleLoading) {
        drawTint();
        owner->DrawLoadingText();
        return;
    }
    if (map && (owner->IsBattle2D() || !isBattleShown()))
        drawField();
    // What parallel scripts queue behind a 3D battle must not pile up for its end.
    effectDrawEntries.clear();
    if (isBattle)
        battleSequenceManager->Draw();
    drawWindowLayer();
    // The change will load behind this frame rather than a black one.
    if (isMapChangeReserved())
        HostEntry::capture();
}

void MapScene::drawField() {
    HostUtil::changeScene(HostUtil::SceneType::MAP, false);
    createCameraMatrix(pp, vv);
    mapEngine->draw();
    drawPictureLayer();

    Render& render = *Render::getDefaultRender();
    render.setViewMatrix(pp, vv);
    mapDrawer->afterViewPositionFixProc(render);
    if (SharpQorVr::Func::IsReady())
        VrDrawer::DrawVr(*mapDrawer, m_VrCameraData.get(), pp, vv);
    else
        render.addDrawable(*mapDrawer);
}

void MapScene::drawCharacters(Render& scn, bool isShadowScene) {
    Matrix4 projection, view;
    scn.getViewMatrix(projection, view);
    const SightTest sight(projection, view);
    for (const auto& character : mapCharList) {
        // A sprite's quad is built on the CPU every frame, even where the host would cull it.
        const MapBillboard* sprite = character->getMapBillboard();
        if (!sprite || (!isShadowScene && sight.mayReach(character->getPosition(), reachOf(*sprite))))
            character->draw(scn);
    }
}

void MapScene::drawPictureLayer() {
    spManager->Draw(0, SpriteManager::SYSTEM_SPRITE_INDEX);
    for (; !effectDrawEntries.empty(); effectDrawEntries.pop_back()) {
        const EffectDrawEntry& entry = effectDrawEntries.back();
        entry.efDrawer->draw(entry.x, entry.y, true);
    }
    drawTint();
}

void MapScene::drawTint() const {
    constexpr int TINT_Z_ORDER = 1;
    Graphics::DrawFillRect(0, 0, Graphics::ViewportWidth(), Graphics::ViewportHeight(), screenColor, TINT_Z_ORDER);
}

} // namespace Tavek::Engine
