/*
 * Lists one member's skills, with those that cannot be used now shown as disabled. Show builds the
 * entries in the order of the member's skills, and UpdateCallback relies on that order to turn the
 * selected index back into a skill.
 */
#include "ui/menu/SkillList.h"

#include "database/rom/GameSettings.h"
#include "database/rom/Skill.h"
#include "shell/gamedata/Party.h"

namespace Tavek::Engine {

bool SkillList::GetUsableOnField(const Rom::Skill& skill) {
    return skill.option.availableInField && skill.friendEffect;
}

bool SkillList::isEnabled(const Rom::Skill& skill) const {
    const GameData::Hero& member = *p->party().members[heroIndex];
    return GetUsableOnField(skill) && member.hitpoint >= skill.option.consumptionHitpoint &&
           member.magicpoint >= skill.option.consumptionMagicpoint;
}

void SkillList::Show() {
    // Drops the previous member's skill until the next update finds the new one.
    selectedItem = nullptr;
    std::vector<MenuItem> items;
    for (const Rom::Skill* skill : p->party().members[heroIndex]->skills)
        items.push_back({.text = skill->name, .enabled = isEnabled(*skill), .icon = skill->icon});
    showEntries(std::move(items), p->gs->glossary.noSkill);
}

void SkillList::UpdateCallback() {
    TwoColumnList::UpdateCallback();
    const auto& skills = p->party().members[heroIndex]->skills;
    selectedItem = isIndexOf(selected, skills) ? skills[selected] : nullptr;
}

} // namespace Tavek::Engine
