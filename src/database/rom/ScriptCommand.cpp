/*
 * Implements the operands and lines of a script and their binary form. A line is stored as its
 * type and indent, then the packed kinds of its operands, then the bare values, so the kinds must
 * be read first to know how to read each value. The scope tests here decide which lines nest, and
 * the loaders set indents by them.
 */
#include <algorithm>
#include <unordered_map>

#include "core/Numbers.h"
#include "core/RunReset.h"
#include "database/rom/Script.h"

namespace Tavek::Common::Rom {
namespace {

using Attr = Script::Attr;
using Command = Script::Command;

// A fraction of 0.25 is held as the integer 250.
constexpr float THOUSANDTHS = 1000;
// With two bits to a kind the mask is 3.
constexpr uint32_t KIND_MASK = (1 << Attr::ATTRTYPE_LENGTH) - 1;
// Fifteen kinds take bits 0 to 29, and this flag is bit 30, just above them.
constexpr uint32_t MORE_WORDS_FOLLOW = 1 << (Script::MAX_ATTR_PER_UNIT * Attr::ATTRTYPE_LENGTH);

std::unordered_map<const Command*, Command::ToolData> sToolDataTable;
const RunReset reset(RunReset::Layer::Database, Command::ToolData::clearToolDataTable);

// The kinds of a line's operands are packed into words, the earliest operand of a word in its lowest bits. The words
// run from the end of the line to its start, and the first of them holds one kind fewer than it could.

void writeKinds(BinaryWriter& writer, const std::vector<Attr>& operands) {
    uint32_t word = 0;
    int32_t placed = 0;
    // Going backwards leaves the earliest operand in the lowest bits. An integer followed by a
    // GUID gives 2, then 2 shifted by two bits plus 1, which is 9.
    for (auto operand = operands.rbegin(); operand != operands.rend(); ++operand) {
        // The word is sent before the fifteenth kind goes in, so the first word holds 14. Sixteen
        // operands give one word for operands 16 to 3 and a second for 2 and 1.
        if (++placed % Script::MAX_ATTR_PER_UNIT == 0) {
            writer(word | MORE_WORDS_FOLLOW);
            word = 0;
        }
        word = word << Attr::ATTRTYPE_LENGTH | operand->type();
    }
    // Written even for a line without operands, as a single 0, because the reader takes at least
    // one word.
    writer(word);
}

std::vector<uint8_t> readKinds(BinaryReader& reader) {
    std::vector<uint8_t> kinds;
    uint32_t word = 0;
    do {
        reader(word);
        for (int32_t slot = Script::MAX_ATTR_PER_UNIT - 1; slot >= 0; --slot) {
            // Slots are read from the top, and a kind of 0 marks an unused one. The word 9 yields
            // 2, then 1, which the final reversal puts back in line order.
            if (const uint32_t kind = word >> (slot * Attr::ATTRTYPE_LENGTH) & KIND_MASK)
                kinds.push_back(static_cast<uint8_t>(kind));
        }
    } while (word & MORE_WORDS_FOLLOW);
    std::ranges::reverse(kinds);
    return kinds;
}

// These lines close one scope and open the next.
bool isMiddle(Command::FuncType type) {
    return type == Command::FuncType::ELSE || type == Command::FuncType::BRANCH;
}

} // namespace

int32_t Attr::GetInt() const {
    const auto* attr = std::get_if<IntAttr>(&mValue);
    return attr ? attr->value : 0;
}

float Attr::GetFloat() const {
    return static_cast<float>(GetInt()) / THOUSANDTHS;
}

Guid Attr::GetGuid() const {
    const auto* attr = std::get_if<GuidAttr>(&mValue);
    return attr ? attr->value : Guid();
}

const std::string& Attr::GetString() const {
    // Static, so the returned reference outlives the call.
    static const std::string none;
    const auto* attr = std::get_if<StringAttr>(&mValue);
    return attr ? attr->value : none;
}

void Attr::save(BinaryWriter& writer) const {
    // An operand of kind 0 has no value to write.
    switch (type()) {
    case ATTR_INT: writer(GetInt()); break;
    case ATTR_GUID: writer(GetGuid()); break;
    case ATTR_STRING: writer(GetString()); break;
    }
}

Attr Attr::read(BinaryReader& reader, uint8_t type) {
    switch (type) {
    case ATTR_INT: return IntAttr{reader.read<int32_t>()};
    case ATTR_GUID: return GuidAttr{reader.readGuid()};
    case ATTR_STRING: return StringAttr{reader.ReadString()};
    default: return {};
    }
}

Command::ToolData& Command::ToolData::getStruct(const Command& command) {
    // The first request for a line creates its entry. Entries go by the line's address, so a copy
    // of a line has its own.
    return sToolDataTable[&command];
}

void Command::ToolData::clearToolDataTable() {
    sToolDataTable.clear();
}

const Attr& Command::attr(int32_t index) const {
    static const Attr missing;
    return hasAttr(index) ? attrList[index] : missing;
}

void Command::pushAttr(int32_t value) {
    attrList.emplace_back(IntAttr{value});
}

// Values above the signed range wrap: 4294967295 is stored as -1.
void Command::pushAttr(uint32_t value) {
    pushAttr(static_cast<int32_t>(value));
}

void Command::pushAttr(bool value) {
    pushAttr(value ? 1 : 0);
}

// Anything finer than a thousandth is lost.
void Command::pushAttr(float value) {
    pushAttr(toInt(value * THOUSANDTHS));
}

void Command::pushAttr(std::string_view value) {
    attrList.emplace_back(StringAttr{std::string(value)});
}

// Without this overload a string literal would convert to bool and be stored as 1. Null is stored
// as the empty text.
void Command::pushAttr(const char* value) {
    pushAttr(std::string_view(value ? value : ""));
}

void Command::pushAttr(const Guid& value) {
    attrList.emplace_back(GuidAttr{value});
}

bool Command::isIfType() const {
    using enum FuncType;
    // A type listed here also needs a closing line, since loading adds an ENDIF where none is
    // found.
    constexpr FuncType conditionals[] = {
        IF,           SHOP,    INN,        IFSWITCH,           IFVARIABLE,         IFITEM,
        IFMONEY,      IFPARTY, BOSSBATTLE, IF_STRING_VARIABLE, IF_INVENTORY_EMPTY, BTL_IFBATTLE,
        BTL_IFMONSTER};
    return std::ranges::find(conditionals, type) != std::end(conditionals);
}

bool Command::isScopedType(bool includeBranch) const {
    // CHOICES and LOOP open scopes without being conditionals.
    return isIfType() || type == FuncType::LOOP || type == FuncType::CHOICES || (includeBranch && isMiddle(type));
}

bool Command::isScopeEndedType(bool includeBranch) const {
    return type == FuncType::ENDIF || type == FuncType::ENDLOOP || (includeBranch && isMiddle(type));
}

void Command::save(BinaryWriter& writer) const {
    writer(type, indent);
    writeKinds(writer, attrList);
    for (const Attr& operand : attrList)
        operand.save(writer);
}

void Command::load(BinaryReader& reader) {
    reader(type, indent);
    attrList.clear();
    for (const uint8_t kind : readKinds(reader)) {
        reader.requireStoredBytes();
        attrList.push_back(Attr::read(reader, kind));
    }
}

} // namespace Tavek::Common::Rom
