/*
 * Stands one object on the map as a model, or as a coloured box when its model could not be
 * loaded. The constructor loads and prepares the model, place gives it a position, and draw runs
 * after that. A model that is not animated is handed to the batcher of its model definition when
 * it is placed, so draw passes over it outside the picking render. An animated model and the box
 * carry a matrix of their own and are drawn here.
 */
#include "map/data/MapObjectInstance.h"

#include "database/resource/MapObject.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Primitives.h"
#include "platform/gfx/StaticModelBatcher.h"
#include "platform/gfx/Texture.h"
#include "platform/models/ModifiedModelData.h"
#include "platform/models/ModifiedModelInstance.h"

namespace Tavek::Engine {

using SharpQorGfx::DrawInfo;
using SharpQorGfx::StaticModelBatcher;
using SharpQorMath::Matrix4;

namespace {

constexpr float BOX_SIZE_PER_CELL = 0.45f;
constexpr std::string_view LIGHT_ON_MOTION = "lightON";
/// Of a model's draw records, those that get sharp texels.
constexpr int MAX_SHARPENED_RECORDS = 100;

} // namespace

MapObjectInstance::MapObjectInstance(std::shared_ptr<Rom::Map::MapObjectRef> placement,
                                     const Resource::MapObject& object, bool lightOn)
    : info(std::move(placement)), mo(object), minst(Graphics::LoadModel(object.path)) {
    if (minst)
        prepareModel(lightOn);
    else
        createBox();
}

MapObjectInstance::~MapObjectInstance() {
    if (minst)
        Graphics::UnloadModel(minst);
}

void MapObjectInstance::createBox() {
    // The bounds are inclusive cell numbers, hence each + 1: minx 0 and maxx 1 span two cells and
    // give 2 * 0.45 = 0.9.
    const Vector3 size = Vector3(mo.maxx - mo.minx + 1, mo.maxy + 1, mo.maxz - mo.minz + 1) * BOX_SIZE_PER_CELL;
    mTentativeBox = std::make_unique<SharpQorGfx::BoxFillPrimitive>();
    mTentativeBox->setColor(0.3f, 0.2f, 1, 1);
    mTentativeBox->setSize(size.x, size.y, size.z);
    mTentativeBox->setShaderName("map_notex");
    mTentativeBox->setCull(SharpQorGfx::CommonPrimitive::CULLTYPE::BACK);
}

void MapObjectInstance::prepareModel(bool lightOn) {
    SharpQorGfx::ModelInstance& model = *minst->inst;
    // The records end at the first null, so a model with fewer than the limit stops early.
    for (int i = 0; i < MAX_SHARPENED_RECORDS; ++i) {
        DrawInfo* record = model.getDrawInfo(i);
        if (!record)
            break;
        if (const auto& texture = record->getTexture(0))
            texture->setMagFilter(SharpQorGfx::TEXTUREFILTER::kNEAREST);
    }

    ModifiedModelData& definition = *minst->modifiedModel;
    definition.createBacher();
    if (!definition.motions.empty())
        model.playMotion(definition.motions.front().name, 0);
    // Comes after the first motion, so that lightON is the last one asked for when the model has
    // it.
    if (lightOn && model.containsMotion(LIGHT_ON_MOTION))
        model.playMotion(LIGHT_ON_MOTION, 0);
}

// lastAngle starts empty, so the first call gets past the comparison even at position zero.
// Repeated calls with the same values end there, which keeps a still object from being added to
// the batcher again.
void MapObjectInstance::place(float y, float angle) {
    // The record's y runs along the map's z axis; the height comes from the caller.
    const Vector3 position(info->x, y, info->y);
    // The host keeps a model where it was put.
    if (position == lastPosition && angle == lastAngle)
        return;
    lastPosition = position;
    lastAngle = angle;

    const Matrix4 centre = Matrix4::translate(position.x + 0.5f, y, position.z + 0.5f);
    if (!minst)
        mTentativeBox->setMatrix(centre);
    else if (mo.isAnimated)
        minst->inst->setL2W(centre * Matrix4::rotateY(angle));
    else
        addToBatcher(centre * Matrix4::rotateY(angle));
}

void MapObjectInstance::addToBatcher(const Matrix4& matrix) {
    ModifiedModelData& definition = *minst->modifiedModel;
    // The first placement that finds no batcher makes it, and later ones add to it.
    if (!definition.batcher)
        definition.batcher = std::make_shared<StaticModelBatcher>(definition.model, 0);
    // The next draw instance is static state of the batcher class. It is set just for this one
    // addInstance and then cleared, or a later call would pick up this object's instance.
    StaticModelBatcher::setNextDrawInstance(minst->inst.get());
    definition.batcher->addInstance(matrix);
    StaticModelBatcher::setNextDrawInstance(nullptr);
}

void MapObjectInstance::draw(SharpQorGfx::Render& render, float elapsed, bool isPicking) {
    if (!minst) {
        mTentativeBox->draw(render);
        return;
    }
    if (!mo.isAnimated && !isPicking)
        return;
    // Both renders use the same draw records, so the depth test is set anew before every draw.
    setDepthTests(isPicking);
    if (!isPicking)
        minst->update();
    minst->inst->update(elapsed);
    minst->inst->draw(render);
}

void MapObjectInstance::setDepthTests(bool isPicking) {
    using enum SharpQorGfx::FUNCTYPE;
    // In the picking render additive records never pass the depth test and leave no mark; in the
    // normal render they go back to kLEQUAL.
    for (int i = 0; DrawInfo* record = minst->inst->getDrawInfo(i); ++i)
        record->setDepthFunc(isPicking && record->getBlend() == SharpQorGfx::BLENDTYPE::kADD ? kNEVER : kLEQUAL);
}

} // namespace Tavek::Engine
