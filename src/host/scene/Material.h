#pragma once

#include <memory>
#include <string>

#include "core/Geometry.h"

namespace Tavek::Host {

class Texture;

/// A colour whose components are 1 at full strength.
struct Rgba {
    float r = 1, g = 1, b = 1, a = 1;

    Rgba operator*(Rgba other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    Rgba operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    Rgba premultiplied() const { return {r * a, g * a, b * a, a}; }
    bool operator==(const Rgba&) const = default;
};

/// How a surface looks: its texture times its vertex colours times `color`. Each surface has a copy of its own.
struct Material {
    enum class Blend {
        Opaque,
        /// Opaque, with holes where the texture is clear.
        Cutout,
        /// Transparent; `color` has straight alpha.
        Alpha,
        /// Transparent; `color` is premultiplied.
        Premultiplied,
    };

    std::string name;
    std::shared_ptr<Texture> texture;
    Vector2 textureOffset{0, 0};
    Rgba color;
    /// Added to the lit colour.
    Rgba biasColor{0, 0, 0, 0};
    Blend blend = Blend::Opaque;
    bool lit = true;
    bool fogged = true;
    bool twoSided = false;
    bool depthWrite = true;
    bool repeatTexture = false;

    bool isTransparent() const { return blend == Blend::Alpha || blend == Blend::Premultiplied; }
};

} // namespace Tavek::Host
