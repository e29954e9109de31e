/*
 * Reads file contents from the host's asset store under the names that pathKey makes. Catalog
 * files are looked for in the language folder first, and streamKey repeats that choice without
 * reading, so that getFileStreamName can name the file in use. Text and XML are read without
 * regard to the language. The copy functions only build a request, which SHFileOperation answers
 * with an exception.
 */
#include <system_error>

#include <pugixml.hpp>

#include "core/Errors.h"
#include "database/Catalog.h"
#include "database/FileUtil.h"
#include "database/TextFile.h"
#include "host/Engine.h"
#include "host/assets/AssetStore.h"

namespace Tavek::Common {

namespace {

using Host::AssetKind;

Bytes readAsset(AssetKind kind, const std::string& name) {
    std::optional<Bytes> bytes = Host::engine().assets().bytes(kind, name);
    if (!bytes)
        throw NotFound("File not found: " + name);
    return std::move(*bytes);
}

/// The shell's form of a list: a NUL after each path, and one more at the end.
std::string toShellList(const std::vector<std::string>& paths) {
    // The NULs are added as single characters because a string literal would end at them. "a" and
    // "b" give five characters: a, NUL, b, NUL, NUL.
    std::string list;
    for (const std::string& path : paths)
        list += path + '\0';
    return list + '\0';
}

/// The store's name of the file that `getFileStream` reads for a path.
std::string streamKey(std::string_view path) {
    std::string name = FileUtil::pathKey(path);
    // This condition must stay the same as the one in getFileStream, or the reported name would
    // differ from the file that was read.
    if (!FileUtil::language.empty() && name.ends_with(Catalog::ROM_EXTENSION)) {
        if (std::string translated = FileUtil::language + '/' + name;
            Host::engine().assets().contains(AssetKind::Data, translated))
            return translated;
    }
    return name;
}

} // namespace

Bytes FileUtil::getFileStream(std::string_view path) {
    const std::string name = pathKey(path);
    if (!language.empty() && name.ends_with(Catalog::ROM_EXTENSION)) {
        // A missing translation is no error and falls through to the plain file; NotFound is
        // thrown only when that is missing too.
        if (auto translated = Host::engine().assets().bytes(AssetKind::Data, language + '/' + name))
            return std::move(*translated);
    }
    return readAsset(AssetKind::Data, name);
}

std::string FileUtil::getFileStreamName(std::string_view path) {
    const std::string key = streamKey(path);
    // pathKey took the resource folder off, but listed paths start with it, so it goes back on for
    // the lookup. A file that the list lacks is reported by its key.
    const AssetEntry* entry = findEntry(Catalog::sResourceDir + key);
    return entry ? entry->listed : key;
}

std::string FileUtil::getStreamReader(std::string_view path, Encoding encoding) {
    return decodeTextFile(readAsset(AssetKind::Data, pathKey(path)), encoding);
}

std::unique_ptr<pugi::xml_document> FileUtil::getXmlReader(std::string_view path) {
    // XML assets are stored under a name without extension, unlike the data files.
    const Bytes bytes = readAsset(AssetKind::Xml, GetPathWithoutExtension(pathKey(path)));
    auto document = std::make_unique<pugi::xml_document>();
    // load_buffer parses a copy of its own, so the document outlives these bytes.
    if (const pugi::xml_parse_result result = document->load_buffer(bytes.data(), bytes.size()); !result)
        throw FormatError(result.description());
    return document;
}

void FileUtil::copyFile(void* handle, const std::vector<std::string>& srcList,
                        const std::vector<std::string>& destList) {
    SHFileOperation({.hwnd = handle,
                     .wFunc = FileFuncFlags::FO_COPY,
                     .pFrom = toShellList(srcList),
                     .pTo = toShellList(destList),
                     .fFlags = FILEOP_FLAGS::FOF_ALLOWUNDO,
                     .fAnyOperationsAborted = true});
}

void FileUtil::copyFile(void* handle, const std::string& src, const std::string& dest) {
    copyFile(handle, std::vector{src}, std::vector{dest});
}

int FileUtil::SHFileOperation(const SHFILEOPSTRUCT&) {
    throw std::system_error(std::make_error_code(std::errc::not_supported), "shell file operation");
}

} // namespace Tavek::Common
