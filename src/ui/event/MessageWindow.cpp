/*
 * Queues message pages and plays them one after another in a window that opens, reveals text,
 * waits for the player and closes. Text is parsed, wrapped and split into pages when it is pushed;
 * after that, Update moves one page at a time through the phases, and Draw reads the state that
 * Update left. The page being shown is a copy, while its original stays at the head of the queue
 * until it is confirmed. The control lock is taken when a hidden window opens and given back when
 * it has shrunk to nothing, so the two must stay paired.
 */
#include "ui/event/MessageWindow.h"

#include <algorithm>
#include <cmath>

#include "database/rom/GameSettings.h"
#include "platform/gfx/Graphics.h"
#include "platform/input/Input.h"
#include "shell/GameMain.h"
#include "shell/gamedata/GameDataManager.h"

namespace Tavek::Engine {
namespace {

using MessageSpeed = GameData::SystemData::MessageSpeed;

constexpr Vector2 FULL_SIZE{MessageWindow::WINDOW_WIDTH, MessageWindow::WINDOW_HEIGHT};
/// From the top or bottom of the screen to the centre of a window there.
constexpr int EDGE_DISTANCE = 112;

constexpr int PAGE_MARK_CELLS = 2;
constexpr float PAGE_MARK_CELL_SECONDS = 0.5f;

float framesPerCharacter(MessageSpeed speed) {
    switch (speed) {
    // A hundred characters take 0.01 frames, so a single step of the clock passes the whole text.
    case MessageSpeed::IMMEDIATE: return 0.0001f;
    case MessageSpeed::FAST: return 0.5f;
    case MessageSpeed::SLOW: return 2;
    default: return 1;
    }
}

/// Black on a light skin and white on a dark one, judged by a few of its pixels.
Color textColorOn(const WindowDrawer& skin) {
    constexpr int SAMPLES_PER_SIDE = 3;
    constexpr int LIGHT = 128;
    if (!skin.WindowResource())
        return Colors::White;

    const int width = Graphics::GetImageWidth(skin.WindowImageID());
    const int height = Graphics::GetImageHeight(skin.WindowImageID());
    const std::vector<Color> pixels = Graphics::getTextureColorBuffer(skin.WindowImageID());
    // Dividing by five puts the three samples inside the image: at a width of 100 they lie at 20,
    // 40 and 60.
    const Point step{width / (SAMPLES_PER_SIDE + 2), height / (SAMPLES_PER_SIDE + 2)};
    int sum = 0;
    for (int row = 1; row <= SAMPLES_PER_SIDE; ++row) {
        for (int column = 1; column <= SAMPLES_PER_SIDE; ++column) {
            const Color sample = pixels.at(row * step.y * width + column * step.x);
            sum += sample.r + sample.g + sample.b;
        }
    }
    // Averages 27 channel values, three for each of nine pixels.
    return sum / (3 * SAMPLES_PER_SIDE * SAMPLES_PER_SIDE) >= LIGHT ? Colors::Black : Colors::White;
}

bool isDecided() {
    return Input::KeyTest(Input::TRIGGER, Input::DECIDE);
}

} // namespace

MessageWindow::MessageWindow(WindowParamSet& res, ControlLock& lock)
    : res(res),
      lock(lock),
      message{res.window},
      dialogue{{*res.game->catalog, res.gs->messageWindow}},
      pageImgId(ImageHandle::loadDiv("./res/system/message_wait.png", PAGE_MARK_CELLS, 1)) {
    for (Style* style : {&message, &dialogue})
        style->textColor = textColorOn(style->skin);
    // The offset from the dialogue skin serves every window type, for the wrapping width as well
    // as for drawing. It stays zero without that skin.
    if (dialogue.skin.WindowResource())
        textOffset = dialogue.skin.contentOffset() + TEXT_OFFSET;
}

const MessageWindow::Style& MessageWindow::styleOf(WindowType type) const {
    return type == WindowType::MESSAGE ? message : type == WindowType::DIALOGUE ? dialogue : frameless;
}

int MessageWindow::PushMessage(std::string_view str, int winAlign, WindowType winType) {
    // The count moves on by one for each page: from 5, three pages bring it to 8, and the result
    // is 7.
    for (MessageEntry& page : pagesOf(str, winAlign, winType)) {
        messageQueue.push_back(std::move(page));
        ++messageCount;
    }
    return messageCount - 1;
}

std::vector<MessageEntry> MessageWindow::pagesOf(std::string_view str, int winAlign, WindowType winType) const {
    // Variables are filled in before parsing, so commands inside their values take effect too. The
    // count is not advanced here, so asking for pages uses up no ids.
    MessageEntry entry{
        .id = messageCount, .text = res.game->replaceForFormat(str), .winVAligh = winAlign, .winType = winType};
    entry.separateByCommands(framesPerCharacter(res.game->data->system.messageSpeed), styleOf(winType).textColor);
    entry.wordWrap(res.textDrawer, toInt(WINDOW_WIDTH - 2 * textOffset.x));
    return entry.splitByLines();
}

bool MessageWindow::IsQueuedMessage(int id) const {
    return std::ranges::find(messageQueue, id, &MessageEntry::id) != messageQueue.end();
}

void MessageWindow::Close() {
    // A page still on show is itself the head of the queue, so its place matches and it is not cut
    // short.
    if (!isVisible() || (!messageQueue.empty() && messageQueue.front().winVAligh == curMessage.winVAligh))
        return;
    animation.close();
    phase = Phase::Dismissed;
}

MessageWindow::WindowState MessageWindow::getWndowState() const {
    if (!isVisible())
        return WindowState::HIDE_WINDOW;
    if (phase == Phase::Opening || phase == Phase::Revealing)
        return WindowState::SHOW_WINDOW;
    return phase == Phase::Waiting ? WindowState::SHOW_PAGEMARK : WindowState::HIDE_PAGEMARK;
}

void MessageWindow::Update() {
    // The clock wraps after one second, two cells of half a second each.
    if (isVisible())
        pageMarkClock = std::fmod(pageMarkClock + GameMain::getElapsedTime(), PAGE_MARK_CELLS * PAGE_MARK_CELL_SECONDS);
    // This comes before the switch, so a new page takes its first step in the same update.
    if (phase == Phase::Idle && !messageQueue.empty())
        startPage();

    switch (phase) {
    case Phase::Idle: break;
    case Phase::Opening: open(); break;
    case Phase::Revealing: reveal(); break;
    case Phase::Waiting: waitForPlayer(); break;
    case Phase::Confirmed:
    case Phase::Closing: leavePage(); break;
    case Phase::Dismissed: shrink(1); break;
    // Spends one update closed; a waiting page can start in the update after it.
    case Phase::Closed: phase = Phase::Idle; break;
    }
}

void MessageWindow::startPage() {
    // Copied, not taken out, because IsQueuedMessage must still find the page.
    curMessage = messageQueue.front();
    revealClock = 0;
    if (isVisible()) {
        // The window may be partway through closing when a page for the same place arrives. It
        // jumps back to full size and keeps the lock it already holds, so locking again here would
        // upset the pairing.
        animation.snapOpen();
        phase = Phase::Revealing;
    } else {
        lock.LockControl();
        animation.open();
        phase = Phase::Opening;
    }
}

void MessageWindow::open() {
    if (animation.update()) {
        // The animation restarts its frame count on finishing and then adds the current step, so
        // the text begins with that step already on its clock.
        revealClock = animation.elapsed();
        phase = Phase::Revealing;
    }
}

void MessageWindow::reveal() {
    showsText = true;
    if (isAtWaitMark())
        holdAtWaitMark();

    if (curMessage.isEmpty() || revealClock >= curMessage.parts.back().endTime) {
        // With the largest time no run lies ahead of the clock, so the whole page counts as
        // revealed.
        curMessage.time = std::numeric_limits<float>::max();
        phase = Phase::Waiting;
    } else {
        // The time is stored before the clock moves on, so the first update shows the starting
        // value.
        curMessage.time = revealClock;
        revealClock += GameMain::getRelativeParam60FPS();
    }
}

bool MessageWindow::isAtWaitMark() const {
    const auto* run = curMessage.getCurrentPart();
    return showsText && run && run->wait;
}

/// The clock stands in the middle of the mark until the player lets it jump to the end.
void MessageWindow::holdAtWaitMark() {
    const float end = curMessage.getCurrentPart()->endTime;
    // Set afresh in every update at the mark, so the step that reveal adds afterwards does not
    // build up.
    revealClock = isDecided() ? end : end - MessageEntry::WAIT_MARK_TIME / 2;
}

void MessageWindow::waitForPlayer() {
    if (curMessage.parts.back().noWait || isDecided()) {
        // New pages join at the back, so the head is still the page on show.
        messageQueue.pop_front();
        phase = Phase::Confirmed;
    }
}

void MessageWindow::leavePage() {
    if (phase == Phase::Confirmed && keepWindow) {
        // The text stays visible here, unlike in the branches below.
        phase = Phase::Idle;
    } else if (!messageQueue.empty() && messageQueue.front().winVAligh == curMessage.winVAligh &&
               messageQueue.front().winType == curMessage.winType) {
        showsText = false;
        phase = Phase::Idle;
    } else {
        // Closing comes through here in each update, but the animation must start just once, on
        // the way out of Confirmed.
        if (std::exchange(phase, Phase::Closing) == Phase::Confirmed)
            animation.close();
        shrink(GameMain::getRelativeParam60FPS());
    }
}

void MessageWindow::shrink(float frames) {
    showsText = false;
    if (animation.update(frames)) {
        // Released at the end of the shrinking, so control stays locked while the frame is still
        // visible.
        lock.UnlockControl();
        phase = Phase::Closed;
    }
}

Vector2 MessageWindow::centre() const {
    constexpr int rows[] = {EDGE_DISTANCE, Graphics::ScreenHeight() / 2, Graphics::ScreenHeight() - EDGE_DISTANCE};
    // An alignment outside 0 to 2 puts the centre at the top edge instead of reading past the
    // rows.
    return {Graphics::ScreenWidth() / 2, isIndexOf(curMessage.winVAligh, rows) ? rows[curMessage.winVAligh] : 0};
}

void MessageWindow::Draw() const {
    animation.drawFrame(styleOf(curMessage.winType).skin, centre(), FULL_SIZE);
    if (showsText)
        curMessage.drawStringWithCommands(res.textDrawer, centre() - FULL_SIZE / 2 + textOffset);
    if (phase == Phase::Waiting || isAtWaitMark())
        drawPageMark();
}

void MessageWindow::drawPageMark() const {
    // Centred on the lower edge of the text area, which lies textOffset.y above the bottom of the
    // window.
    const Point middle = truncated(centre() + Vector2(0, FULL_SIZE.y / 2 - textOffset.y));
    Graphics::DrawChipImage(pageImgId, middle.x - Graphics::GetDivWidth(pageImgId) / 2,
                            middle.y - Graphics::GetDivHeight(pageImgId) / 2,
                            toInt(pageMarkClock / PAGE_MARK_CELL_SECONDS), 0);
}

} // namespace Tavek::Engine
