/*
 * Swaps the graphic of a map character and releases the last one. ChangeGraphic() empties the old
 * state, asks getDisplayType() which loader to run, then places the result at the last known
 * angle. The loaders fill one of bil, ptcl or mdl, and the rest of the class branches on which of
 * them is set. When a particle or model fails to load, a plain box takes its place, so the
 * character can still be seen on the map.
 */
#include <algorithm>

#include "database/FileUtil.h"
#include "database/resource/Character.h"
#include "database/resource/MapObject.h"
#include "database/resource/Monster.h"
#include "map/scene/MapBillboard.h"
#include "map/scene/MapCharacter.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/ParticleInstance.h"
#include "platform/gfx/Primitives.h"
#include "platform/gfx/Shader.h"
#include "platform/gfx/Texture.h"
#include "platform/models/ModifiedModelInstance.h"

namespace Tavek::Engine {

using namespace SharpQorGfx;

namespace {

/// Monster pictures are drawn for the battle screen, at twice the resolution of sheets.
constexpr float MONSTER_SCALE = 0.5f;

} // namespace

// A character resource names its own type. Otherwise map objects are models and the rest, such as
// monsters, are billboards.
MapCharacter::DisplayType MapCharacter::getDisplayType() const {
    if (const auto* figure = dynamic_cast<const Resource::Character*>(character))
        return figure->getDisplayType();
    return isMapObject() ? DisplayType::MODEL : DisplayType::BILLBOARD;
}

// A null image leaves the character with no graphic and no shaders.
void MapCharacter::ChangeGraphic(Resource::ResourceItem* image, const MapData* map) {
    Reset(true);
    character = image;
    mMapObject = dynamic_cast<const Resource::MapObject*>(image);
    if (!image)
        return;
    if (map)
        y = getAdjustedYPosition(map);

    // Loaded after Reset(), which clears both, and before the loaders, because
    // loadAmbientTexture() may replace the base shader.
    mBaseShader = Shader::load("map");
    mSolidColorShader = Shader::load("legacy_notex");
    switch (getDisplayType()) {
    case DisplayType::BILLBOARD: loadBillboard(); break;
    case DisplayType::PARTICLE: loadParticle(); break;
    case DisplayType::MODEL: loadModel(); break;
    }
    // It may be drawn, or left out, before its next update.
    updatePosAngle(recentYAngle);
    // A model stays invisible until draw() turns it on.
    temporarySetVisiblityForHost(false);
}

// Only a character sheet sets now2dMotion, and animateSheet() does nothing without it, so a
// monster picture stands still. Another kind of resource leaves bil empty.
void MapCharacter::loadBillboard() {
    if (const auto* sheet = dynamic_cast<const Resource::Character*>(character)) {
        bil = std::make_unique<MapBillboard>(sheet->path, sheet->animationFrame, sheet->getDivY(), 1);
        bil->blend = BLENDTYPE::kALPHA;
        // The column and the way of a ping-pong go on from the last graphic.
        now2dMotion = sheet;
        // A negative speed counts as 0, which moves on a column at each animateSheet() call.
        billboardAnimRemain = std::max(sheet->animationSpeed, 0);
    } else if (dynamic_cast<const Resource::Monster*>(character)) {
        bil = std::make_unique<MapBillboard>(character->path, 1, 1, MONSTER_SCALE);
        bil->blend = BLENDTYPE::kPREMULTIPLIED;
    }
}

void MapCharacter::loadParticle() {
    ptcl = Graphics::LoadParticle(character->path);
    if (!ptcl)
        return genTantative();
    ptcl->start(SharpQorMath::Matrix4::translate(x, y, z));
    for (DrawInfo* record : ptcl->getDrawInfo())
        record->setShader(Shader::load("particle"));
}

void MapCharacter::loadModel() {
    mdl = Graphics::LoadModel(character->path);
    if (!mdl)
        return genTantative();
    // Nearest filtering keeps the texels of the base texture sharp when enlarged. Records without
    // a texture in slot 0 are passed over.
    for (int i = 0; const DrawInfo* record = mdl->inst->getDrawInfo(i); ++i)
        if (const auto& texture = record->getTexture(0))
            texture->setMagFilter(TEXTUREFILTER::kNEAREST);
    loadAmbientTexture();
    loadModelMotions();
}

// For "models/knight.fbx" this looks for "models/texture/knight_ambient.png" and, when there is
// none, leaves the plain shader in place.
void MapCharacter::loadAmbientTexture() {
    const std::string name = FileUtil::getFileNameWithoutExtension(character->path) + "_ambient.png";
    if (!FileUtil::exists(FileUtil::getDirName(character->path) + "/texture/" + name))
        return;
    // Kept in mBaseShader too, because drawOutlinedModel() puts that shader back after its passes.
    mBaseShader = Shader::load("map_with_amb");
    DrawInfo& first = *mdl->inst->getDrawInfo(0);
    first.setTexture(1, Texture::loadFromResourceServer(name));
    first.setShader(mBaseShader);
}

// A box that already exists is kept. Its position is set in draw().
void MapCharacter::genTantative() {
    if (mTentativeBox)
        return;
    mTentativeBox = std::make_unique<BoxFillPrimitive>();
    mTentativeBox->setColor(0.3f, 1, 0.2f, 1);
    mTentativeBox->setSize(0.5f, 0.5f, 0.5f);
    mTentativeBox->setShaderName("map_notex");
    mTentativeBox->setCull(CommonPrimitive::CULLTYPE::BACK);
}

// Members are emptied as their contents are handed to the unload calls, so none keeps pointing at
// a released graphic. The resource in character stays set; ChangeGraphic() replaces it right
// after.
void MapCharacter::Reset(bool forChangeGraphic) {
    Graphics::UnloadModel(std::exchange(mdl, nullptr));
    for (const auto& motion : std::exchange(m_motions, {}))
        Graphics::UnloadModel(motion);
    Graphics::UnloadParticle(std::exchange(ptcl, nullptr));
    bil.reset();
    // Cleared so that playSheet() does not take a sheet for the one already showing.
    now2dMotion = nullptr;
    mTentativeBox.reset();
    mBaseShader = mSolidColorShader = nullptr;
    if (!forChangeGraphic)
        isDestroyed = true;
}

// Twice the height of the centre is the full height of a model standing on its origin: a centre at
// 0.9 gives 1.8. Particles and the box count as 0.
float MapCharacter::getHeight() const {
    if (mdl)
        return mdl->inst->getModel().getCenter().y * 2;
    return bil ? bil->sz.y : 0;
}

void MapCharacter::setBlend(BLENDTYPE type) {
    if (bil)
        bil->blend = type;
}

void MapCharacter::setBillboardSize(float width, float height) {
    if (bil)
        bil->sz = {width, height};
}

// Channels go from 0..255 to 0..1, so 255 becomes 1 and 51 becomes 0.2. A sprite takes the colour
// directly; a model only has it stored, and drawOutlinedModel() applies it while useOverrideColor
// is set.
void MapCharacter::ChangeColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    const SharpQorGfx::Color color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    if (bil)
        bil->color = overrideColor = color;
    // A model's tint is added by its alpha, where a sprite's multiplies; for both, white stands for none.
    if (mdl)
        overrideColor = color == SharpQorGfx::Color::White ? SharpQorGfx::Color{1, 1, 1, 0} : color;
}

} // namespace Tavek::Engine
