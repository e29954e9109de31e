/*
 * Loads the map's sky model, if it has one, and draws it with a projection of its own. The owner
 * sets the projection and the player offset before Draw, which uses both and then restores the
 * render's matrices. Reset unloads the model, after which Draw does nothing.
 */
#include "map/data/scenery/SkyDrawer.h"

#include "database/Catalog.h"
#include "database/resource/MapBackground.h"
#include "map/data/MapData.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/ModelData.h"
#include "platform/gfx/Render.h"
#include "platform/models/ModifiedModelInstance.h"

namespace Tavek::Engine {

namespace {

constexpr int SKY_LAYER = -1;

std::shared_ptr<ModifiedModelInstance> loadSky(const Rom::Map& map) {
    if (map.bgType != Rom::Map::BgType::MODEL)
        return nullptr;
    const auto* background = Catalog::sInstance->getItemFromGuid<Resource::MapBackground>(map.skyModel);
    return background ? Graphics::LoadModel(background->path) : nullptr;
}

} // namespace

SkyDrawer::SkyDrawer(const MapData& owner) : skyModel(loadSky(*owner.mapRom)) {
    if (!skyModel)
        return;
    for (int i = 0; SharpQorGfx::DrawInfo* record = skyModel->inst->getDrawInfo(i); ++i) {
        // Without depth writes the sky cannot hide what is drawn after it, however the two depths
        // compare.
        record->setDepthWrite(false);
        record->setCull(SharpQorGfx::CULLTYPE::kBACK);
        record->setLayer(SKY_LAYER);
    }
}

void SkyDrawer::Draw(SharpQorGfx::Render& scn) {
    if (!skyModel || !skyModel->inst->instance)
        return;
    SharpQorMath::Matrix4 mapProjection, view;
    scn.getViewMatrix(mapProjection, view);
    // Only the projection is exchanged; the view stays, so the sky turns with the camera.
    scn.setViewMatrix(proj, view);

    SharpQorGfx::ModelInstance& model = *skyModel->inst;
    // The scale starts from the model's own object and not from the instance, so it does not grow
    // from one draw to the next.
    model.instance->setLocalScale(model.getModel().obj->localScale() * SharpQorGfx::ModelData::SCALE_FOR_HOST);
    model.instance->setLocalPosition(offset);
    model.draw(scn);

    scn.setViewMatrix(mapProjection, view);
}

void SkyDrawer::Reset() {
    // Leaves the member null, so that the destructor does not unload the model again.
    if (skyModel)
        Graphics::UnloadModel(std::exchange(skyModel, nullptr));
}

} // namespace Tavek::Engine
