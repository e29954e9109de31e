#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/Guid.h"
#include "database/FileUtil.h"
#include "database/Forward.h"

namespace SharpQorMath {
struct Vector4;
}

namespace Tavek {
class BinaryReader;
}

/// Small helpers that the whole game shares.
namespace Tavek::Common::Util {

inline constexpr int DIR_UP = 1;
inline constexpr int DIR_DOWN = 2;
inline constexpr int DIR_LEFT = 4;
inline constexpr int DIR_RIGHT = 8;

inline constexpr int DIR_SER_UP = 0;
inline constexpr int DIR_SER_DOWN = 1;
inline constexpr int DIR_SER_LEFT = 2;
inline constexpr int DIR_SER_RIGHT = 3;

inline constexpr int RESULT_SELECTING = -1;
inline constexpr int RESULT_CANCEL = -2;

/// The opposite of a serial direction; -1 for any other value.
int getReverseDir(int dir);

bool IsNullOrWhiteSpace(std::string_view text);

/// Whether every bit of `flag` is set in `value`. Nothing is set in a negative value.
template <class Enum>
constexpr bool HasFlag(Enum value, Enum flag) {
    const auto valueBits = static_cast<int64_t>(value);
    const auto flagBits = static_cast<int64_t>(flag);
    return valueBits >= 0 && flagBits >= 0 && (valueBits & flagBits) == flagBits;
}

/// The empty GUID at the end of the data.
Guid readGuid(BinaryReader& reader);

/// True when the two differ.
bool compareBinary(ByteView a, ByteView b);

/// What the save windows show for a slot's stored time (`GameDataManager::LoadDate`); empty for an empty slot.
std::string getSaveDate(std::string_view storedDate, bool multiLine);

/// Maps a projected position to the pixels of a viewport on a screen of the given size, and returns its depth.
float getScreenPos(const SharpQorMath::Vector4& position, int& x, int& y, int viewportX, int viewportY, int screenWidth,
                   int screenHeight);

// Formulas

/// Cuts a formula into operators and words. Blanks are dropped, and do not end a word.
std::vector<std::string> ParseFormula(std::string_view formula);
/// Puts tokens into reverse Polish order. Brackets go; commas stay.
std::vector<std::string> SortToRPN(const std::vector<std::string>& words);

// Packaged files

inline FileUtil file;

Bytes getFileStream(std::string_view path);
/// The listed path of the first file or folder with that lower-case name at any depth below `dir`.
std::optional<std::string> searchFile(std::string_view dir, std::string_view fileName);
std::optional<std::string> getDLCInfoPath(std::string_view dir, bool jpPreferred);

// The authoring tool's folders

enum class SpecialFolder : int32_t { ApplicationData, MyDocuments };

/// Creates the folder when it is missing.
std::string GetFileSystemPath(SpecialFolder folder, bool fullAppPath);
std::string UserAppDataPath();
std::string DocumentsPath();
std::string TempDir();
/// Both are absolute; the result is separated by backslashes.
std::string getRelativePath(std::string_view baseDir, std::string_view targetPath);
std::string getDefaultResourceFolderName(std::string_view path, std::type_index type);
std::string getDefaultResourceFolderName(std::string_view path, const Resource::ResourceItem& item);

} // namespace Tavek::Common::Util
