/*
 * Checks that an event and its pages survive both ways of storing them, the versioned binary
 * record and the tab-separated text. The record holds just the Guid of a page's script, while the
 * text spells out the script's commands. Text tests therefore run on a fixture with a catalog:
 * saving takes the script from it and loading puts a new one in. The same page contents serve both
 * halves, built by payload as bytes and by DOOR_TEXT as text.
 */
#include "database/rom/Event.h"

#include <sstream>

#include <gtest/gtest.h>

#include "support/RecordBytes.h"

namespace Tavek::Common::Rom {
namespace {

using namespace Testing;
using Ints = std::vector<int>;
using Texts = std::vector<std::string>;

using Command = Script::Command;

// Builds an event with one page, whose leading 1 counts its conditions. The motion is stored from
// version 7 on and the four moving limits from version 9 on, which also wraps the page in a chunk
// where earlier versions store its bytes bare.
ByteBuilder payload(int version, const Guid& templateType) {
    ByteBuilder page;
    page.ints({1, 3, 4, 5, 6}).id(1).text("Open").id(2).ints({2, 1}).flag(false).i32(-2).flag(true).ints({3, -1}).id(3);
    if (version > 6)
        page.text("wave");
    if (version >= 9)
        page.ints({2, 3, 4, 0});
    ByteBuilder b = recordHead("Door", version).i32(1);
    return (version >= 9 ? b.chunk(page) : b.raw(page.bytes)).guid(templateType).text("info");
}

TEST(EventRecord, PagesAreReadInEveryVersionThatStoresThem) {
    // Version 2 has a different layout and a test of its own below.
    for (int version = 3; version <= 9; ++version) {
        SCOPED_TRACE(version);
        Event event;
        ASSERT_TRUE(loadPayload(event, payload(version, "62f2400c-2930-4ad5-821d-3dcc317b2785"_guid), version));
        // Loading replaces this one template type by another Guid, whatever the version;
        // testGuid(4) in the next test comes back unchanged.
        EXPECT_EQ(event.templateType.toString(), "ce458271-858e-4522-bb70-20b87e375393");
        const Event::Sheet& page = event.sheetList.at(0);
        const Event::Condition& condition = page.condList.at(0);
        EXPECT_EQ((Texts{event.name, page.name, event.Motion(), event.templateInfo}),
                  (Texts{"Door", "Open", version > 6 ? "wave" : "", "info"}));
        EXPECT_EQ(condition.type, Event::Condition::Type::COND_TYPE_ITEM);
        EXPECT_EQ(condition.cond, Command::ConditionType::GREATER);
        EXPECT_EQ((Ints{condition.index, condition.option, event.Direction(), page.collidable, page.moveSpeed,
                        page.fixDirection, page.moveTiming}),
                  (Ints{5, 6, 2, 0, -2, 1, -1}));
        EXPECT_EQ(page.priority, Event::Priority::EQUAL);
        EXPECT_EQ(page.moveType, Event::MoveType::ESCAPE);
        EXPECT_EQ(guidNumbers({condition.refGuid, event.Graphic(), page.script}), (Ints{1, 2, 3}));
        // Limits that a version doesn't store stay at -1. The parentheses in Ints(4, -1) matter:
        // they make four elements of -1, where braces would make the two elements 4 and -1.
        EXPECT_EQ((Ints{page.movingLimitRight, page.movingLimitLeft, page.movingLimitUp, page.movingLimitDown}),
                  (version >= 9 ? Ints{2, 3, 4, 0} : Ints(4, -1)));
    }
}

TEST(EventRecord, IsWrittenAsItWasStored) {
    Event event;
    loadPayload(event, payload(9, testGuid(4)));
    EXPECT_EQ(savedPayload(event), payload(9, testGuid(4)).bytes);
}

TEST(EventRecord, TheOldestEventsShareTheirPropertiesWithEveryPage) {
    Event event;
    ByteBuilder b = recordHead("Door", 2);
    // Two script Guids make two pages, which take the event's name and share the one set of
    // properties. Neither 77 may turn up in a page.
    ASSERT_TRUE(loadPayload(event, b.ints({77, 2, 2}).id(1).id(2).flag(false).i32(3).flag(true).ints({1, 77}), 2));
    EXPECT_EQ(guidNumbers({event.sheetList.at(0).script, event.sheetList.at(1).script}), (Ints{1, 2}));
    for (const Event::Sheet& page : event.sheetList) {
        EXPECT_EQ(page.name, "Door");
        EXPECT_EQ(page.priority, Event::Priority::OVER);
        EXPECT_EQ(page.moveType, Event::MoveType::RANDOM);
        EXPECT_EQ((Ints{page.direction, page.collidable, page.moveSpeed, page.fixDirection, page.moveTiming}),
                  (Ints{1, 0, 3, 1, 0}));
    }
}

TEST(EventRecord, AnUnusedMovingLimitCountsAsTheMaximum) {
    Event::Sheet page;
    page.movingLimitLeft = 300;
    page.movingLimitDown = -5;
    // Set limits are clamped to 0..255, so 300 becomes 255 and -5 becomes 0. Right and up were
    // never set: they are reported as 255 but stay unset, which is why isUsingMovingLimit is still
    // false.
    page.clampMovingLimit();
    EXPECT_EQ(page.getMovingLimits(), (std::array{255, 255, 255, 0}));
    EXPECT_FALSE(page.isUsingMovingLimit());
    // Now all four limits are set, and the 0 for down keeps them from all being the maximum.
    page.movingLimitRight = page.movingLimitUp = 255;
    EXPECT_TRUE(page.isUsingMovingLimit());
    EXPECT_FALSE(page.isAllMovingLimitMax());
}

// The text expected after the Guid line. Each level of nesting adds a tab, and a block closes with
// its own end line. The \\n is a backslash and an n, since a line break inside a value would end
// its line.
constexpr std::string_view DOOR_TEXT =
    "イベント名\tDoor\n"
    "シート\tOpen\n"
    "\tグラフィック\t02020202-0202-0202-0202-020202020202\n"
    "\tモーション\twave\n"
    "\t向き\t2\n\t向き固定\tTrue\n\t衝突判定\tFalse\n"
    "\t移動速度\t-2\n\t移動頻度\t-1\n\t移動タイプ\tESCAPE\n"
    "\t移動制限右\t2\n\t移動制限左\t3\n\t移動制限上\t4\n\t移動制限下\t0\n"
    "\t条件\tCOND_TYPE_ITEM\n"
    "\t\t比較演算子\tGREATER\n\t\tインデックス\t5\n\t\tオプション\t6\n"
    "\t\tGuid参照\t01010101-0101-0101-0101-010101010101\n"
    "\t条件終了\n"
    "\tスクリプト\n"
    "\t\t開始条件\tTALK\n\t\t高さ無視\tFalse\n\t\t判定拡張\tTrue\n"
    "\t\tコマンド\tIFPARTY\n\t\t\tGuid\t03030303-0303-0303-0303-030303030303\n\t\t\t整数\t-7\n\t\tコマンド終了\n"
    "\t\tコマンド\tMESSAGE\n\t\t\t文字列\tOne\\nTwo\n\t\t\t文字列\t\n\t\tコマンド終了\n"
    "\t\tコマンド\tENDIF\n\t\tコマンド終了\n"
    "\tスクリプト終了\n"
    "シート終了\n";

class EventText : public testing::Test {
protected:
    // Saving and loading get only a stream, so they reach the scripts through this global
    // instance.
    EventText() { Catalog::sInstance = &catalog; }

