/*
 * Keeps a stock of effects that mark buffs, debuffs and ailments, and plays copies of them on
 * combatants. The constructor loads the stock in table order, and assign copies the fitting marks
 * into the character's own lists. From then on update advances the current mark of each list, and
 * shownBy picks the current marks for drawRow. Lists and indices live in the character, which is
 * why these later steps are static.
 */
#include "battle/view/StatusMarks.h"

#include <string_view>

#include "battle/engine/BattleCharacterBase.h"
#include "database/Catalog.h"

namespace Tavek::Engine {
namespace {

using Ailments = GameData::Hero::StatusAilments;

struct EnhancementMark {
    int BattleCharacterBase::*enhancement;
    std::string_view up, down;
};

// The order binds buffs[i] and debuffs[i] to row i: the constructor fills both lists from this
// table, and assign reads it by the same index.
constexpr EnhancementMark ENHANCEMENT_MARKS[] = {
    {&BattleCharacterBase::PowerEnhancement, "atk_up", "atk_down"},
    {&BattleCharacterBase::VitalityEnhancement, "def_up", "def_down"},
    {&BattleCharacterBase::MagicEnhancement, "mag_up", "mag_down"},
    {&BattleCharacterBase::SpeedEnhancement, "agi_up", "agi_down"},
    {&BattleCharacterBase::DexterityEnhancement, "hit_up", "hit_down"},
    {&BattleCharacterBase::EvationEnhancement, "avoid_up", "avoid_down"},
};

struct AilmentMark {
    Ailments ailment;
    std::string_view name;
};

constexpr AilmentMark AILMENT_MARKS[] = {
    {Ailments::SLEEP, "Sleep"},         {Ailments::POISON, "Poison"},
    {Ailments::CONFUSION, "Confusion"}, {Ailments::FASCINATION, "Fascination"},
    {Ailments::PARALYSIS, "Paralysis"},
};

EffectDrawer loadMark(const Catalog& catalog, std::string_view name) {
    EffectDrawer mark;
    mark.load(catalog.getItemFromName<Rom::Effect>(name), catalog);
    mark.initialize();
    return mark;
}

// The first update runs on the copy, so the shared stock stays at its start.
void start(const EffectDrawer& mark, std::vector<EffectDrawer>& marks) {
    marks.emplace_back(mark).update();
}

void playInTurn(std::vector<EffectDrawer>& marks, int& index) {
    if (!isIndexOf(index, marks))
        return;
    EffectDrawer& shown = marks[index];
    shown.update();
    if (shown.isEndPlaying) {
        // The reference still means the finished mark, which is rewound here for its next turn.
        // With three marks, index 2 goes on to 0; a lone mark follows itself and restarts.
        index = (index + 1) % countOf(marks);
        shown.initialize();
        shown.update();
    }
}

// Points into the character's list, so the result must not be kept across an assign.
const EffectDrawer* markAt(const std::vector<EffectDrawer>& marks, int index) {
    return isIndexOf(index, marks) ? &marks[index] : nullptr;
}

} // namespace

StatusMarks::StatusMarks(const Catalog& catalog) {
    for (const EnhancementMark& mark : ENHANCEMENT_MARKS) {
        buffs.push_back(loadMark(catalog, mark.up));
        debuffs.push_back(loadMark(catalog, mark.down));
    }
    for (const AilmentMark& mark : AILMENT_MARKS)
        ailments.push_back(loadMark(catalog, mark.name));
}

void StatusMarks::assign(BattleCharacterBase& character) const {
    character.positiveEffectDrawers.clear();
    character.negativeEffectDrawers.clear();
    character.statusEffectDrawers.clear();
    character.positiveEffectIndex = character.negativeEffectIndex = character.statusEffectIndex = 0;

    // Bounded by the stock, not the table, so a default StatusMarks gives no marks. Nor does an
    // amount of zero.
    for (size_t i = 0; i < buffs.size(); ++i) {
        const int amount = character.*ENHANCEMENT_MARKS[i].enhancement;
        if (amount > 0)
            start(buffs[i], character.positiveEffectDrawers);
        else if (amount < 0)
            start(debuffs[i], character.negativeEffectDrawers);
    }
    for (size_t i = 0; i < ailments.size(); ++i) {
        if (character.has(AILMENT_MARKS[i].ailment))
            start(ailments[i], character.statusEffectDrawers);
    }
}

void StatusMarks::update(BattleCharacterBase& character) {
    playInTurn(character.positiveEffectDrawers, character.positiveEffectIndex);
    playInTurn(character.negativeEffectDrawers, character.negativeEffectIndex);
    playInTurn(character.statusEffectDrawers, character.statusEffectIndex);
}

StatusMarks::Shown StatusMarks::shownBy(const BattleCharacterBase& character) {
    return {markAt(character.positiveEffectDrawers, character.positiveEffectIndex),
            markAt(character.negativeEffectDrawers, character.negativeEffectIndex),
            markAt(character.statusEffectDrawers, character.statusEffectIndex)};
}

void StatusMarks::drawRow(const Shown& marks, Vector2 firstCentre) {
    Point at = truncated(firstCentre);
    for (const EffectDrawer* mark : marks) {
        // Only a present mark moves the position: without a buff, a row from x 100 has the debuff
        // at 100 and the ailment at 148.
        if (mark) {
            mark->draw(at.x, at.y);
            at.x = Wrapping::add(at.x, SIZE);
        }
    }
}

} // namespace Tavek::Engine
