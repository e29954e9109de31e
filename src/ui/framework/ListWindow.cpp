#include "ui/framework/ListWindow.h"

#include "platform/audio/Audio.h"
#include "shell/GameMain.h"
#include "shell/gamedata/GameDataManager.h"

namespace Tavek::Engine {

void ListWindow::Show() {
    if (!locked && p->game->data->system.cursorPosition == GameData::SystemData::CursorPosition::NOT_KEEP)
        selected = 0;
    CommonWindow::Show();
}

void ListWindow::playSelectSound() const {
    Audio::PlaySound(p->game->se.select);
}

void ListWindow::cancel() {
    result = Util::RESULT_CANCEL;
    Audio::PlaySound(p->game->se.cancel);
}

void ListWindow::refuse() {
    result = Util::RESULT_SELECTING;
    Audio::PlaySound(p->game->se.cancel);
}

void ListWindow::touchItem(int index) {
    if (index == selected) {
        result = index;
    } else {
        selected = index;
        playSelectSound();
    }
}

void ListWindow::drawBox(Vector2 corner, Vector2 size, bool hasCursor) const {
    if (!locked)
        p->unselBox.Draw(corner, size);
    if (hasCursor)
        p->selBox.Draw(corner, size, blinker.getColor());
}

void ListWindow::drawItem(const MenuItem& item, Vector2 corner, int textIndent, float numberX) const {
    if (item.icon) {
        const int margin = (itemHeight - Resource::Icon::ICON_HEIGHT) / 2;
        iconDic.draw(*item.icon, corner + Vector2(margin, margin));
        textIndent += margin + Resource::Icon::ICON_WIDTH;
    }
    const auto drawText = [&](std::string_view text, Vector2 offset, float scale) {
        p->textDrawer.DrawString(text, corner + offset, itemHeight, TextDrawer::VerticalAlignment::Center,
                                 item.enabled ? Colors::White : Colors::Gray, scale);
    };
    drawText(item.text, {textIndent, 0}, NameScale);
    if (item.num >= 0)
        drawText(std::to_string(item.num), {numberX, 0}, NumScale);
}

float ListWindow::numberWidth(const MenuItem& item) const {
    return item.num < 0 ? 0 : p->textDrawer.MeasureString(std::to_string(item.num)).x;
}

} // namespace Tavek::Engine
