#pragma once

#include "database/rom/Item.h"
#include "database/rom/Skill.h"
#include "shell/gamedata/Hero.h"

/// What items and skills do to a hero outside battles: heal, revive, cure poison and, for items, raise parameters.
/// Common events and costs are the menu's business.
namespace Tavek::Engine::FieldUse {

enum class Outcome {
    /// Meant only for the fallen, and used on one who stands. Not even its common event starts.
    Refused,
    NoEffect,
    Helped,
};

Outcome applyItem(const Rom::Item::Expendable& item, GameData::Hero& hero);
/// `user` is null when an item casts the skill.
Outcome SkillEffect(const GameData::Hero* user, GameData::Hero& hero, const Rom::Skill& skill);
/// What SkillEffect would give, without changing anything.
Outcome canUseSkillEffect(const GameData::Hero* user, const GameData::Hero& hero, const Rom::Skill& skill);

} // namespace Tavek::Engine::FieldUse
