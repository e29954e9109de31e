/*
 * Reads loop points from the asset list, from tags in the sound file or from a separate loop file.
 * The readers only store them in the SoundDef; applyLoopInfo hands them to the sound.
 */
#include <string_view>

#include "core/Bytes.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "database/FileUtil.h"
#include "database/resource/ResourceItem.h"
#include "platform/audio/AudioCore.h"

namespace Tavek::Engine {

bool AudioCore::getLoopPoint(const std::string& path, SoundDef& def) {
    const std::vector<int32_t> extras = FileUtil::getExtras(path);
    if (extras.size() != 2)
        return false;
    def.setLoopInfo(extras[0], extras[1]);
    return true;
}

bool AudioCore::getLoopPointByMetadata(SoundDef& def) {
    constexpr size_t headSize = 512;
    if (!def.sound)
        return false;
    Bytes head = FileUtil::getFileStream(def.rom->path);
    head.resize(headSize);
    const auto lastValueOf = [&](std::string_view tag) {
        // The last occurrence in the head counts. A missing tag gives 0, so a loop may lack its
        // start but not its length.
        const size_t found = asText(head).rfind(tag);
        return found == std::string_view::npos ? 0 : getNumberFromByteBuf(head, found + tag.size());
    };

    const int32_t start = lastValueOf("LOOPSTART=");
    const int32_t length = lastValueOf("LOOPLENGTH=");
    if (length <= 0)
        return false;
    // A start of 1000 and a length of 5000 give the end 6000; the sum is taken in 64 bits so that
    // it cannot overflow.
    def.setLoopInfo(start, clampToInt(int64_t{start} + length));
    return true;
}

int32_t AudioCore::getNumberFromByteBuf(std::span<const uint8_t> buf, size_t pos) {
    int32_t number = 0;
    // Stops at the first byte that is not a digit, so no digits give 0.
    for (; pos < buf.size() && buf[pos] >= '0' && buf[pos] <= '9'; ++pos)
        number = clampToInt(int64_t{number} * 10 + (buf[pos] - '0'));
    return number;
}

bool AudioCore::getLoopPointByKirikiri2Format(const std::string& sliPath, SoundDef& def) {
    if (!def.sound)
        return false;
    // "From=5000;To=1000" becomes From, 5000, To, 1000.
    const std::vector<std::string> pieces = Text::splitWords(FileUtil::getStreamReader(sliPath), " =;");
    int32_t from = 0;
    int32_t to = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i] != "From" && pieces[i] != "To")
            continue;
        int32_t& point = pieces[i] == "From" ? from : to;
        // Steps on to the value, so the loop does not read it as a label.
        const std::optional<int32_t> value = ++i < pieces.size() ? parseInt(pieces[i]) : std::nullopt;
        if (!value)
            return false;
        point = *value;
    }
    // Playback jumps back from `from` to `to`, so `to` is the loop's start.
    def.setLoopInfo(to, from);
    return true;
}

} // namespace Tavek::Engine
