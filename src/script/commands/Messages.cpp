// Messages, choices and text entry.

#include "map/scene/MapScene.h"
#include "script/ScriptRunner.h"
#include "shell/gamedata/Party.h"
#include "shell/gamedata/SystemData.h"
#include "ui/event/ChoicesWindow.h"

namespace Tavek::Engine {

/// MESSAGE: text, place on the screen, [1 for no frame].
Routine ScriptRunner::showMessage() {
    using WindowType = MessageEntry::WindowType;
    // The modal slot is held until this message has left the queue, so that no other script opens
    // a window meanwhile. The id tells the message apart from others in the queue.
    ScriptMutexLock(scene->excludedScript);
    const int id = scene->PushMessage(textAt(0), intAt(1), intAt(2) == 1 ? WindowType::NONE : WindowType::MESSAGE);
    co_await waitWhile([&] { return scene->IsQueuedMessage(id); });
    ScriptMutexUnlock(scene->excludedScript);
}

/// CHOICES: count, the texts, [place on the screen].
Routine ScriptRunner::showChoices() {
    const int32_t count = intAt(0);
    // Operand 0 is the count, so the texts need `count` further operands: 3 choices take at least
    // 4 operands. This exit comes before the lock, so there is nothing to release.
    if (count <= 0 || count >= operandCount())
        co_return;
    std::vector<std::string> texts;
    for (int32_t position = 1; position <= count; ++position)
        texts.push_back(scene->owner->replaceForFormat(textAt(position)));

    ScriptMutexLock(scene->excludedScript);
    // The optional place stands right behind the texts: with 3 choices it is operand 4.
    placeChoices(hasOperand(count + 1) ? intAt(count + 1) : ChoicesWindow::SELECTION_POS_CENTER, false);
    co_await choose(texts);
    // A result above 0 is the number of the BRANCH to continue in. Any other result leaves `cur`
    // where it is.
    if (const int32_t choice = scene->GetChoicesResult(); choice > 0)
        SearchBranch(choice);
    ScriptMutexUnlock(scene->excludedScript);
}

// These settings are shared by all choice windows and not tied to one, so they must be set anew
// before each call of choose().
void ScriptRunner::placeChoices(int32_t position, bool besideMoney) {
    ChoicesWindow::nextPosition = position;
    ChoicesWindow::topMarginForMoneyWindow = besideMoney;
}

// Not a coroutine: the window opens at the call, and `texts` is not needed once this returns. The
// caller reads the result from the scene after the wait.
Routine ScriptRunner::choose(const std::vector<std::string>& texts) {
    scene->ShowChoices(texts);
    return waitWhile([this] { return scene->GetChoicesResult() == ChoicesWindow::CHOICES_SELECTING; });
}

/// CHANGE_HERO_NAME: hero, then the operands of askForText.
Routine ScriptRunner::ChangeHeroName() {
    // Copied into the lambda, which runs only once the entry is finished, after this method has
    // returned.
    const Guid hero = guidAt(0);
    return askForText(party().getHeroName(hero),
                      [this, hero](const std::string& name) { scene->setHeroName(hero, name); });
}

/// CHANGE_STRING_VARIABLE: variable, then the operands of askForText.
Routine ScriptRunner::ChangeStringVariable() {
    // An empty entry leaves the variable as it was. The field starts out blank instead of showing
    // the old text.
    return askForText("", [this, index = intAt(0)](const std::string& text) {
        if (!text.empty())
            system().SetStrVariable(index, text);
    });
}

/// From operand 1: longest text, row on the screen, the keyboard's four character sets.
Routine ScriptRunner::askForText(std::string initial, std::function<void(const std::string&)> accept) {
    const std::vector<std::string> characterSets{textAt(3), textAt(4), textAt(5), textAt(6)};
    const int32_t row = intAt(2);
    scene->SetInputData(characterSets, intAt(1), initial);
    const FinalizerId unlock = lockControl();
    scene->ShowInputWindow(true, row);
    const FinalizerId hide = addFinalizer([this, row] { scene->ShowInputWindow(false, row); });

    co_await waitWhile([&] { return !scene->haveFinshedInputing(); });
    accept(scene->GetInputString());
    // The text has been taken by now. The window goes first and control comes back last, the
    // reverse of the order in which they were set up.
    executeFinalizer(hide);
    executeFinalizer(unlock);
}

} // namespace Tavek::Engine
