/*
 * Turns one recovered ailment into its line of text, by choosing the authored glossary entry for
 * it and filling in the combatant's name.
 */
#include "battle/engine/RecoveryStatusInfo.h"

#include "battle/engine/BattleCharacterBase.h"
#include "core/Text.h"
#include "database/rom/GameSettings.h"

namespace Tavek::Engine {

std::string RecoveryStatusInfo::GetMessage(const Rom::GameSettings& gameSettings) const {
    const Rom::Glossary& glossary = gameSettings.glossary;
    using enum GameData::Hero::StatusAilments;
    // Every named case reads the combatant's name, so `character` must be set by then; NONE
    // reaches the default and does not touch it.
    switch (status) {
    case POISON: return Text::formatAuthored(glossary.battle_recover_poison, character->Name);
    case SLEEP: return Text::formatAuthored(glossary.battle_recover_sleep, character->Name);
    case PARALYSIS: return Text::formatAuthored(glossary.battle_recover_paralysis, character->Name);
    case CONFUSION: return Text::formatAuthored(glossary.battle_recover_confusion, character->Name);
    case FASCINATION: return Text::formatAuthored(glossary.battle_recover_fascination, character->Name);
    case DOWN: return Text::formatAuthored(glossary.battle_recover_dead, character->Name);
    default: return {};
    }
}

} // namespace Tavek::Engine
