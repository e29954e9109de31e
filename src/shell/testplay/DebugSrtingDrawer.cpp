#include "shell/testplay/DebugSrtingDrawer.h"

#include "platform/gfx/Graphics.h"

namespace Tavek::Engine {
namespace {

constexpr int FONT_ID = 1;
constexpr float TEXT_SCALE = 0.6f;
constexpr float LINE_HEIGHT = 16;

} // namespace

void DebugSrtingDrawer::Draw() const {
    Vector2 position;
    for (const auto& [name, text] : debugInfos) {
        Graphics::DrawString(FONT_ID, text, position, Colors::White, TEXT_SCALE);
        position.y += LINE_HEIGHT;
    }
}

} // namespace Tavek::Engine
