/*
 * Chooses what pops up over a combatant: a default for the type, or a text handed in, which is
 * then tested for being digits only.
 */
#include "battle/engine/BattleDamageTextInfo.h"

#include <algorithm>

#include "database/Catalog.h"
#include "database/rom/GameSettings.h"

namespace Tavek::Engine {
namespace {

std::string defaultText(BattleDamageTextInfo::TextType type) {
    using enum BattleDamageTextInfo::TextType;
    switch (type) {
    case HitPointDamage:
    case CriticalDamage:
    case HitPointHeal: return "0";
    // The glossary is reached through the catalogue, so without one a miss has no text.
    case Miss: return Catalog::sInstance ? Catalog::sInstance->getGameSettings()->glossary.battle_miss : "";
    default: return {};
    }
}

} // namespace

BattleDamageTextInfo::BattleDamageTextInfo(TextType textType, std::shared_ptr<BattleCharacterBase> target)
    : type(textType), text(defaultText(textType)), targetCharacter(std::move(target)) {}

// Members are initialised in the order the class declares them, so text must stay declared before
// IsNumberOnlyText, which reads it. An empty text passes the test, "-5" does not.
BattleDamageTextInfo::BattleDamageTextInfo(TextType textType, std::shared_ptr<BattleCharacterBase> target,
                                           std::string shownText)
    : type(textType),
      text(std::move(shownText)),
      IsNumberOnlyText(std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })),
      targetCharacter(std::move(target)) {}

} // namespace Tavek::Engine
