#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "database/rom/Event.h"

/// The lines and values of the text in which the authoring tool exchanges events and scripts.
namespace Tavek::Common::Rom::TextForm {

/// Ends a script's text. The page writes it, and the script stops reading at it.
inline constexpr std::string_view SCRIPT_END = "スクリプト終了";

/// One line. The value is empty when the line has none.
struct Entry {
    std::string key;
    std::string value;
};

/// The next line that is not blank; nothing at the end of the text.
std::optional<Entry> readEntry(std::istream& reader);
/// Writes entries as lines, indented with tabs. The stream must outlive the result.
Script::WriteEntry entryWriter(std::ostream& writer);

// The names of an enum's values, from 0 on.
std::span<const std::string_view> namesOf(Script::Trigger);
std::span<const std::string_view> namesOf(Script::Command::FuncType);
std::span<const std::string_view> namesOf(Script::Command::ConditionType);
std::span<const std::string_view> namesOf(Event::MoveType);
std::span<const std::string_view> namesOf(Event::Condition::Type);

std::string toText(int32_t value);
std::string toText(bool value);
std::string toText(const Guid& value);
/// A value without a name is written as its number.
std::string toText(int32_t value, std::span<const std::string_view> names);

template <class Enum>
requires std::is_enum_v<Enum> std::string toText(Enum value) {
    return toText(static_cast<int32_t>(value), namesOf(value));
}

// Each throws FormatError for a text that is no such value.
void parse(std::string_view text, int32_t& value);
void parse(std::string_view text, bool& value);
void parse(std::string_view text, Guid& value);
int32_t parseName(std::string_view text, std::span<const std::string_view> names);

template <class Enum>
requires std::is_enum_v<Enum>
void parse(std::string_view text, Enum& value) {
    value = static_cast<Enum>(parseName(text, namesOf(value)));
}

template <class T>
T parsed(std::string_view text) {
    T value{};
    parse(text, value);
    return value;
}

/// Visits a record's keyed fields to write each as an entry.
inline auto fieldWriter(const Script::WriteEntry& write) {
    return [&write](std::string_view key, const auto& field) { write(key, toText(field), 0); };
}

/// Visits them to fill the one that the entry names, if any.
inline auto fieldReader(const Entry& entry) {
    return [&entry](std::string_view key, auto& field) {
        if (key == entry.key)
            parse(entry.value, field);
    };
}

} // namespace Tavek::Common::Rom::TextForm
