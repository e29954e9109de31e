/*
 * Draws one cell of a sprite sheet on a quad that is rebuilt from the camera at every `draw`.
 * `placeCorners` sets the positions in `mQuad` and `selectCell` the texture coordinates; `isHit`
 * later reads the same corners, so it answers for the last drawn frame. The texture comes from
 * `changeGraphic`, and without one `draw` returns at once and leaves `mQuad` as it was.
 */
#include "map/scene/MapBillboard.h"

#include <algorithm>
#include <array>

#include "database/FileUtil.h"
#include "host/scene/Camera.h"
#include "map/data/MapData.h"
#include "platform/gfx/HostUtil.h"
#include "platform/gfx/Render.h"
#include "platform/gfx/Shader.h"
#include "platform/gfx/Texture.h"

namespace Tavek::Engine {

using namespace SharpQorGfx;
using SharpQorMath::Matrix4;

namespace {

constexpr float PIXELS_PER_UNIT = 48;
/// The quad tilts about a point this far above the feet.
constexpr float PIVOT_HEIGHT = 0.5f;
/// In texels. It keeps the neighbouring column out of the left edge.
constexpr float LEFT_INSET = 0.1f;
constexpr int LAYER = -1;

std::shared_ptr<Texture> loadSheet(const std::string& path) {
    if (!FileUtil::tryNormalize(path))
        return nullptr;
    // A packaged texture is looked up by its bare file name and takes precedence over the file at
    // `path`.
    const auto packaged = Texture::loadFromResourceServer(FileUtil::getFileNameWithoutExtension(path));
    return packaged ? packaged : Texture::load(path);
}

float groundLength(Vector3 v) {
    return Vector2(v.x, v.z).length();
}

/// The part of its way to the eye that the top edge must go to stand over the foot. Along that line it looks the
/// same, but no longer leans into what is behind it.
float uprightPull(Vector3 foot, Vector3 top, Vector3 eye) {
    const float footDistance = groundLength(eye - foot), topDistance = groundLength(eye - top);
    // Here the top needs no pull. Past this check topDistance is above 0, as the division below
    // requires.
    if (footDistance >= topDistance || eye == foot)
        return 0;
    // Take an eye 8 from the foot along the ground and 6 above it, with the top 10 away along the
    // ground. The terms are 1 - 8 / 10 = 0.2 and 3 / 10 = 0.3, so the top goes a fifth of the way
    // and also ends 8 away.
    return std::min(1 - footDistance / topDistance, MapBillboard::BIL_ADJUST_LIMIT / (eye - foot).length());
}

} // namespace

MapBillboard::MapBillboard(const std::string& path, int divX, int divY, float scale)
    : pixelunit(PIXELS_PER_UNIT / scale) {
    changeGraphic(path, divX, divY);
    di.setShader(Shader::load("map_nolit"));
    di.setLayer(LAYER);
}

void MapBillboard::changeGraphic(const std::string& path, int divX, int divY) {
    // A failed load leaves a null entry, so the next call with this path tries again.
    std::shared_ptr<Texture>& sheet = mSheets[path];
    if (!sheet)
        sheet = loadSheet(path);
    mTex = sheet;
    if (!mTex)
        return;
    mTex->setWrap(WRAPTYPE::kCLAMP);
    mTex->setMagFilter(TEXTUREFILTER::kNEAREST);
    di.setTexture(0, mTex);
    mDivisions = {std::max(divX, 1), std::max(divY, 1)};
    // A 96 by 192 sheet of 3 by 4 cells has cells of 32 by 48 pixels, which at scale 1 makes `sz`
    // about 0.67 by 1.
    sz = Vector2(mTex->getWidth(), mTex->getHeight()) / Vector2(mDivisions.x, mDivisions.y) / pixelunit;
    mCell.x = 0;
    loopCount = 0;
}

void MapBillboard::finalize() {
    mTex.reset();
    mSheets.clear();
    di.setTexture(0, nullptr);
    di.Release();
}

void MapBillboard::draw(Render& scn) {
    if (!mTex)
        return;
    Matrix4 projection, view;
    scn.getViewMatrix(projection, view);
    placeCorners(Matrix4::inverse(view));
    selectCell();

    std::array vertices{mQuad.topLeft,    mQuad.topRight, mQuad.bottomLeft,
                        mQuad.bottomLeft, mQuad.topRight, mQuad.bottomRight};
    for (VertexPositionTextureColor& vertex : vertices)
        vertex.color = SharpQorGfx::Color::White;
    di.setBlend(blend);
    di.setColor(color);
    MapData::setFogParam(di);
    di.setVolatileVertex(vertices);
    di.setIndexCount(countOf(vertices));
    scn.draw(di);
}

void MapBillboard::placeCorners(const Matrix4& camera) {
    const Vector3 halfWidth = Vector3(-camera.m00, camera.m01, -camera.m02) * (sz.x / 2);
    const Vector3 up{-camera.m10, camera.m11, -camera.m12};
    const Vector3 eye = camera.translation() * Vector3(-1, 1, 1);
    const Vector3 pivot = mOrigin + Vector3(0, PIVOT_HEIGHT, 0);
    // The pivot divides the height: a quad 1.5 high reaches 1 above it and 0.5 below, so under a
    // level camera the bottom edge runs through `mOrigin`.
    const Vector3 top = pivot + up * (sz.y - PIVOT_HEIGHT), bottom = pivot - up * PIVOT_HEIGHT;

    const bool isEditor = MapData::sInstance && MapData::sInstance->isEditor;
    const float pull = isEditor ? 0 : uprightPull(mOrigin, top, eye);
    // Both corners take the same share of their way, which keeps the top edge parallel to the
    // bottom one.
    mQuad.topLeft.pos = Vector3::lerp(top - halfWidth, eye, pull);
    mQuad.topRight.pos = Vector3::lerp(top + halfWidth, eye, pull);
    mQuad.bottomLeft.pos = bottom - halfWidth;
    mQuad.bottomRight.pos = bottom + halfWidth;
}

void MapBillboard::selectCell() {
    const Vector2 size = Vector2(1, 1) / Vector2(mDivisions.x, mDivisions.y);
    // The row outlasts a change of sheet, so one that the new sheet lacks is shown as its last
    // row. `getIndex` still gives the unlimited value.
    const Vector2 cell(std::min(mCell.x, mDivisions.x - 1), std::min(mCell.y, mDivisions.y - 1));
    // Cell (1, 2) of a 3 by 4 sheet spans 1/3 to 2/3 across and 0.5 to 0.75 down, which becomes
    // 0.5 to 0.25 in the texture.
    const Vector2 from = cell * size, to = (cell + 1) * size;
    const float left = from.x + LEFT_INSET / static_cast<float>(mTex->getWidth());
    // Sheets count their rows from the top, textures from the bottom.
    mQuad.topLeft.tc = {left, 1 - from.y};
    mQuad.topRight.tc = {to.x, 1 - from.y};
    mQuad.bottomLeft.tc = {left, 1 - to.y};
    mQuad.bottomRight.tc = {to.x, 1 - to.y};
}

bool MapBillboard::isHit(Vector3 inPos, Vector3 inMaxSize) const {
    const Host::Camera* camera = Render::mainCamera();
    if (!camera)
        return false;
    Vector3 margin;
    for (int axis = 0; axis < 3; ++axis) {
        const float extent = mQuad.topRight.pos[axis] - mQuad.bottomLeft.pos[axis];
        // Half of the excess goes at either end: an extent of 2 with a limit of 1 gives a margin
        // of 0.5.
        if (inMaxSize[axis] >= 0 && extent > inMaxSize[axis])
            margin.set(axis, (extent - inMaxSize[axis]) / 2);
    }
    const Vector3 low = camera->worldToScreenPoint(HostUtil::mapToHost(mQuad.bottomLeft.pos + margin));
    const Vector3 high = camera->worldToScreenPoint(HostUtil::mapToHost(mQuad.topRight.pos - margin));
    return low.x < inPos.x && inPos.x < high.x && low.y < inPos.y && inPos.y < high.y;
}

} // namespace Tavek::Engine
