/*
 * Collects short helpers for directions, save dates, screen positions and packaged assets. The
 * asset lookups go through the shared `file` object, and the date helper takes the language from
 * the engine's options; the others work on their arguments alone.
 */
#include "database/Util.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/BinaryReader.h"
#include "core/DateTime.h"
#include "core/Geometry.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "host/Engine.h"

namespace Tavek::Common::Util {

// Expects the serial `DIR_SER_` values, not the `DIR_` bits: `DIR_DOWN` is 2, which would be read
// as left and answered with right.
int getReverseDir(int dir) {
    switch (dir) {
    case DIR_SER_UP: return DIR_SER_DOWN;
    case DIR_SER_DOWN: return DIR_SER_UP;
    case DIR_SER_LEFT: return DIR_SER_RIGHT;
    case DIR_SER_RIGHT: return DIR_SER_LEFT;
    default: return -1;
    }
}

bool IsNullOrWhiteSpace(std::string_view text) {
    return Text::isBlank(text);
}

Guid readGuid(BinaryReader& reader) {
    return reader.readGuid();
}

bool compareBinary(ByteView a, ByteView b) {
    return !std::ranges::equal(a, b);
}

std::string getSaveDate(std::string_view storedDate, bool multiLine) {
    const std::optional<DateTime> time = DateTime::tryParse(storedDate);
    // An unreadable date is shown as it stands: an empty text would pass the slot off as free.
    if (!time)
        return std::string(storedDate);
    // 5 March 2024, 14:07:09 becomes "24/03/05 14:07:09" for Japanese and "03/05/24 14:07:09" for
    // other languages.
    const bool yearFirst = Text::equalsIgnoringCase(Host::engine().options().language, "Japanese");
    const int year = time->year % 100;
    const auto date = yearFirst ? std::array{year, time->month, time->day} : std::array{time->month, time->day, year};
    return fmt::format("{:02}/{:02}/{:02}{}{:02}:{:02}:{:02}", date[0], date[1], date[2], multiLine ? '\n' : ' ',
                       time->hour, time->minute, time->second);
}

// `viewportX` and `viewportY` are the viewport's width and height, not its corner. Vertically, 2
// maps to the top edge and -2 to the bottom, because pixel rows count downwards. The correction is
// 1 when viewport and screen have the same proportions.
float getScreenPos(const SharpQorMath::Vector4& position, int& x, int& y, int viewportX, int viewportY, int screenWidth,
                   int screenHeight) {
    const auto width = static_cast<float>(viewportX);
    const auto height = static_cast<float>(viewportY);
    const float aspectCorrection = (height / width) / (static_cast<float>(screenHeight) / screenWidth);
    x = toInt(width * (aspectCorrection * position.x * 0.25f + 0.5f));
    y = toInt(height * (position.y * -0.25f + 0.5f));
    return position.z;
}

Bytes getFileStream(std::string_view path) {
    return file.getFileStream(path);
}

std::optional<std::string> searchFile(std::string_view dir, std::string_view fileName) {
    const FileUtil::AssetEntry* entry = file.dirExists(dir) ? file.findEntryByName(dir, fileName) : nullptr;
    return entry ? std::optional(entry->path) : std::nullopt;
}

// The first existing file wins. Reversing the list swaps the two languages and leaves the neutral
// name second.
std::optional<std::string> getDLCInfoPath(std::string_view dir, bool jpPreferred) {
    std::array names{"dlcinfo_en.xml", "dlcinfo.xml", "dlcinfo_jp.xml"};
    if (jpPreferred)
        std::ranges::reverse(names);
    for (const char* name : names) {
        if (std::string path = fmt::format("{}/{}", dir, name); file.exists(path))
            return path;
    }
    return std::nullopt;
}

} // namespace Tavek::Common::Util
