#pragma once

#include <cstdint>
#include <memory>

#include "core/Geometry.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Drawable.h"
#include "platform/math/Matrix4.h"

namespace SharpQorGfx {
class Texture;
}

namespace Tavek::Engine {

class VrCameraData;

/// Draws for a head-mounted display: a drawable into both eyes, the 2D screen as a floating panel, and fades as bands
/// around that panel. The rig may be null everywhere.
class VrDrawer {
public:
    using Render = SharpQorGfx::Render;

    static constexpr float VR_2D_POLYGON_DISTANCE = 3.5f;
    static constexpr int VR_2D_POLYGON_LAYER = 1022;

    /// Two sets of bands, so that one frame can show the map's fade and the battle's.
    enum class DrawDataId : int32_t {
        Unknown = -1,
        Poly2D,
        PolyFillRect1_U,
        PolyFillRect1_D,
        PolyFillRect1_L,
        PolyFillRect1_R,
        PolyFillRect2_U,
        PolyFillRect2_D,
        PolyFillRect2_L,
        PolyFillRect2_R,
        Num
    };

    static void Init();

    // These do nothing while the display is not ready.
    static void DrawVr(SharpQorGfx::Drawable& drawable, const VrCameraData* vcd);
    static void DrawVr(SharpQorGfx::Drawable& drawable, const VrCameraData* vcd, const SharpQorMath::Matrix4& mtxProj,
                       const SharpQorMath::Matrix4& mtxView);
    static void DrawSimple(float aspect);

    // The callers of these test for the display.
    static void DrawVr2dPolygon(Render& scn, Vector3 posCam, const VrCameraData* vcd);
    static void DrawVr2dPolygon(Render& scn, Vector3 posCam, SharpQorGfx::Color col, bool bMain,
                                const VrCameraData* vcd);
    static void DrawVr2dPolygon(Render& scn, Vector3 posCam, SharpQorGfx::Color col, bool bMain, int layerOffset,
                                const VrCameraData* vcd);
    static void DrawVrFillRectPolygon(Render& scn, Vector3 posCam, SharpQorGfx::Color col, bool bMain, int layerOffset,
                                      const VrCameraData* vcd);
    static void DrawVrPolygon(Render& scn, Vector3 posCam, SharpQorGfx::Color col, int layerOffset,
                              const VrCameraData* vcd, std::shared_ptr<SharpQorGfx::Texture> tex, DrawDataId ddId,
                              float distance);
};

/// Puts the 2D panel alone before the eyes, for scenes without a world.
class VrSimpleDrawable : public SharpQorGfx::Drawable {
public:
    void draw(SharpQorGfx::Render& scn) override;
};

} // namespace Tavek::Engine
