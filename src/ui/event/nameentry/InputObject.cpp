/*
 * Draws a keyboard cell as an image, as text or not at all, testing for a command first because a
 * command's left half also holds a character, its layout letter, which must not appear as text.
 */
#include "ui/event/nameentry/InputObject.h"

#include "core/Text.h"
#include "platform/gfx/Graphics.h"
#include "ui/framework/WindowParamSet.h"

namespace Tavek::Engine {

void InputObject::Draw(const WindowParamSet& paramSet, Vector2 position) const {
    if (isCommand())
        Graphics::DrawImage(imageId, toInt(position.x), toInt(position.y));
    else if (isKey())
        paramSet.textDrawer.DrawString(Text::toUtf8(character), position, Colors::White);
}

} // namespace Tavek::Engine
