#pragma once

#include <filesystem>
#include <string>

/// The defaults that the user's environment gives.
namespace Tavek::App {

/// The English name of the locale's language; "English" for one that is not known.
std::string systemLanguage();

/// A folder of the game's own in the user's data folder. Throws std::runtime_error when the user has none.
std::filesystem::path defaultSaveFolder(const std::filesystem::path& gameFolder);

} // namespace Tavek::App
