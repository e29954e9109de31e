/*
 * Keeps and draws the name being typed. Each update turns the keyboard's report into an edit, a
 * restore or just a sound, so the keyboard has to be updated first. Lengths and slots count UTF-16
 * units throughout, and a character of two units therefore takes two slots. Ending the entry
 * changes nothing here, and the text stays available from GetInputs().
 */
#include "ui/event/nameentry/OutputStringWindow.h"

#include <algorithm>

#include "core/Text.h"
#include "platform/audio/Audio.h"
#include "platform/gfx/Graphics.h"
#include "shell/GameMain.h"
#include "ui/event/nameentry/InputWindow.h"

namespace Tavek::Engine {
namespace {

/// The middle of the row of slots, at the top of its characters.
constexpr Vector2 DRAW_POSITION{240, 15};
constexpr float SLOT_WIDTH = 30;
/// As many as span the screen. A larger limit still holds.
constexpr int MAX_SLOTS_SHOWN = 32;

constexpr Vector2 HIGHLIGHT_OFFSET{-19, -3};
constexpr Vector2 HIGHLIGHT_SIZE{40, 40};
constexpr Vector2 UNDERLINE_OFFSET{-10.5f, 35};
constexpr Point UNDERLINE_SIZE{24, 5};

} // namespace

void OutputStringWindow::SetInputs(std::string_view text) {
    inputs = Text::toUtf16(text);
    if (countOf(inputs) > stringLength)
        inputs.clear();
    // Copied after the length check, so a text that was too long leaves nothing to restore either.
    // The limit must be set before this call.
    defaultInputs = inputs;
}

std::string OutputStringWindow::GetInputs() const {
    return Text::toUtf8(inputs);
}

void OutputStringWindow::UpdateCallback() {
    using enum InputObject::InputType;
    switch (inputWindow.GetInputState()) {
    case CHARACTER: type(inputWindow.GetCurrentInput()); break;
    case SPACE: type(u" "); break;
    case DELETE: erase(); break;
    case END: Audio::PlaySound(p->game->se.decide); break;
    case CANCEL:
        Audio::PlaySound(p->game->se.cancel);
        inputs = defaultInputs;
        break;
    case NONE:
    case TYPE: break;
    }
}

void OutputStringWindow::type(std::u16string_view character) {
    // A character goes in whole or not at all: with one unit left, a pair is refused with the
    // other sound.
    const bool fits = countOf(inputs) + countOf(character) <= stringLength;
    if (fits)
        inputs += character;
    Audio::PlaySound(fits ? p->game->se.textInput : p->game->se.textDelete);
}

void OutputStringWindow::erase() {
    // The check for an empty text keeps size() - 1 from wrapping round to a huge number. The sound
    // plays in either case.
    if (!inputs.empty())
        inputs = Text::toUtf16(Text::utf16Prefix(GetInputs(), inputs.size() - 1));
    Audio::PlaySound(p->game->se.textDelete);
}

int OutputStringWindow::slotCount() const {
    // A limit of 40 shows 32 slots, while type() still accepts 40 units. A negative limit shows
    // none.
    return std::clamp(stringLength, 0, MAX_SLOTS_SHOWN);
}

Vector2 OutputStringWindow::slotPosition(int slot) const {
    // Spreads the slots evenly about the middle. With ten slots the first is at 240 - 135 = 105
    // and the last at 240 + 135 = 375.
    return DRAW_POSITION + Vector2((2 * slot - (slotCount() - 1)) * SLOT_WIDTH / 2, 0);
}

void OutputStringWindow::DrawCallback() {
    const std::u16string_view text = inputs;
    // The highlight marks the next free slot, or the last one when the text is full: with a limit
    // of 10, four units give slot 4 and ten give slot 9.
    const int cursor = countOf(text) == stringLength ? stringLength - 1 : countOf(text);
    p->selBox.Draw(slotPosition(cursor) + HIGHLIGHT_OFFSET, HIGHLIGHT_SIZE, inputWindow.GetBlinker().getColor());

    for (int slot = 0; slot < countOf(text);) {
        const std::u16string_view character = Text::firstCharacter(text.substr(slot));
        p->textDrawer.DrawString(Text::toUtf8(character), slotPosition(slot), TextDrawer::HorizontalAlignment::Center,
                                 Colors::White);
        // A pair is drawn at its first slot and leaves its second one empty.
        slot += countOf(character);
    }

    for (int slot = 0; slot < slotCount(); ++slot) {
        const Point corner = truncated(slotPosition(slot) + UNDERLINE_OFFSET);
        Graphics::DrawFillRect(corner.x, corner.y, UNDERLINE_SIZE.x, UNDERLINE_SIZE.y, Colors::White);
    }
}

} // namespace Tavek::Engine
