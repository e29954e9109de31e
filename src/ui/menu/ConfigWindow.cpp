/*
 * Edits a working copy of four game settings by keys and pointer. `Reset` fills the copy from the
 * system data, `editByKeys` and `editByPointer` change it, and `Apply` writes it back, so edits
 * not applied are lost at the next `Reset`. The order of `Setting` ties together the rows,
 * `MAX_INDEXES` and the copy, and the two volumes must stay first because tests against
 * `SE_VOLUME` tell them from the choices.
 */
#include "ui/menu/ConfigWindow.h"

#include "database/rom/GameSettings.h"
#include "platform/audio/Audio.h"
#include "platform/gfx/Graphics.h"
#include "platform/input/Input.h"
#include "shell/GameMain.h"
#include "shell/gamedata/GameDataManager.h"
#include "ui/framework/Pointer.h"

namespace Tavek::Engine {
namespace {

using GameData::SystemData;
using Rom::Glossary;

constexpr int MAX_VOLUME = 100;
constexpr std::array<int, 4> MAX_INDEXES = {MAX_VOLUME, MAX_VOLUME, 3, 1};
// Indexed by the setting's stored number, so the order must follow the enum's values, and the last
// index must equal the entry in `MAX_INDEXES`.
constexpr std::string Glossary::*MESSAGE_SPEEDS[] = {&Glossary::message_moment, &Glossary::message_fast,
                                                     &Glossary::message_normal, &Glossary::message_slow};
constexpr std::string Glossary::*CURSOR_POSITIONS[] = {&Glossary::config_memory, &Glossary::config_not_memory};

constexpr int ROWS = 8;
constexpr int ROW_GAP = 16;
constexpr int NAMES_WIDTH = 320;
constexpr int ARROW_GAP = 20;
constexpr int BAR_RISE = 24;
constexpr Color SEPARATOR_COLOR{64, 64, 64, 0};

void holdDirections(bool left, bool right) {
    SharpQorIO::Controller::repeatTouchLeft = left;
    SharpQorIO::Controller::repeatTouchRight = right;
}

void drawVolumeBar(int x, int y, int width, int volume) {
    Graphics::DrawFillRect(x, y, width, 16, {128, 128, 128, 128});
    Graphics::DrawFillRect(x + 2, y + 2, width - 4, 12, {0, 0, 0, 128});
    // At 204 wide and volume 50 this is 200 * 50 / 100 = 100 pixels. The three fills overlap,
    // leaving bands of 3, 3 and 6 pixels, darker downwards.
    const int filled = (width - 4) * volume / MAX_VOLUME;
    Graphics::DrawFillRect(x + 2, y + 2, filled, 12, {64, 48, 192});
    Graphics::DrawFillRect(x + 2, y + 5, filled, 6, {32, 16, 96});
    Graphics::DrawFillRect(x + 2, y + 8, filled, 6, {16, 8, 64});
}

} // namespace

void ConfigWindow::Show() {
    const Glossary& words = p->gs->glossary;
    entries = {{words.bgm}, {words.se}, {words.message_speed}, {words.cursor_position}, {words.restore_defaults}};
    maxItems = countOf(entries);
    Reset();
    setRowNum(ROWS);
    itemOffset = ROW_GAP;
    PagedSelectWindow::Show();
}

void ConfigWindow::Hide() {
    // The next update would clear a held direction, but a hidden window may get none.
    holdDirections(false, false);
    PagedSelectWindow::Hide();
}

void ConfigWindow::Reset() {
    const SystemData& system = p->game->data->system;
    settings = {system.bgmVolume, system.seVolume, numberOf(system.messageSpeed), numberOf(system.cursorPosition)};
    // `drawValue` uses the choices as indexes into the word tables, so a stored message speed of 7
    // has to become 3 here.
    for (int setting = 0; setting < SETTING_COUNT; ++setting)
        settings[setting] = clampToInt(settings[setting], 0, MAX_INDEXES[setting]);
}

void ConfigWindow::Apply() const {
    SystemData& system = p->game->data->system;
    system.bgmVolume = settings[BGM_VOLUME];
    system.seVolume = settings[SE_VOLUME];
    system.messageSpeed = SystemData::MessageSpeed{settings[MESSAGE_SPEED]};
    system.cursorPosition = SystemData::CursorPosition{settings[CURSOR_POSITION]};
}

void ConfigWindow::RestoreDefaults() {
    // Changes the game's data directly, without `Apply`. `Reset` must come before `applyVolumes`,
    // which reads the working copy.
    p->game->data->system.restoreDefaults();
    Reset();
    applyVolumes();
}

void ConfigWindow::applyVolumes() const {
    Audio::setMasterVolume(static_cast<float>(settings[BGM_VOLUME]) / MAX_VOLUME,
                           static_cast<float>(settings[SE_VOLUME]) / MAX_VOLUME);
}

void ConfigWindow::UpdateCallback() {
    PagedSelectWindow::UpdateCallback();
    // The pointer holds a direction for one frame at a time, so that none can stay stuck.
    holdDirections(false, false);
    // The restore entry has index 4, one past the end of `settings`, so it must not reach the
    // edits below.
    if (!isOnSetting())
        return;
    editByKeys();
    if (InputCore::isPointerHeld()) {
        editByPointer();
    } else if (InputCore::isPointerUp()) {
        // Dragging a bar changes just the working copy; the audio gets it here, on release, before
        // the sound that lets the new volume be heard.
        applyVolumes();
        if (selected <= SE_VOLUME)
            playSelectSound();
    }
}

void ConfigWindow::editByKeys() {
    const int step = Input::KeyTest(Input::REPEAT, Input::LEFT)    ? -1
                     : Input::KeyTest(Input::REPEAT, Input::RIGHT) ? 1
                                                                   : 0;
    // At a limit, or with no key, the value stays the same and nothing more happens: 100 + 1 is
    // clamped back to 100, without a sound.
    const int value = clampToInt(settings[selected] + step, 0, MAX_INDEXES[selected]);
    if (std::exchange(settings[selected], value) == value)
        return;
    applyVolumes();
    playSelectSound();
}

void ConfigWindow::editByPointer() {
    const int left = toInt(innerCorner().x);
    for (int setting = 0; setting < SETTING_COUNT; ++setting) {
        const Rectangle area = valueArea(setting);
        const auto isOn = [&](int x, int width) {
            return isPointerInside({x, area.y + itemHeight / 2}, {width, cursorImgHeight});
        };
        if (isOn(left + NAMES_WIDTH, cursorImgWidth))
            return holdDirections(true, false);
        if (isOn(innerWidth - left, cursorImgWidth))
            return holdDirections(false, true);
        if (isOn(left + area.x, area.width)) {
            selected = setting;
            const float share =
                (InputCore::getTouchPos(0).x - static_cast<float>(left + area.x)) / static_cast<float>(area.width);
            // Multiplying by 101 gives each volume from 0 to 100 an equal stretch of the bar: a
            // share of 0.5 gives 50, and 0.995 gives 100. The minimum guards against a share that
            // rounds up to 1.
            if (setting <= SE_VOLUME)
                settings[setting] = std::min(toInt(share * (MAX_VOLUME + 1)), MAX_VOLUME);
            return;
        }
    }
}

Rectangle ConfigWindow::valueArea(int setting) const {
    const int margin = cursorImgWidth + ARROW_GAP;
    // Leaves room for an arrow and a gap on each side: with arrows 32 wide and an inner width of
    // 800, x is 372 and the width 376. The row's y must match the cells that `DrawSelect` draws.
    return {NAMES_WIDTH + margin, setting * (itemHeight + itemOffset), innerWidth - NAMES_WIDTH - 2 * margin,
            itemHeight};
}

void ConfigWindow::DrawCallback() {
    // `DrawSelect` and `DrawReturnBox` lay out by `innerWidth`, so it is narrowed to the names'
    // column for them. It must be restored before the values are drawn, since `valueArea` measures
    // from it.
    const int fullWidth = std::exchange(innerWidth, NAMES_WIDTH);
    DrawSelect(entries);
    DrawReturnBox(true);
    innerWidth = fullWidth;

    if (isOnSetting())
        drawArrows();
    for (int setting = 0; setting < SETTING_COUNT; ++setting) {
        drawValue(setting);
        Graphics::DrawFillRect(0, valueArea(setting).bottom() + itemOffset / 2, innerWidth, 1, SEPARATOR_COLOR);
    }
}

void ConfigWindow::drawArrows() const {
    const int y = valueArea(selected).y + (itemHeight - cursorImgHeight) / 2;
    // A side on which the value can go no further gets no arrow.
    if (settings[selected] > 0)
        Graphics::DrawImage(cursorImgId, NAMES_WIDTH, y);
    if (settings[selected] < MAX_INDEXES[selected])
        drawRightArrow(y);
}

void ConfigWindow::drawValue(int setting) const {
    const Rectangle area = valueArea(setting);
    const int value = settings[setting];
    if (setting <= SE_VOLUME) {
        p->textDrawer.DrawString(std::to_string(value), {area.x, area.y}, area.width,
                                 TextDrawer::HorizontalAlignment::Center, Colors::White, NumScale);
        drawVolumeBar(area.x, area.bottom() - BAR_RISE, area.width, value);
        return;
    }
    const auto word = setting == MESSAGE_SPEED ? MESSAGE_SPEEDS[value] : CURSOR_POSITIONS[value];
    p->textDrawer.DrawString(p->gs->glossary.*word, {area.x, area.y}, {area.width, area.height},
                             TextDrawer::HorizontalAlignment::Center, TextDrawer::VerticalAlignment::Center,
                             Colors::White);
}

} // namespace Tavek::Engine
