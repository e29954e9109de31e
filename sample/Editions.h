#pragma once

#include "sample/Project.h"

// The folders that stand beside a finished game.
namespace Tavek::Sample {

/// Makes the DLC folder known, with its information file and its own list of resources.
void writeDlcFolder(Project& project, const std::filesystem::path& gameFolder);

/// Writes the language folder, which replaces the interface texts and the title's logo.
void writeJapaneseFolder(Project& project, const std::filesystem::path& gameFolder);

} // namespace Tavek::Sample
