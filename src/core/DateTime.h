#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tavek {

/// A local date and time, to the second.
struct DateTime {
    int32_t year = 1;
    int32_t month = 1;
    int32_t day = 1;
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;

    /// Reads what `toString` wrote.
    static std::optional<DateTime> tryParse(std::string_view text);
    /// "2024-03-09 18:05:00"
    std::string toString() const;
    /// 0 for Sunday.
    int32_t dayOfWeek() const;

    friend bool operator==(const DateTime&, const DateTime&) = default;
};

} // namespace Tavek
