/*
 * Runs the title screen as a state machine. FADEIN leads to TITLE, from where a decision opens the
 * load menu or the settings, or starts a fade-out that ends on the map. Update refreshes the
 * drawer and the windows first and then runs the handler of the current state, so handlers see the
 * windows' results from the same frame. screenAlpha is the black cover that both fades move and
 * Draw lays over the picture.
 */
#include "shell/title/TitleScene.h"

#include <algorithm>

#include "database/Catalog.h"
#include "database/Util.h"
#include "database/resource/Bgm.h"
#include "database/resource/Bgs.h"
#include "platform/audio/Audio.h"
#include "platform/gfx/Graphics.h"
#include "platform/input/InputCore.h"
#include "platform/vr/VrDrawer.h"
#include "shell/GameMain.h"
#include "ui/menu/ConfigWindow.h"
#include "ui/menu/SaveDataDetail.h"
#include "ui/menu/SaveFileList.h"

namespace Tavek::Engine {
namespace {

using Choice = TitleDrawer::SelectItemKind;

constexpr float OPAQUE = 255;
// At one step a frame a fade takes 32 frames, as 255 / 8 is just under 32.
constexpr float FADE_PER_FRAME = 8;
// At 8 a frame the loading text appears on the 25th frame of a fade-out.
constexpr float LOADING_TEXT_ALPHA = 200;

struct Placement {
    Point centre;
    Point size;
};

// The list spans x from 8 to 320 and the detail from 328 to 952, side by side with a gap of 8.
constexpr Placement SAVE_LIST{{164, 260}, {312, 486}};
constexpr Placement SAVE_DETAIL{{640, 260}, {624, 486}};
constexpr Placement SETTINGS{{484, 260}, {936, 486}};

struct CursorKeys {
    Input::KeyStates previous;
    Input::KeyStates next;
};

std::optional<CursorKeys> cursorKeysOf(TitleScreen::SelectItemSortOrientation orientation) {
    using enum TitleScreen::SelectItemSortOrientation;
    switch (orientation) {
    case Horizontal: return CursorKeys{Input::LEFT, Input::RIGHT};
    case Vertical:
    case DiagonalRightUp:
    // In both diagonals the choices run from top to bottom, so up and down fit them as well.
    case DiagonalRightDown: return CursorKeys{Input::UP, Input::DOWN};
    default: return std::nullopt;
    }
}

float fadeStep() {
    return FADE_PER_FRAME * GameMain::getRelativeParam60FPS();
}

} // namespace

TitleScene::TitleScene(GameMain& owner, Catalog& catalog)
    : owner(owner),
      title(catalog.getGameSettings()->title),
      list(std::make_unique<SaveFileList>()),
      detail(std::make_unique<SaveDataDetail>()),
      config(std::make_unique<ConfigWindow>()) {
    titleDrawer.SetTitleData(title, catalog);
    // The drawer rests during the fade-in, which must show the logo in its first pose.
    titleDrawer.Update();
    // The first call only starts the entrance and the second poses it. After just one, a logo that
    // fades in would stand fully opaque during the screen's fade-in.
    titleDrawer.Update();
    placeWindows();
    InitializeSelectMenu();
}

TitleScene::~TitleScene() = default;

// Starts from a black screen and chooses the first selection again, so a change in the number of
// saves is taken into account.
void TitleScene::initialize() {
    state = State::FADEIN;
    screenAlpha = OPAQUE;
    isVisibleLoadingText = false;
    placeWindows();
    InitializeSelectMenu();
    playMusic();
}

void TitleScene::placeWindows() {
    const auto place = [&](CommonWindow& window, const Placement& at) {
        window.Initialize(owner.getMenuParamSet(), at.centre.x, at.centre.y, at.size.x, at.size.y);
    };
    place(*list, SAVE_LIST);
    place(*detail, SAVE_DETAIL);
    place(*config, SETTINGS);
}

// With a save the cursor starts on Continue. Without one it starts on NewGame, and Continue is
// greyed out but can still be reached.
void TitleScene::InitializeSelectMenu() {
    const bool canContinue = list->availableDataCount > 0;
    titleDrawer.SetSelectItemEnable(Choice::Continue, canContinue);
    titleDrawer.SetSelectItem(canContinue ? Choice::Continue : Choice::NewGame);
}

// A setting that finds no resource stops the sound, so nothing from an earlier scene plays on.
void TitleScene::playMusic() const {
    if (const auto* bgm = owner.catalog->getItemFromGuid<Resource::Bgm>(title.bgm))
        Audio::PlayBgm(bgm);
    else
        Audio::StopBgm();
    if (const auto* bgs = owner.catalog->getItemFromGuid<Resource::Bgs>(title.bgs))
        Audio::PlayBgs(bgs);
    else
        Audio::StopBgs();
}

// TitleDrawer is not updated during these states, so the logo's entrance runs only once the screen
// is clear.
bool TitleScene::isFading() const {
    return state == State::FADEIN || state == State::FADEOUT_FOR_CONTINUE || state == State::FADEOUT_FOR_NEWGAME;
}

void TitleScene::Update() {
    if (!isFading())
        titleDrawer.Update();
    list->Update();
    detail->Update();
    config->Update();

    switch (state) {
    case State::FADEIN: return fadeIn();
    case State::TITLE: return UpdateInput();
    case State::CONTINUE: return updateLoadMenu();
    case State::CONFIG: return updateConfig();
    case State::FADEOUT_FOR_CONTINUE:
    case State::FADEOUT_FOR_NEWGAME: return fadeOut();
    }
}

void TitleScene::fadeIn() {
    // Clamped to exactly 0, which the comparison below depends on.
    screenAlpha = std::max(screenAlpha - fadeStep(), 0.0f);
    if (screenAlpha == 0)
        state = State::TITLE;
}

void TitleScene::fadeOut() {
    // The loading text is on the screen before the long work starts.
    const bool textWasDrawn = isVisibleLoadingText;
    screenAlpha = std::min(screenAlpha + fadeStep(), OPAQUE);
    isVisibleLoadingText = screenAlpha >= LOADING_TEXT_ALPHA;
    // Both conditions matter: if a slow frame jumps from 190 straight to 255, the text is only
    // switched on now, and the load waits for the next Update.
    if (screenAlpha < OPAQUE || !textWasDrawn)
        return;
    if (state == State::FADEOUT_FOR_CONTINUE)
        owner.DoLoad(selectedSaveIndex);
    else
        owner.DoReset(true, true);
    owner.ChangeScene(GameMain::Scenes::MAP);
}

void TitleScene::UpdateInput() {
    // Input during the entrance is dropped, not kept for later.
    if (titleDrawer.IsPlayAnimation())
        return;
    // The pointer and the keys come before the decision, so that it applies to the choice they
    // leave selected.
    const bool clicked = clickChoice();
    moveCursorByKeys();
    if (clicked || Input::KeyTest(Input::TRIGGER, Input::DECIDE))
        decide();
}

// True only for a press on the choice that is already selected. A press on another one just moves
// the cursor there, so choosing it takes a second press.
bool TitleScene::clickChoice() {
    if (!InputCore::isPointerDown())
        return false;
    const std::optional<Choice> hit = titleDrawer.selectItemAt(InputCore::getTouchPos(0));
    if (!hit || hit == titleDrawer.CurrentSelectItemKind())
        return hit.has_value();
    Audio::PlaySound(owner.se.select);
    titleDrawer.SetSelectItem(*hit);
    return false;
}

void TitleScene::moveCursorByKeys() {
    const std::optional<CursorKeys> keys = cursorKeysOf(title.selectItemSortOrientation);
    const bool previous = keys && Input::KeyTest(Input::REPEAT, keys->previous);
    const bool next = keys && Input::KeyTest(Input::REPEAT, keys->next);
    // With both keys active the two moves cancel out, and the sound still plays once.
    if (previous)
        titleDrawer.MoveCursorPrevItem();
    if (next)
        titleDrawer.MoveCursorNextItem();
    if (previous || next) {
        titleDrawer.ResetCursorAnimation();
        Audio::PlaySound(owner.se.select);
    }
}

void TitleScene::decide() {
    // A disabled choice answers with the cancel sound and the state stays as it is.
    if (!titleDrawer.IsEnableCurrentSelectItem())
        return Audio::PlaySound(owner.se.cancel);
    Audio::PlaySound(owner.se.decide);
    switch (titleDrawer.CurrentSelectItemKind()) {
    case Choice::NewGame: state = State::FADEOUT_FOR_NEWGAME; break;
    case Choice::Continue: showLoadMenu(); break;
    case Choice::Option: showConfig(); break;
    }
}

void TitleScene::showLoadMenu() {
    state = State::CONTINUE;
    list->Show();
    detail->Show();
}

void TitleScene::showConfig() {
    state = State::CONFIG;
    config->Show();
}

void TitleScene::updateLoadMenu() {
    // Comes before the test of isExisted below, which must speak of the row that is selected now.
    detail->setCurrentIndex(list->selected);
    if (list->result == Util::RESULT_SELECTING)
        return;
    // Deciding on an empty slot counts as a cancel: it closes the menu and returns to the title.
    const bool chosen = list->result != Util::RESULT_CANCEL && detail->isExisted();
    // Kept until the fade-out ends, when fadeOut passes it to DoLoad.
    if (chosen)
        selectedSaveIndex = list->result;
    Audio::PlaySound(chosen ? owner.se.decide : owner.se.cancel);
    state = chosen ? State::FADEOUT_FOR_CONTINUE : State::TITLE;
    list->Hide();
    detail->Hide();
}

void TitleScene::updateConfig() {
    // Taking the result and putting RESULT_SELECTING back makes each answer act once, while the
    // window stays open.
    const int result = std::exchange(config->result, Util::RESULT_SELECTING);
    if (result == ConfigWindow::RESTORE_INDEX) {
        Audio::PlaySound(owner.se.item);
        config->RestoreDefaults();
    } else if (result != Util::RESULT_SELECTING) {
        // Cancel comes through here too, so leaving the window applies the settings instead of
        // discarding them.
        config->Apply();
    }
    if (result == Util::RESULT_CANCEL) {
        Audio::PlaySound(owner.se.cancel);
        config->Hide();
        state = State::TITLE;
    }
}

void TitleScene::Draw() {
    Graphics::BeginDraw();
    // The choices are hidden behind the open windows, during the fade-in and on the way to a new
    // game.
    const bool withChoices = state == State::TITLE || state == State::FADEOUT_FOR_CONTINUE;
    titleDrawer.Draw(Graphics::ScreenWidth(), Graphics::ScreenHeight(), withChoices);
    list->Draw();
    detail->Draw();
    config->Draw();
    // The cover goes over the title and the windows, and the loading text after it, or the black
    // would hide the text.
    Graphics::DrawFillRect(0, 0, Graphics::ViewportWidth(), Graphics::ViewportHeight(),
                           Colors::Black.withAlpha(toInt(screenAlpha)));
    if (isVisibleLoadingText)
        owner.DrawLoadingText();
    Graphics::EndDraw();
    VrDrawer::DrawSimple(GameMain::getScreenAspect());
}

} // namespace Tavek::Engine
