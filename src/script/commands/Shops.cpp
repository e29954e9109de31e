// Shops and inns. The lines after the command run when money has changed hands, those after its ELSE otherwise.

#include <algorithm>

#include <fmt/format.h>

#include "database/Catalog.h"
#include "database/resource/Bgm.h"
#include "database/rom/GameSettings.h"
#include "database/rom/Item.h"
#include "map/scene/MapScene.h"
#include "platform/audio/Audio.h"
#include "script/ScriptRunner.h"
#include "shell/gamedata/Party.h"
#include "ui/event/ChoicesWindow.h"

namespace Tavek::Engine {
namespace {

/// Added to a shop's place on the screen, to tell it from a price.
constexpr int32_t POSITION_TAG = 0x7F000000;
constexpr int STAY_CHOICE = 0;
constexpr int MIDDLE_OF_SCREEN = 1;
/// Of each fade, and of a night without a jingle.
constexpr float INN_PHASE_FRAMES = 60;

/// Calls `show` once a frame, from the next one on, with how far the phase has come: the last time with 1.
Routine runInnPhase(std::function<void(float)> show) {
    for (float clock = 0; clock < INN_PHASE_FRAMES;) {
        clock += GameMain::getRelativeParam60FPS();
        co_await Routine::nextFrame();
        show(std::min(clock / INN_PHASE_FRAMES, 1.0f));
    }
}

} // namespace

/// SHOP: count, the wares, their prices, [tagged place on the screen].
Routine ScriptRunner::FuncShop() {
    const int32_t count = countAt(0);
    std::vector<Rom::Item*> wares;
    std::vector<int> prices;
    for (int32_t position = 1; position <= count; ++position) {
        if (Rom::Item* item = catalog().getItemFromGuid<Rom::Item>(guidAt(position))) {
            wares.push_back(item);
            prices.push_back(hasOperand(count + position) ? intAt(count + position) : item->price);
        }
    }
    const int32_t tagged = intAt(2 * count + 1);
    placeChoices(tagged >= POSITION_TAG ? tagged - POSITION_TAG : ChoicesWindow::SELECTION_POS_CENTER, true);

    const FinalizerId unlock = lockControl();
    ScriptMutexLock(scene->excludedScript);
    scene->ShowShop(wares, prices);
    co_await waitWhile([&] { return scene->IsShopVisible(); });
    if (!scene->GetShopResult())
        takeElseBranch();
    executeFinalizer(unlock);
    ScriptMutexUnlock(scene->excludedScript);
}

/// INN: price, cures ailments, revives, [place on the screen].
Routine ScriptRunner::FuncInn() {
    const auto& words = catalog().getGameSettings()->glossary;
    const std::vector<std::string> choices{fmt::format("{} : {}{}", words.innOK, intAt(0), words.moneyName),
                                           words.innCancel};
    const FinalizerId unlock = lockControl();
    ScriptMutexLock(scene->excludedScript);
    placeChoices(hasOperand(3) ? intAt(3) : ChoicesWindow::SELECTION_POS_CENTER, true);
    scene->ShowMoneyWindow(true);
    co_await choose(choices);
    scene->ShowMoneyWindow(false);

    if (scene->GetChoicesResult() == STAY_CHOICE && payForInn())
        co_await restAtInn();
    else
        takeElseBranch();
    co_await Routine::nextFrame();
    ScriptMutexUnlock(scene->excludedScript);
    executeFinalizer(unlock);
}

bool ScriptRunner::payForInn() {
    if (party().GetMoney() < intAt(0)) {
        scene->PushMessage(catalog().getGameSettings()->glossary.notEnoughMoney, MIDDLE_OF_SCREEN,
                           MessageEntry::WindowType::MESSAGE);
        return false;
    }
    party().AddMoney(amountAt(0, true));
    return true;
}

Routine ScriptRunner::restAtInn() {
    const auto darken = [this](float amount) { scene->SetScreenColor(Color::fromFloats(0, 0, 0, amount)); };
    const auto sleep = [&] {
        fullRecovery(intAt(1) > 0, intAt(2) > 0);
        darken(1);
    };

    const auto* jingle = catalog().getItemFromGuid<Resource::Bgm>(catalog().getGameSettings()->innJingle);
    const auto music = jingle ? Audio::GetNowBgm(true) : nullptr;
    if (jingle)
        Audio::PlayBgm(jingle);

    co_await runInnPhase(darken);
    if (jingle) {
        co_await waitWhile([&] {
            sleep();
            return Audio::IsBgmPlaying();
        });
        Audio::SwapBgm(music);
    } else {
        co_await runInnPhase([&](float) { sleep(); });
    }
    co_await runInnPhase([&](float progress) { darken(1 - progress); });
}

} // namespace Tavek::Engine
