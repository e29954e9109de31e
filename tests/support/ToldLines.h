#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Log.h"

namespace Tavek::Testing {

/// The lines that the player is told while it lives.
struct ToldLines {
    ToldLines() {
        Log::setPlayerListener([this](std::string_view line) { lines.emplace_back(line); });
    }
    ToldLines(const ToldLines&) = delete;
    ToldLines& operator=(const ToldLines&) = delete;
    ~ToldLines() { Log::setPlayerListener({}); }

    std::vector<std::string> lines;
};

} // namespace Tavek::Testing
