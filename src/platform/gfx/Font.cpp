/*
 * Measures text with the sprite batch's default font, scaled by this font's size.
 */
#include "platform/gfx/Font.h"

#include "host/render/FontFace.h"
#include "platform/gfx/SpriteBatch.h"

namespace SharpQorGfx {

SharpQorMath::Vector2 Font::measureString(std::string_view text) const {
    return SpriteBatch::defaultFont().measure(text, fontSize);
}

} // namespace SharpQorGfx
