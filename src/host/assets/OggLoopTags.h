#pragma once

#include <cstdint>
#include <optional>

#include "core/Bytes.h"

namespace Tavek::Host {

/// In samples. An end of -1 stands for the end of the sound.
struct LoopPoints {
    int32_t start = 0;
    int32_t end = -1;

    bool operator==(const LoopPoints&) const = default;
};

/// The loop that the LOOPSTART and LOOPLENGTH comments of an Ogg Vorbis file describe; nothing without a LOOPSTART.
std::optional<LoopPoints> readOggLoopTags(ByteView file);

} // namespace Tavek::Host
