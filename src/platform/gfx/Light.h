#pragma once

#include <memory>

#include "platform/gfx/Color.h"
#include "platform/math/Matrix4.h"

namespace SharpQorGfx {

class Drawable;
class Render;

/// A handle on the host scene's one directional light and its ambient colour. The map that it lights keeps it.
class Light {
public:
    /// False while pre-built scenes bring their own lights; the setters then do nothing.
    static bool isEnable();
    static void refind();
    static void initLight() { refind(); }
    /// The arguments are not used: colour and placement arrive through the setters.
    static std::shared_ptr<Light> createDirection(Color color, int, const SharpQorMath::Matrix4& posture, int, int, int,
                                                  int);

    void setColor(Color color);
    void setDirLightColor(Color color) { setColor(color); }
    void setAmbLightColor(Color color);
    void setPosture(const SharpQorMath::Matrix4& matrix);
    void setRadius(float radius);

    // There are no shadows.
    Render* getShadowMapRender() const { return nullptr; }
    void addShadowMapDrawable(Drawable&) {}
    void Release() {}
};

} // namespace SharpQorGfx
