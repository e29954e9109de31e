// The values, skills and health of the party's members. In a battle, most changes go to the combatants instead.

#include <algorithm>
#include <array>

#include "battle/engine/BattleEventController.h"
#include "database/Catalog.h"
#include "database/rom/Skill.h"
#include "script/ScriptRunner.h"
#include "shell/gamedata/Party.h"

namespace Tavek::Engine {
namespace {

using GameData::Hero;
using Ailments = Hero::StatusAilments;

/// By HeroStatusType.
constexpr std::array BASE_VALUES{&Hero::maxHitpoint, &Hero::maxMagicpoint, &Hero::power,
                                 &Hero::vitality,    &Hero::magic,         &Hero::speed};

// Adds in 64 bits and clamps, so a large amount stops at the end of the int range instead of
// wrapping round. It knows no limits of the game, such as zero or a maximum, so callers run
// consistency() afterwards.
void addTo(int& value, int32_t amount) {
    value = clampToInt(int64_t{value} + amount);
}

} // namespace

/// STATUS: hero, value, amount, 1 to subtract.
void ScriptRunner::FuncStatus() {
    const std::shared_ptr<Hero> hero = party().GetMember(guidAt(0));
    if (!hero)
        return;
    // The kind serves as an index into BASE_VALUES: 0 is maxHitpoint, 2 is power, 5 is speed.
    // Outside a battle, a kind beyond the table changes no value.
    const int32_t kind = intAt(1);
    const int32_t amount = amountAt(2, intAt(3) == 1);
    // In a battle the combatant takes the change, and the stored hero is not altered here.
    if (BattleEventController* host = battleHost())
        return host->addStatus(*hero, HeroStatusType{kind}, amount);
    if (isIndexOf(kind, BASE_VALUES))
        addTo(*hero.*BASE_VALUES[static_cast<size_t>(kind)], amount);
    hero->consistency();
    hero->refreshEquipmentEffect();
}

/// CHG_EXP: hero or none for all, amount, subtract.
void ScriptRunner::changeExperience() {
    const int32_t amount = amountAt(1, flagAt(2));
    // Without a hero, each member gets the whole amount; it is not shared out.
    if (guidAt(0) == Guid()) {
        for (const std::shared_ptr<Hero>& member : party().members)
            member->AddExp(amount, catalog());
    } else if (const std::shared_ptr<Hero> hero = party().GetMember(guidAt(0))) {
        hero->AddExp(amount, catalog());
    }
}

/// CHG_SKILL: hero, skill, forget.
void ScriptRunner::changeSkill() {
    const std::shared_ptr<Hero> hero = party().GetMember(guidAt(0));
    Rom::Skill* skill = catalog().getItemFromGuid<Rom::Skill>(guidAt(1));
    if (!hero || !skill)
        return;
    // Learning checks for the skill first, so it adds no duplicate, while forgetting removes every
    // entry of it. Skills are compared by pointer, that is, by catalog record.
    if (flagAt(2))
        std::erase(hero->skills, skill);
    else if (std::ranges::find(hero->skills, skill) == hero->skills.end())
        hero->skills.push_back(skill);
}

/// CHG_STTAILM: hero, down rather than poison, cure.
void ScriptRunner::changeAilment() {
    // The host gets the whole command and reads the operands itself, so nothing is looked up in
    // the party first.
    if (BattleEventController* host = battleHost())
        return host->setBattleStatus(*curCommand, true);
    const std::shared_ptr<Hero> hero = party().GetMember(guidAt(0));
    if (!hero)
        return;

    const bool cures = flagAt(2);
    // Poison is not put on a hero who is down, but curing it needs no such test.
    if (!flagAt(1)) {
        if (cures)
            hero->statusAilments &= ~Ailments::POISON;
        else if (!hero->has(Ailments::DOWN))
            hero->statusAilments |= Ailments::POISON;
    } else if (!cures) {
        // DOWN is not set by hand: the hit points are emptied and consistency() is left to bring
        // the hero in line. This may have felled the last one standing, hence the check for the
        // end of the game.
        hero->hitpoint = 0;
        hero->consistency();
        checkGameOver();
    } else if (hero->has(Ailments::DOWN)) {
        // Only a hero who is down is raised, with a single hit point. Anyone else keeps his hit
        // points, which this line would otherwise cut to 1.
        hero->hitpoint = 1;
        hero->consistency();
    }
}

/// CHG_HPMP: hero, MP rather than HP, amount, subtract.
void ScriptRunner::changeHpOrMp() {
    if (BattleEventController* host = battleHost())
        return host->healParty(*curCommand);
    if (const std::shared_ptr<Hero> hero = party().GetMember(guidAt(0))) {
        // The conditional picks the field itself, not a copy, so addTo() changes the hero
        // directly. The end of the game is checked only after consistency() has dealt with the new
        // value.
        addTo(flagAt(1) ? hero->magicpoint : hero->hitpoint, amountAt(2, flagAt(3)));
        hero->consistency();
        checkGameOver();
    }
}

// Has to follow each change outside battle that can empty a hero's hit points, as nothing in those
// commands would otherwise notice that the party has fallen.
void ScriptRunner::checkGameOver() {
    if (party().isGameOver())
        startGameOver();
}

// Restores hit and magic points for the whole party. Without `revive`, members at 0 hit points are
// passed over entirely and keep their ailments too.
void ScriptRunner::fullRecovery(bool poison, bool revive) {
    if (BattleEventController* host = battleHost())
        return host->fullRecovery(poison, revive);
    for (const std::shared_ptr<Hero>& hero : party().members) {
        if (hero->hitpoint <= 0 && !revive)
            continue;
        hero->hitpoint = hero->maxHitpoint;
        hero->magicpoint = hero->maxMagicpoint;
        // Despite its name, `poison` clears all ailments at once, DOWN included.
        if (poison)
            hero->statusAilments = Ailments::NONE;
        hero->consistency();
    }
}

} // namespace Tavek::Engine
