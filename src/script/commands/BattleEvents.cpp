// The commands that steer a running battle. The battle event host reads their operands; on the map they do nothing.

#include "battle/engine/BattleEventController.h"
#include "script/ScriptRunner.h"

namespace Tavek::Engine {

// The operand is inverted on its way to the host: 0 shows the battle display and anything else
// hides it.
void ScriptRunner::showBattleUi() {
    if (BattleEventController* host = battleHost())
        host->showBattleUi(!flagAt(0));
}

void ScriptRunner::healMonster() {
    if (BattleEventController* host = battleHost())
        host->healMonster(*curCommand);
}

// Without a host, `followChr` keeps whatever it held before.
void ScriptRunner::selectCombatant() {
    if (BattleEventController* host = battleHost())
        followChr = host->getBattleActorMapChr(*curCommand);
}

void ScriptRunner::setNextAction() {
    if (BattleEventController* host = battleHost())
        host->setNextAction(*curCommand);
}

void ScriptRunner::setCombatantStatus() {
    if (BattleEventController* host = battleHost())
        host->setBattleStatus(*curCommand, false);
}

void ScriptRunner::stopBattle() {
    if (BattleEventController* host = battleHost())
        host->battleStop();
}

// The capture's initializer calls the host's `addMonster` once, when the lambda is made. Each
// later step only polls `finished` on that same change, so waiting cannot add a second monster.
Routine ScriptRunner::addMonster() {
    BattleEventController* host = battleHost();
    return host ? waitWhile([change = host->addMonster(*curCommand)] { return !change->finished; }) : Routine();
}

} // namespace Tavek::Engine
