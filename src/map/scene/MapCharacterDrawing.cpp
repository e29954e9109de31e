#include <algorithm>

#include "map/data/MapData.h"
#include "map/scene/MapBillboard.h"
#include "map/scene/MapCharacter.h"
#include "platform/gfx/ParticleInstance.h"
#include "platform/gfx/Primitives.h"
#include "platform/gfx/Render.h"
#include "platform/models/ModifiedModelInstance.h"

namespace Tavek::Engine {

using namespace SharpQorGfx;
using SharpQorMath::Matrix4;

namespace {

/// A sprite that sits or lies is drawn lower.
constexpr std::string_view DO_SUBMERGE_2D_MOTION_NAME[] = {"chair", "bed"};
constexpr float SUBMERGE_DEPTH = 0.5f;

// The outline pass tests the stencil that the hero pass writes, so its layer is the highest.
constexpr int HERO_LAYER = 1000, MODEL_LAYER = 1001, OUTLINE_LAYER = 1003;
constexpr int ALL_STENCIL_BITS = ~0;
constexpr float BODY_RADIUS = 1.5f, PARTICLE_RADIUS = 10;

Matrix4 translation(Vector3 to) {
    return Matrix4::translate(to.x, to.y, to.z);
}

/// Halves go to the even neighbour.
int nearestSector(float sectors, int count) {
    // The floored remainder keeps negative angles in range: -1 of 8 sectors becomes 7.
    return floorMod(toInt(std::nearbyint(sectors)), count);
}

// Settings stay on the records after the draw, so a pass starts from what the previous one left
// and sets just what differs.
template <class Prepare>
void drawPass(ModelInstance& model, Render& scn, Prepare prepare) {
    for (int i = 0; DrawInfo* record = model.getDrawInfo(i); ++i)
        prepare(*record);
    model.draw(scn);
}

} // namespace

// Causes are separate bits, so clearing one leaves the others: with 1 and 2 set, clearing 1 still
// leaves 2.
void MapCharacter::setHidden(HideCauses cause, bool hidden) {
    hide = HideCauses{hidden ? numberOf(hide) | numberOf(cause) : numberOf(hide) & ~numberOf(cause)};
}

void MapCharacter::temporarySetVisiblityForHost(bool v) {
    if (mdl)
        mdl->inst->setVisibility(v);
}

// The angle is stored so that a new graphic or sheet can be placed at once, without waiting for
// the next call.
void MapCharacter::updatePosAngle(float yangle, float elapsed) {
    recentYAngle = yangle;
    if (mdl) {
        // Facing (x 0, z 1) gives angle 0, and (x 1, z 0) a quarter turn.
        mdl->inst->setL2W(translation(getPosition()) * Matrix4::rotateY(std::atan2(mCurDir.x, mCurDir.z)));
        mdl->inst->update(elapsed);
        // Its textures scroll by a whole frame at each call, and a character may be placed twice in a frame.
        if (elapsed > 0)
            mdl->update();
    } else if (bil) {
        bil->setIndex(iX, getSheetRow(yangle));
    } else if (ptcl) {
        ptcl->update(elapsed, translation(getPosition()));
    }
}

// Needs a billboard. With more than four rows, direction and view angle are both counted in
// eighths: direction 0 at angle 0 gives row 4, and at angle 90 gives (0 + 4 + 2) % 8 = 6.
int MapCharacter::getSheetRow(float yangle) const {
    if (bil->getRowCount() > 4)
        return (nearestSector(mDirectionRad * -4 / PI, 8) + 4 + nearestSector(yangle / 45, 8)) % 8;

    // Indexed by facing, so its order must match the Facing values. An angle of 90 looks up once;
    // -90 becomes three turns.
    constexpr int seenAfterQuarterTurn[] = {Facing::POS_X, Facing::NEG_X, Facing::NEG_Z, Facing::POS_Z};
    int row = Facing::isValid(mDirection) ? mDirection : Facing::POS_Z;
    for (int turns = nearestSector(yangle / 90, 4); turns > 0; --turns)
        row = seenAfterQuarterTurn[row];
    return row;
}

bool MapCharacter::draw(Render& scn) {
    if (isHidden() || (useOverrideColor && overrideColor == SharpQorGfx::Color{}))
        return false;
    // Undoes the hiding that ChangeGraphic() leaves on a newly loaded model.
    temporarySetVisiblityForHost(true);
    if (!scn.viewVolumeCheck({x, y + offsetY, z}, getViewRadius()))
        return false;

    if (mdl) {
        drawModel(scn);
    } else if (bil) {
        drawBillboard(scn);
    } else if (ptcl) {
        for (DrawInfo* record : ptcl->getDrawInfo())
            MapData::setFogParam(*record);
        ptcl->draw(scn);
    } else if (mTentativeBox) {
        // The box is placed here because updatePosAngle() does not move it.
        mTentativeBox->setMatrix(translation(getPosition()));
        mTentativeBox->draw(scn);
    }
    return true;
}

// Measured around a point at the character's position plus offsetY. A sprite of 3 by 4 gives 5; a
// small model still gets at least BODY_RADIUS.
float MapCharacter::getViewRadius() const {
    if (ptcl)
        return PARTICLE_RADIUS;
    if (bil)
        return bil->sz.length();
    return mdl ? std::max(BODY_RADIUS, mdl->inst->getModel().getSize().length()) : BODY_RADIUS;
}

void MapCharacter::drawBillboard(Render& scn) {
    // Set afresh at each draw, so the lowering below does not add up.
    bil->mOrigin = getPosition();
    if (now2dMotion && std::ranges::count(DO_SUBMERGE_2D_MOTION_NAME, now2dMotion->name) > 0)
        bil->mOrigin.y -= SUBMERGE_DEPTH;
    bil->draw(scn);
}

void MapCharacter::drawModel(Render& scn) {
    // Shadow scenes take the single plain pass, even for the hero symbol.
    if (mapHeroSymbol && MapData::sInstance && !MapData::sInstance->isShadowScene(scn))
        return drawOutlinedModel(scn);
    // Sets again what drawOutlinedModel() leaves behind on the same records: stencil on, depth
    // test off and the outline layer.
    drawPass(*mdl->inst, scn, [](DrawInfo& record) {
        record.setStencilEnable(false);
        record.setDepthFunc(FUNCTYPE::kLEQUAL);
        record.setLayer(MODEL_LAYER);
        MapData::setFogParam(record);
    });
}

// The first two passes mark what is seen of the model. The third paints its tint there or, without one, its silhouette
// where it is covered.
void MapCharacter::drawOutlinedModel(Render& scn) {
    ModelInstance& model = *mdl->inst;
    std::vector<BLENDTYPE> ownBlends;
    // Blends are saved in record order, since the loop at the end looks them up by index.
    drawPass(model, scn, [&](DrawInfo& record) {
        ownBlends.push_back(record.getBlend());
        record.setStencilEnable(true);
        record.setStencilFunc(FUNCTYPE::kALWAYS, 1, ALL_STENCIL_BITS);
        // Pixels that pass the depth test are marked 1; those behind something keep their value.
        record.setStencilOp(STENCILOP::kREPLACE, STENCILOP::kKEEP, STENCILOP::kREPLACE);
        record.setColor(SharpQorGfx::Color::White);
        record.setLayer(HERO_LAYER);
        record.setDepthFunc(FUNCTYPE::kLEQUAL);
        MapData::setFogParam(record);
    });
    drawPass(model, scn, [&](DrawInfo& record) {
        // The solid shader also serves the third pass, which sets none itself.
        record.setShader(mSolidColorShader);
        record.setColor({0.001f, 0.001f, 0.001f, 0.001f});
        record.setBlend(BLENDTYPE::kADD);
    });
    drawPass(model, scn, [&](DrawInfo& record) {
        // 1 selects the marked pixels for a tint, 0 the unmarked ones for a silhouette.
        record.setStencilFunc(FUNCTYPE::kEQUAL, useOverrideColor ? 1 : 0, ALL_STENCIL_BITS);
        // A painted pixel moves on from 1 to 2, or from 0 to 1, so the next triangle over it no
        // longer matches and the blend is not laid on twice.
        record.setStencilOp(STENCILOP::kINC, STENCILOP::kINC, STENCILOP::kINC);
        if (useOverrideColor)
            record.setColor(overrideColor);
        // Covered parts would fail the usual depth test.
        record.setDepthFunc(FUNCTYPE::kALWAYS);
        record.setBlend(BLENDTYPE::kALPHA);
        record.setLayer(OUTLINE_LAYER);
    });
    // Without this the next draw would save the blend of the third pass as the model's own and run
    // its first pass with the solid shader.
    for (int i = 0; DrawInfo* record = model.getDrawInfo(i); ++i) {
        record->setBlend(ownBlends[static_cast<size_t>(i)]);
        record->setShader(mBaseShader);
    }
}

} // namespace Tavek::Engine
