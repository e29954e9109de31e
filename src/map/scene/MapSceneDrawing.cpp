// The order in which the scene's layers are drawn.

#include "battle/engine/BattleSequenceManager.h"
#include "battle/view/EffectDrawer.h"
#include "map/data/MapData.h"
#include "map/scene/MapCharacter.h"
#include "map/scene/MapEngine.h"
#include "map/scene/MapScene.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/HostUtil.h"
#include "platform/gfx/Render.h"
#include "platform/vr/Func.h"
#include "platform/vr/VrDrawer.h"
#include "script/SpriteManager.h"
#include "shell/HostEntry.h"

namespace Tavek::Engine {

using SharpQorGfx::Render;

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
    for (const auto& character : mapCharList) {
        if (!isShadowScene || !character->isBillboard())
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
    Graphics::DrawFillRect(0, 0, Graphics::ViewportWidth(), Graphics::ViewportHeight(), screenColor);
}

} // namespace Tavek::Engine
