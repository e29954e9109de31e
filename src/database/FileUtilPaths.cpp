/*
 * Treats paths purely as text and consults neither a disk nor the asset list. tryNormalize decides
 * which paths are valid, and removeRelativePathElement turns its refusal into an exception for the
 * helpers that need a usable path. The extension helpers work on the path as it is spelled and
 * never throw for an invalid one. pathKey combines normalising with toResourceName to get the
 * asset store's names.
 */
#include <stdexcept>

#include "core/Text.h"
#include "database/Catalog.h"
#include "database/FileUtil.h"

namespace Tavek::Common {

namespace {

std::string withSlashes(std::string_view path) {
    return Text::replaceAll(path, "\\", "/");
}

/// The position of the extension's dot, or the path's length.
size_t extensionStart(std::string_view path) {
    // Searching for slashes as well keeps a dot in a folder's name from counting: "v1.2/hero" has
    // no extension. A dot at the very end doesn't count either.
    const size_t mark = path.find_last_of("./\\");
    const bool hasExtension = mark != std::string_view::npos && path[mark] == '.' && mark + 1 < path.size();
    return hasExtension ? mark : path.size();
}

} // namespace

std::string FileUtil::toLower(std::string_view text) {
    return Text::toLower(text);
}

std::optional<std::string> FileUtil::tryNormalize(std::string_view path) {
    std::vector<std::string> kept;
    for (std::string& segment : Text::split(withSlashes(path), '/')) {
        if (segment == "..") {
            // "a/../.." removes "a" and then has nothing left to climb from, so it is refused.
            if (kept.empty())
                return std::nullopt;
            kept.pop_back();
        } else if (segment != ".") {
            kept.push_back(std::move(segment));
        }
    }
    if (kept.empty())
        return std::nullopt;
    return Text::join(kept, "/");
}

std::string FileUtil::removeRelativePathElement(std::string_view path) {
    std::optional<std::string> normalized = tryNormalize(path);
    if (!normalized)
        throw std::invalid_argument("Invalid path: " + std::string(path));
    return std::move(*normalized);
}

std::string FileUtil::removeRelativePathElementForDir(std::string_view path) {
    const std::string dir = toLower(removeRelativePathElement(path));
    return dir.ends_with('/') ? dir : dir + '/';
}

std::string FileUtil::GetFullPath(std::string_view path) {
    // Compared in lower case, so that a path which spells the resource folder differently doesn't
    // get it twice.
    if (toLower(path).starts_with(toLower(Catalog::sResourceDir)))
        return removeRelativePathElement(path);
    return removeRelativePathElement(Catalog::sResourceDir + std::string(path));
}

std::string FileUtil::getFileName(std::string_view path) {
    const std::string normalized = removeRelativePathElement(path);
    // Without a slash, rfind gives npos and adding one wraps to 0, which keeps the whole name.
    return normalized.substr(normalized.rfind('/') + 1);
}

std::string FileUtil::getFileNameWithoutExtension(std::string_view path) {
    const std::string name = getFileName(path);
    // Only the last dot counts: "hero.walk.png" becomes "hero.walk".
    return name.substr(0, name.rfind('.'));
}

std::string FileUtil::getDirName(std::string_view path) {
    const std::string full = toLower(GetFullPath(path));
    const size_t slash = full.rfind('/');
    return slash == std::string::npos ? std::string() : full.substr(0, slash);
}

std::string FileUtil::getExtension(std::string_view path) {
    return toLower(path.substr(extensionStart(path)));
}

std::string FileUtil::GetPathWithoutExtension(std::string_view path) {
    return std::string(path.substr(0, extensionStart(path)));
}

std::string FileUtil::changeExtension(std::string_view path, std::string_view extension) {
    // The new extension must bring its own dot. A path that had none simply gets it appended.
    return GetPathWithoutExtension(path).append(extension);
}

std::string FileUtil::toResourceName(std::string_view path, bool removeExtension) {
    std::string name = toLower(withSlashes(removeExtension ? path.substr(0, extensionStart(path)) : path));
    const std::string root = toLower(Catalog::sResourceDir);
    // Cuts everything up to the last occurrence of the resource folder, including whatever stands
    // before it. An empty folder must be excluded, because rfind would find it at the end and the
    // whole name would be erased.
    if (const size_t found = name.rfind(root); !root.empty() && found != std::string::npos)
        name.erase(0, found + root.size());
    return Text::replaceAll(name, "./", "");
}

std::string FileUtil::pathKey(std::string_view path) {
    // An invalid path is used as spelled instead of throwing, so every path has a key.
    return toResourceName(tryNormalize(path).value_or(std::string(path)), false);
}

} // namespace Tavek::Common
