#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Bytes.h"

namespace pugi {
class xml_document;
}

namespace Tavek::Common {

enum class SearchOption : int32_t { TopDirectoryOnly, AllDirectories };

/// The game's files as a small read-only file system, made from the asset list and read through the host's asset
/// store. Its paths are in lower case and start with `Catalog::sResourceDir`. The one instance is `Util::file`.
class FileUtil {
public:
    struct AssetEntry {
        enum class EntryType : int32_t { FILE, DIRECTORY };

        EntryType t = EntryType::FILE;
        std::string name;
        std::string path;
        /// Ends with "/".
        std::string dir;
        std::vector<int32_t> extras;
        /// The path below the game's folder as the list spells it, for telling the author which file is meant.
        std::string listed;
    };

    /// The encoding of a text file that has no byte-order mark.
    enum class Encoding : int32_t { UTF8, UTF16_LE, UTF16_BE };

    /// The language folder's name; empty when the game has none for the system's language.
    static inline std::string language;

    /// Lets a resource record accept any path whose file name is listed somewhere.
    bool skipUnexistedFiles = false;

    /// Tests the language folder and reads the asset list. `language` and `Catalog::sResourceDir` are set before.
    static void initialize();
    static const std::vector<AssetEntry>& entryList();

    // Paths. Those that normalise throw `std::invalid_argument` for a path that climbs above its start or is left
    // with no element.

    static std::string toLower(std::string_view text);
    /// Turns backslashes into "/" and resolves "." and "..".
    static std::string removeRelativePathElement(std::string_view path);
    /// The same, with nothing for an invalid path.
    static std::optional<std::string> tryNormalize(std::string_view path);
    /// Normalised, in lower case and ending with "/".
    static std::string removeRelativePathElementForDir(std::string_view path);
    /// Normalised, with the resource folder in front.
    static std::string GetFullPath(std::string_view path);
    static std::string getFileName(std::string_view path);
    static std::string getFileNameWithoutExtension(std::string_view path);
    /// The folder of the full path, in lower case and without a trailing "/".
    static std::string getDirName(std::string_view path);

    /// In lower case and with its dot; empty when there is none.
    static std::string getExtension(std::string_view path);
    static std::string GetPathWithoutExtension(std::string_view path);
    static std::string changeExtension(std::string_view path, std::string_view extension);
    /// The name under which the host's asset store holds a path.
    static std::string toResourceName(std::string_view path, bool removeExtension);

    /// Equal for two spellings of one file's path.
    static std::string pathKey(std::string_view path);

    // Queries. They answer with listed paths in list order; an invalid path finds nothing.

    static bool exists(std::string_view path);
    static bool dirExists(std::string_view path);
    /// The first entry of either kind at that path, or null.
    static const AssetEntry* findEntry(std::string_view path);
    /// The first entry with that lower-case name whose path starts with `dir`, or null.
    static const AssetEntry* findEntryByName(std::string_view dir, std::string_view name);
    /// Empty when the entry is absent or has none.
    static std::vector<int32_t> getExtras(std::string_view path);
    static bool isContainsFileName(std::string_view fileName);
    /// "?" and "*" are wildcards. The pattern may match anywhere in the name, and its case counts.
    static std::vector<std::string> getFiles(std::string_view path, std::string_view pattern = {},
                                             SearchOption searchOption = SearchOption::TopDirectoryOnly);
    static std::vector<std::string> getDirectories(std::string_view path);
    /// The folders whose path ends with "/" and the pattern, which has no wildcards.
    static std::vector<std::string> getDirectories(std::string_view path, std::string_view pattern,
                                                   SearchOption searchOption);
    /// Everything whose path starts with this one, which is not lower-cased.
    static std::vector<std::string> getFileSystemEntries(std::string_view path);

    // Readers. They throw `NotFound` for a file that the store does not hold.

    /// A file's bytes. A catalog file in the language folder takes the place of the plain one.
    static Bytes getFileStream(std::string_view path);
    /// The path below the game's folder, as its list spells it, of the file that `getFileStream` reads for that path.
    static std::string getFileStreamName(std::string_view path);
    /// A file's whole text, in UTF-8.
    static std::string getStreamReader(std::string_view path, Encoding encoding = Encoding::UTF8);
    /// Throws `FormatError` for a file that is not well-formed.
    static std::unique_ptr<pugi::xml_document> getXmlReader(std::string_view path);

    // The authoring tool's copy through the desktop shell. No platform we build for has that shell, so it throws
    // `std::system_error` with `std::errc::not_supported`.

    enum class FileFuncFlags : uint32_t { FO_MOVE = 1, FO_COPY, FO_DELETE, FO_RENAME };
    enum class FILEOP_FLAGS : uint16_t {
        FOF_MULTIDESTFILES = 0x1,
        FOF_CONFIRMMOUSE = 0x2,
        FOF_SILENT = 0x4,
        FOF_RENAMEONCOLLISION = 0x8,
        FOF_NOCONFIRMATION = 0x10,
        FOF_WANTMAPPINGHANDLE = 0x20,
        FOF_ALLOWUNDO = 0x40,
        FOF_FILESONLY = 0x80,
        FOF_SIMPLEPROGRESS = 0x100,
        FOF_NOCONFIRMMKDIR = 0x200,
        FOF_NOERRORUI = 0x400,
        FOF_NOCOPYSECURITYATTRIBS = 0x800,
        FOF_NORECURSION = 0x1000,
        FOF_NO_CONNECTED_ELEMENTS = 0x2000,
        FOF_WANTNUKEWARNING = 0x4000,
        FOF_NORECURSEREPARSE = 0x8000,
    };
    struct SHFILEOPSTRUCT {
        void* hwnd = nullptr;
        FileFuncFlags wFunc{};
        std::string pFrom;
        std::string pTo;
        FILEOP_FLAGS fFlags{};
        bool fAnyOperationsAborted = false;
        void* hNameMappings = nullptr;
        std::string lpszProgressTitle;
    };

    static void copyFile(void* handle, const std::vector<std::string>& srcList,
                         const std::vector<std::string>& destList);
    static void copyFile(void* handle, const std::string& src, const std::string& dest);
    static int SHFileOperation(const SHFILEOPSTRUCT& operation);
};

} // namespace Tavek::Common
