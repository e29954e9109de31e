/*
 * Checks how event scripts load: operands are unpacked from two-bit kinds, and the nesting of
 * lines is rebuilt whatever indents were stored. Most tests feed bare line types at indent 0
 * through scriptBytes and compare the resulting outline of types and indents. The operand tests
 * write their bytes by hand and also expect them back unchanged on saving.
 */
#include "database/rom/Script.h"

#include <gtest/gtest.h>

#include "core/Log.h"
#include "database/BinaryReaderWrapper.h"
#include "support/RecordBytes.h"

namespace Tavek::Common::Rom {
namespace {

using namespace Testing;
using Ints = std::vector<int>;
using Texts = std::vector<std::string>;

using Command = Script::Command;
using enum Command::FuncType;
using Outline = std::vector<std::pair<Command::FuncType, int>>;

Outline outlineOf(const Script& script) {
    Outline outline;
    for (const Command& line : script.commands)
        outline.emplace_back(line.type, line.indent);
    return outline;
}

/// Lines without operands, all stored with indent 0.
ByteBuilder scriptBytes(std::initializer_list<Command::FuncType> lines, int version = 9, int missingLines = 0) {
    // The line count can be set higher than the lines that follow, which makes a payload that ends
    // too early.
    ByteBuilder b = recordHead("", version).i32(2).i32(std::ssize(lines) + missingLines);
    for (const auto type : lines)
        b.ints({static_cast<int32_t>(type), 0, 0});
    return b;
}

Outline loadOutline(std::initializer_list<Command::FuncType> lines, int version = 9) {
    Script script;
    EXPECT_TRUE(loadPayload(script, scriptBytes(lines, version).flag(false).flag(false), version));
    return outlineOf(script);
}

// The last operand's kind sits in the lowest two bits: 10 is text, 01 a number and 11 a GUID.
// Fractions are stored in thousandths, so 1500 reads as 1.5.
TEST(ScriptRecord, ReadsAndWritesTypedOperands) {
    ByteBuilder b = recordHead("Greet").ints({3, 2});
    b.ints({29, 0, 0b10'01'11}).text("Hello").i32(1500).id(1);
    b.ints({200, 0, 0}).flag(true).flag(false);
    Script script;
    ASSERT_TRUE(loadPayload(script, b));
    EXPECT_EQ(script.trigger, Script::Trigger::HIT);
    EXPECT_TRUE(script.ignoreHeight && !script.expandArea);
    const Command& line = script.commands.at(0);
    EXPECT_EQ(line.type, MESSAGE);
    EXPECT_EQ(line.attr(0).GetString(), "Hello");
    EXPECT_EQ(line.attr(1).GetFloat(), 1.5f);
    EXPECT_EQ(line.attr(2).GetGuid(), testGuid(1));
    EXPECT_EQ(savedPayload(script), b.bytes);
}

// The first word has room for 14 kinds and later ones for 15, and a top pair of 01 says that
// another word follows. So 15 operands split as 14 and 1, 29 as 14 and 15, and 30 as 14, 15 and 1.
TEST(ScriptRecord, LongLinesSpreadTheirKindsOverWordsFromTheEnd) {
    // A text, then integers, then a GUID.
    const std::pair<int, Ints> cases[] = {
        {14, {0x09555557}},
        {15, {0x49555555, 0x00000003}},
        {29, {0x49555555, 0x15555557}},
        {30, {0x49555555, 0x55555555, 0x00000003}},
    };
    for (const auto& [count, words] : cases) {
        ByteBuilder b = recordHead("").ints({0, 1, 126, 0});
        for (const int word : words)
            b.i32(word);
        b.text("first");
        // Each integer equals its own position, so a shift by one operand is noticed.
        for (int i = 1; i < count - 1; ++i)
            b.i32(i);
        b.id(1).flag(false).flag(false);

        Script script;
        ASSERT_TRUE(loadPayload(script, b)) << count;
        const Command& line = script.commands.at(0);
        EXPECT_EQ(line.attrCount(), count);
        EXPECT_EQ(line.attr(0).GetString(), "first");
        EXPECT_EQ(line.attr(count - 2).GetInt(), count - 2);
        EXPECT_EQ(line.attr(count - 1).GetGuid(), testGuid(1));
        EXPECT_EQ(savedPayload(script), b.bytes);
    }
}

// A fraction read as an integer gives its thousandths cut toward zero: -1.2509 is -1250, not
// -1251. Indices -1 and 4 lie outside the line and read as empty values, as does a number asked
// for its text or GUID.
TEST(ScriptRecord, OperandsThatAreMissingOrOfAnotherKindReadAsNothing) {
    const Command line(COMMENT, "text", -1.2509f, 0xFFFFFFFFu, true);
    EXPECT_EQ((Ints{line.attr(0).GetInt(), line.attr(1).GetInt(), line.attr(2).GetInt(), line.attr(3).GetInt()}),
              (Ints{0, -1250, -1, 1}));
    EXPECT_EQ(line.attr(0).GetString(), "text");
    for (const int index : {-1, 1, 4}) {
        EXPECT_EQ(line.attr(index).GetString(), "");
        EXPECT_TRUE(line.attr(index).GetGuid().empty());
    }
    EXPECT_FALSE(line.attr(4).GetBool());
}

// A BRANCH returns to the indent of its CHOICES, and an ENDIF closes it. Closers and branches with
// no open scope are dropped, and scopes still open at the end are closed from the innermost out.
TEST(ScriptRecord, LoadingRepairsTheNesting) {
    EXPECT_EQ(
        loadOutline({CHOICES, BRANCH, WAIT, BRANCH, IFITEM, ELSE, ENDIF, ENDIF}),
        (Outline{{CHOICES, 0}, {BRANCH, 0}, {WAIT, 1}, {BRANCH, 0}, {IFITEM, 1}, {ELSE, 1}, {ENDIF, 1}, {ENDIF, 0}}));
    EXPECT_EQ(loadOutline({ENDIF, ELSE, WAIT, BRANCH, ENDLOOP, END}), (Outline{{WAIT, 0}, {END, 0}}));
    EXPECT_EQ(loadOutline({LOOP, IF, WAIT}), (Outline{{LOOP, 0}, {IF, 1}, {WAIT, 2}, {ENDIF, 1}, {ENDLOOP, 0}}));
}

// In version 4 a shop receives an ELSE and an ENDIF directly behind it, so the lines after it stay
// outside. In version 5 an inn opens a scope that only ends where the script does.
TEST(ScriptRecord, OldShopsGetTheirScope) {
    EXPECT_EQ(loadOutline({IF, SHOP, WAIT, ENDIF}, 4),
              (Outline{{IF, 0}, {SHOP, 1}, {ELSE, 1}, {ENDIF, 1}, {WAIT, 1}, {ENDIF, 0}}));
    EXPECT_EQ(loadOutline({INN, WAIT}, 5), (Outline{{INN, 0}, {WAIT, 1}, {ENDIF, 0}}));
}

// Five lines are claimed and two stored. Loading reports failure, yet the lines read so far are
// kept and the loop is closed.
TEST(ScriptRecord, AScriptCutShortStillClosesItsScopes) {
    Script script;
    EXPECT_FALSE(loadPayload(script, scriptBytes({LOOP, WAIT}, 9, 3)));
    EXPECT_EQ(outlineOf(script), (Outline{{LOOP, 0}, {WAIT, 1}, {ENDLOOP, 0}}));
}

TEST(ScriptRecord, AWrongIndentIsReported) {
    Texts log;
    Log::setListener([&](std::string_view line) { log.emplace_back(line); });
    BinaryReaderWrapper::currentEventName = "Guard";
    loadOutline({ENDIF, IF, WAIT, ENDIF});
    Log::setListener({});
    EXPECT_EQ(log, Texts{"Wrong line : Guard / 1 WAIT"});
}

} // namespace
} // namespace Tavek::Common::Rom