    // Returns true if reading stopped at a template definition and false if it ran to the end of
    // the text.
    bool load(std::string_view text) {
        std::istringstream stream{std::string(text)};
        return event.loadFromText(stream);
    }

    Catalog catalog;
    Event event;
};

TEST_F(EventText, IsWrittenUnderANewGuid) {
    loadPayload(event, payload(9, {}));
    auto script = std::make_unique<Script>();
    // Must equal the script Guid in payload's page, or the page's script would not be found.
    script->guId = testGuid(3);
    script->trigger = Script::Trigger::TALK;
    script->expandArea = true;
    using enum Command::FuncType;
    script->commands = {Command(IFPARTY, testGuid(3), -7), Command(MESSAGE, "One\r\nTwo", ""), Command(ENDIF)};
    catalog.addItem(std::move(script));

    std::ostringstream stream;
    event.saveToText(stream);
    const std::string text = stream.str();
    EXPECT_EQ(text.substr(0, 5), "Guid\t");
    EXPECT_NE(Guid::parse(text.substr(5, 36)), event.guId);
    // The Guid line takes 42 characters: 5 for the key and tab, 36 for the Guid and 1 for the line
    // break.
    EXPECT_EQ(text.substr(42), DOOR_TEXT);
}

TEST_F(EventText, IsReadWithItsScripts) {
    EXPECT_FALSE(load(DOOR_TEXT));
    const Script* script = catalog.getItemFromGuid<Script>(event.sheetList.at(0).script);
    ASSERT_TRUE(script);
    // The text has no indent, so loading works it out from the commands: the message between
    // IFPARTY and ENDIF gets 1.
    EXPECT_EQ((Ints{script->commands.at(0).indent, script->commands.at(1).indent, script->commands.at(2).indent}),
              (Ints{0, 1, 0}));
    EXPECT_EQ(script->commands[1].attr(0).GetString(), "One\r\nTwo");

    std::ostringstream stream;
    event.saveToText(stream);
    EXPECT_EQ(stream.str().substr(42), DOOR_TEXT);
}

TEST_F(EventText, StopsAtATemplateDefinitionAndSkipsUnknownKeys) {
    EXPECT_TRUE(load("what\tever\r\n\r\nイベント名\tChest\r\nテンプレート定義\r\nイベント名\tLater\r\n"));
    EXPECT_EQ(event.name, "Chest");
}

TEST_F(EventText, MalformedValuesAreFormatErrors) {
    // Each line follows a page's opening line, because these keys belong to a page. The last case
    // opens a script and then gives a command without a type.
    for (const char* line :
         {"向き\tup", "向き固定\tyes", "グラフィック\t12", "移動タイプ\tFLY", "スクリプト\nコマンド"})
        EXPECT_THROW(load(std::string("シート\n") + line), FormatError) << line;
}

TEST_F(EventText, ANewPageGetsARegisteredScript) {
    const Event::Sheet& page = event.addNewSheet(catalog, "First", Script::Trigger::AUTO);
    const Script* script = catalog.getItemFromGuid<Script>(page.script);
    ASSERT_TRUE(script);
    EXPECT_EQ(script->trigger, Script::Trigger::AUTO);
    EXPECT_EQ(page.priority, Event::Priority::EQUAL);
}

} // namespace
} // namespace Tavek::Common::Rom
