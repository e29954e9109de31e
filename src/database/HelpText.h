#pragma once

#include <string>

#include "database/Forward.h"

namespace Tavek::Common::Rom {
struct Glossary;
}

/// The texts that menus show for a selected skill or piece of equipment.
namespace Tavek::Common::Util {

/// The costs, then the description: on a line of its own with `useNewLine`, else after a slash.
std::string createSkillDescription(const Rom::Glossary& glossary, const Rom::Skill& skill, bool useNewLine);
/// The attack or the defense, then the description.
std::string createEquipmentDescription(const Rom::GameSettings& gs, const Rom::Item& item);

} // namespace Tavek::Common::Util
