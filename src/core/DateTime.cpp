/*
 * Converts a date and time to and from text and finds its weekday.
 */
#include "core/DateTime.h"

#include <chrono>

#include <fmt/format.h>

#include "core/Numbers.h"
#include "core/Text.h"

namespace Tavek {

std::optional<DateTime> DateTime::tryParse(std::string_view text) {
    DateTime time;
    const struct {
        int32_t& value;
        int32_t min, max;
    } fields[] = {{time.year, 1, 9999}, {time.month, 1, 12},  {time.day, 1, 31},
                  {time.hour, 0, 23},   {time.minute, 0, 59}, {time.second, 0, 60}};

    // A run of separators counts as one break, so a leading '-' is dropped and not read as a sign.
    const auto words = Text::splitWords(text, "- :");
    if (words.size() != std::size(fields))
        return std::nullopt;
    for (size_t i = 0; i < words.size(); ++i) {
        // A word that is no number becomes -1, which lies below all the minimums and fails the
        // check.
        fields[i].value = parseInt(words[i]).value_or(-1);
        if (fields[i].value < fields[i].min || fields[i].value > fields[i].max)
            return std::nullopt;
    }
    return time;
}

std::string DateTime::toString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

int32_t DateTime::dayOfWeek() const {
    // A day past the month's end runs on into the next: 31 February 2023 counts as 3 March, a
    // Friday, 5.
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    return static_cast<int32_t>(std::chrono::weekday(date).c_encoding());
}

} // namespace Tavek
