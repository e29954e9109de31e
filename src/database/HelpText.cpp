/*
 * Composes help texts from the glossary's terms and the numbers of a skill or item. A skill's text
 * grows piece by piece through append, which decides whether a separator is due, while an item's
 * strength is formatted first and its description joined on.
 */
#include "database/HelpText.h"

#include <fmt/format.h>

#include "core/Text.h"
#include "database/rom/GameSettings.h"
#include "database/rom/Item.h"
#include "database/rom/Skill.h"

namespace Tavek::Common::Util {
namespace {

constexpr std::string_view SEPARATOR = " / ";

// The separator goes in only after visible text, so a skill without costs starts directly with its
// description.
void append(std::string& text, std::string_view separator, std::string_view piece) {
    if (!Text::isBlank(text))
        text += separator;
    text += piece;
}

std::string describeStrength(const Rom::Glossary& glossary, const Rom::Item& item) {
    // The weapon is tested first, so an item with both parts shows only its attack. An attack of
    // 12 with an attribute attack of 5 reads as the term, "12 + ", the attribute's name and "5".
    if (const auto& weapon = item.weapon) {
        std::string text = fmt::format("{} {}", glossary.attackPower, weapon->attack);
        if (weapon->attrAttack > 0)
            text += fmt::format(" + {}{}", glossary.attrName(weapon->attribute), weapon->attrAttack);
        return text;
    }
    return item.equipable ? fmt::format("{} {}", glossary.defense, item.equipable->defense) : std::string();
}

} // namespace

std::string createSkillDescription(const Rom::Glossary& glossary, const Rom::Skill& skill, bool useNewLine) {
    std::string text;
    const auto addCost = [&](const std::string& term, int32_t cost) {
        // A cost of zero or less is left out together with its separator.
        if (cost > 0)
            append(text, SEPARATOR, Text::formatAuthored(glossary.skillCostStr, term, cost));
    };
    addCost(glossary.hp, skill.option.consumptionHitpoint);
    addCost(glossary.mp, skill.option.consumptionMagicpoint);
    append(text, useNewLine ? "\n" : SEPARATOR, skill.description);
    return text;
}

std::string createEquipmentDescription(const Rom::GameSettings& gs, const Rom::Item& item) {
    return describeStrength(gs.glossary, item).append(SEPARATOR).append(item.description);
}

} // namespace Tavek::Common::Util
