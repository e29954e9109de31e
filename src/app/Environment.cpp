/*
 * Works out defaults from environment variables: the language from the locale, and a save folder
 * from the user's data folder and the game's path. The environment is read anew at each call and
 * nothing is kept.
 */
#include "app/Environment.h"

#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

namespace Tavek::App {
namespace {

namespace fs = std::filesystem;

constexpr std::pair<std::string_view, std::string_view> LANGUAGES[] = {
    {"ar", "Arabic"},     {"cs", "Czech"},   {"da", "Danish"},     {"de", "German"},    {"el", "Greek"},
    {"es", "Spanish"},    {"fi", "Finnish"}, {"fr", "French"},     {"he", "Hebrew"},    {"hu", "Hungarian"},
    {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},    {"nb", "Norwegian"},
    {"nl", "Dutch"},      {"pl", "Polish"},  {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},
    {"sv", "Swedish"},    {"th", "Thai"},    {"tr", "Turkish"},    {"uk", "Ukrainian"}, {"vi", "Vietnamese"},
    {"zh", "Chinese"},
};

// An unset variable and an empty one look the same to the callers.
std::string_view variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string_view locale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (!variable(name).empty())
            return variable(name);
    return {};
}

fs::path dataFolder() {
    // A relative XDG_DATA_HOME is passed over as if it were not set.
    if (const fs::path folder = variable("XDG_DATA_HOME"); folder.is_absolute())
        return folder;
    if (const fs::path home = variable("HOME"); !home.empty())
        return home / ".local/share";
    throw std::runtime_error("there is no home folder to keep saved games in: name a folder with --save-dir");
}

/// FNV-1a: unlike std::hash, it is the same in every build.
uint32_t stableHash(std::string_view text) {
    uint32_t hash = 2166136261;
    // Bytes are taken as unsigned, or those above 127 would give another hash where char is
    // signed.
    for (const unsigned char byte : text)
        hash = (hash ^ byte) * 16777619;
    return hash;
}

} // namespace

std::string systemLanguage() {
    const std::string_view name = locale();
    // "pt_BR.UTF-8" is cut to "pt" and gives Portuguese; a name without a separator is compared
    // whole.
    for (const auto& [code, language] : LANGUAGES)
        if (name.substr(0, name.find_first_of("_.@")) == code)
            return std::string(language);
    return "English";
}

// Many games are kept in folders of the same name, so the whole path tells them apart.
fs::path defaultSaveFolder(const fs::path& gameFolder) {
    // canonical makes the path absolute and follows links, so a game gets the same folder however
    // its path is written. It throws when the path does not exist.
    const fs::path game = fs::canonical(gameFolder);
    return dataFolder() / "tavek" / fmt::format("{}-{:08x}", game.filename().string(), stableHash(game.string()));
}

} // namespace Tavek::App
