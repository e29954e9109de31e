/*
 * Draws the panel and its bands as quads that face the head, and hands drawables to the two eye
 * renders. The panel and band calls all end in DrawVrPolygon, which refills the kept draw record
 * of one DrawDataId with six new vertices and draws it. Init has to make the shared records and
 * shaders first; without them DrawVrPolygon and DrawSimple do nothing. DrawSimple adds a drawable
 * to both eyes, and that drawable's draw leads back into the panel path.
 */
#include "platform/vr/VrDrawer.h"

#include <array>

#include "core/RunReset.h"
#include "platform/gfx/DrawInfo.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Render.h"
#include "platform/gfx/Shader.h"
#include "platform/vr/Func.h"
#include "platform/vr/VrCameraData.h"

namespace Tavek::Engine {
namespace {

using SharpQorGfx::Render;
using SharpQorGfx::Shader;
using SharpQorMath::Matrix4;
using SharpQorVr::EyeType;
using SharpQorVr::Func;
using DrawDataId = VrDrawer::DrawDataId;

struct Resources {
    VrSimpleDrawable m_VrSimpleDrawable;
    std::shared_ptr<Shader> m_ShaderTex = Shader::load("legacy_tex");
    std::shared_ptr<Shader> m_ShaderNoTex = Shader::load("legacy_notex");
    // Indexed by DrawDataId: the panel is 0 and the bands are 1 to 8.
    std::array<SharpQorGfx::DrawInfo, numberOf(DrawDataId::Num)> m_DrawData;
};

// Null before Init and again after the reset below, so users test it first.
std::unique_ptr<Resources> resources;

const RunReset reset(RunReset::Layer::Platform, [] { resources.reset(); });

/// A quad's edges, in half widths and half heights of the panel from its middle.
struct Extent {
    // `first` is the edge that gets texture v = 1, `second` the one that gets v = 0.
    float left, right, first, second;
};

constexpr Extent PANEL = {-1, 1, 1, -1};
// In the enum's order U, D, L, R. The upper and lower bands take the full width from -3 to 3, the
// side bands only the height of the panel, so no two overlap and a translucent colour is not
// blended twice in the corners.
constexpr std::array<Extent, 4> BANDS = {{{-3, 3, 6, 1}, {-3, 3, -6, -1}, {-3, -1, 1, -1}, {1, 3, 1, -1}}};

// Moves to the direction and reads back where the rotation takes that point. The matrix must hold
// no translation of its own, or that would be added.
Vector3 turned(const Matrix4& rotation, Vector3 direction) {
    return (rotation * Matrix4::translate(direction.x, direction.y, direction.z)).translation();
}

Matrix4 baseRotation(const VrCameraData* rig) {
    return rig ? rig->GetCombinedOffsetRotateMatrix() : Matrix4::identity();
}

Vector3 headForward(const VrCameraData* rig) {
    return turned(baseRotation(rig), Func::GetHmdPoseDirection());
}

Vector3 headUp(const VrCameraData* rig) {
    // The head's rotation applies first and the rig's turn after it, so a tilted head tilts the
    // panel too.
    return Vector3::normalize(turned(baseRotation(rig) * Func::GetHmdPoseRotateMatrix(), {0, 1, 0}));
}

void drawPanel(Render& scn, Vector3 posCam, int layerOffset, const VrCameraData* rig) {
    // Without a colour texture there is no panel, but the bands of the same call are still drawn.
    if (auto screen = Render::getRender2D()->getColorTexture()) {
        VrDrawer::DrawVrPolygon(scn, posCam, SharpQorGfx::Color::White, layerOffset, rig, std::move(screen),
                                DrawDataId::Poly2D, VrDrawer::VR_2D_POLYGON_DISTANCE);
    }
}

std::array<SharpQorGfx::VertexPositionTextureColor, 6> quadVertices(Extent extent, Vector3 posCam, float distance,
                                                                    SharpQorGfx::Color col, const VrCameraData* rig) {
    const Vector3 forward = headForward(rig);
    const Vector3 up = headUp(rig);
    const float aspect = static_cast<float>(Graphics::ViewportWidth()) / static_cast<float>(Graphics::ViewportHeight());
    // Heights count in units of 1 and widths in units of the aspect: at 1280 by 720 the panel is 2
    // high and about 3.56 wide.
    const Vector3 halfWidth = Vector3::normalize(Vector3::crossProduct(forward, up)) * aspect;
    // The middle lies half a unit below the line of sight, a quarter of the panel's height.
    const Vector3 middle = posCam + forward * distance - up * 0.5f;

    const auto corner = [&](float across, float along, Vector2 tc) {
        return SharpQorGfx::VertexPositionTextureColor{col, middle + halfWidth * across + up * along, tc};
    };
    const auto a = corner(extent.left, extent.first, {0, 1});
    const auto b = corner(extent.left, extent.second, {0, 0});
    const auto c = corner(extent.right, extent.first, {1, 1});
    const auto d = corner(extent.right, extent.second, {1, 0});
    // The triangles share the edge from b to c and wind in opposite ways, so culling by facing
    // would drop one of them.
    return {a, b, c, b, c, d};
}

} // namespace

void VrDrawer::Init() {
    resources = std::make_unique<Resources>();
}

void VrDrawer::DrawVr(SharpQorGfx::Drawable& drawable, const VrCameraData* vcd) {
    if (!Func::IsReady())
        return;
    const Vector3 eye = vcd ? vcd->m_CameraPos : Vector3{};
    const Vector3 up = vcd ? vcd->m_UpVec : headUp(nullptr);
    // The rig's turn is part of headForward, so head and rig steer the view together. Both eyes
    // share this view and differ by projection.
    const Matrix4 view = Matrix4::inverse(Matrix4::lookat(eye, eye + headForward(vcd), up));

    for (const EyeType side : {EyeType::Left, EyeType::Right}) {
        if (Render* render = side == EyeType::Left ? Render::getRenderL() : Render::getRenderR()) {
            render->setViewMatrix(Func::GetProjectionMatrix(side), view);
            render->addDrawable(drawable);
        }
    }
}

void VrDrawer::DrawVr(SharpQorGfx::Drawable& drawable, const VrCameraData* vcd, const Matrix4& mtxProj,
                      const Matrix4& mtxView) {
    if (!Func::IsReady())
        return;
    Render::getDefaultRender()->setViewMatrix(mtxProj, mtxView);
    Render::getDefaultRender()->addDrawable(drawable);
    DrawVr(drawable, vcd);
}

void VrDrawer::DrawSimple(float /*aspect*/) {
    if (resources)
        DrawVr(resources->m_VrSimpleDrawable, nullptr);
}

void VrDrawer::DrawVr2dPolygon(Render& scn, Vector3 posCam, const VrCameraData* vcd) {
    drawPanel(scn, posCam, 0, vcd);
}

void VrDrawer::DrawVr2dPolygon(Render& scn, Vector3 posCam, SharpQorGfx::Color col, bool bMain,
                               const VrCameraData* vcd) {
    DrawVr2dPolygon(scn, posCam, col, bMain, 0, vcd);
}

void VrDrawer::DrawVr2dPolygon(Render& scn, Vector3 posCam, SharpQorGfx::Color col, bool bMain, int layerOffset,
                               const VrCameraData* vcd) {
    drawPanel(scn, posCam, layerOffset, vcd);
    DrawVrFillRectPolygon(scn, posCam, col, bMain, layerOffset, vcd);
}

void VrDrawer::DrawVrFillRectPolygon(Render& scn, Vector3 posCam, SharpQorGfx::Color col, bool bMain, int layerOffset,
                                     const VrCameraData* vcd) {
    // The first set starts at 1 and the second at 5; the loop adds 0 to 3.
    const int32_t first = numberOf(bMain ? DrawDataId::PolyFillRect1_U : DrawDataId::PolyFillRect2_U);
    for (int32_t band = 0; band < countOf(BANDS); ++band)
        DrawVrPolygon(scn, posCam, col, layerOffset, vcd, nullptr, DrawDataId{first + band}, VR_2D_POLYGON_DISTANCE);
}

void VrDrawer::DrawVrPolygon(Render& scn, Vector3 posCam, SharpQorGfx::Color col, int layerOffset,
                             const VrCameraData* vcd, std::shared_ptr<SharpQorGfx::Texture> tex, DrawDataId ddId,
                             float distance) {
    if (col.a <= 0 || !resources)
        return;
    SharpQorGfx::DrawInfo& record = resources->m_DrawData.at(numberOf(ddId));
    // Chosen before the move below, which may leave `tex` empty.
    record.setShader(tex ? resources->m_ShaderTex : resources->m_ShaderNoTex);
    if (tex)
        record.setTexture(0, std::move(tex));
    record.setLayer(VR_2D_POLYGON_LAYER + layerOffset);

    // Both sets fold onto the same four bands: PolyFillRect2_L is 7, and (7 - 1) % 4 = 2 is the
    // left one. Unknown does not get this far, as at() throws for it.
    const Extent extent = ddId == DrawDataId::Poly2D ? PANEL : BANDS[(numberOf(ddId) - 1) % countOf(BANDS)];
    const auto vertices = quadVertices(extent, posCam, distance, col, vcd);
    record.setVolatileVertex(vertices);
    record.setBlend(SharpQorGfx::BLENDTYPE::kPREMULTIPLIED);
    // Passes whatever depth is already there, so scenery nearer than the quad does not cut into
    // it.
    record.setDepthFunc(SharpQorGfx::FUNCTYPE::kALWAYS);
    record.setIndexCount(countOf(vertices));
    scn.draw(record);
}

void VrSimpleDrawable::draw(Render& scn) {
    if (Render::isSameScene(&scn, Render::getRenderL()) || Render::isSameScene(&scn, Render::getRenderR()))
        VrDrawer::DrawVr2dPolygon(scn, {}, nullptr);
}

} // namespace Tavek::Engine
