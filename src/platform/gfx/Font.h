#pragma once

#include <string_view>

#include "platform/math/Vector.h"

namespace SharpQorGfx {

/// A size of the game's one font. A plain value.
class Font {
public:
    Font() = default;
    explicit Font(int fontSize) : fontSize(fontSize) {}

    // Every face is drawn with the game's font.
    static Font newSystemFont(std::string_view /*face*/, int fontSize) { return Font(fontSize); }
    static Font newSystemFontGdi(std::string_view /*face*/, int fontSize) { return Font(fontSize); }
    void Release() {}

    /// The size of a UTF-8 text in canvas pixels.
    SharpQorMath::Vector2 measureString(std::string_view text) const;

    int fontSize = 0;
};

} // namespace SharpQorGfx
