#pragma once

#include "sample/Project.h"
#include "sample/SampleGame.h"

namespace Tavek::Sample {

enum class Language { English, Japanese };

/// The numbers of the attributes that the glossary names, for weapons, skills and resistances.
enum class Element { None, Fire, Ice, Thunder, Wind, Light, Dark };

/// Adds the settings record with the game's texts, title screen, windows and system sounds. It says nothing yet of
/// the party, the start or the events.
void addSettings(Project& project, Variant variant = {});

/// Sets the game's name and every text of its interface.
void setTexts(Rom::GameSettings& settings, Language language);

} // namespace Tavek::Sample
