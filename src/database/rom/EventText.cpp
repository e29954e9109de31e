/*
 * Writes events as text made of keyed entries, and reads such text back. Loading is nested over
 * one stream: the event reads entries until a page begins, the page reads up to its own end, and a
 * script inside it reads its part in turn. Each level must therefore leave the stream just past
 * its block. Scripts are not part of the page object but live in the running game's catalog, so
 * both directions need a loaded catalog once a page is involved.
 */
#include <stdexcept>

#include "database/Catalog.h"
#include "database/rom/Event.h"
#include "database/rom/TextForm.h"

namespace Tavek::Common::Rom {
namespace {

using namespace TextForm;

// These keys, and the ones in the field lists below, are the text format itself. Text written with
// a changed key would no longer match what is read here.
constexpr std::string_view EVENT_GUID = "Guid";
constexpr std::string_view EVENT_NAME = "イベント名";
constexpr std::string_view TEMPLATE_DEFINITION = "テンプレート定義";
constexpr std::string_view SHEET = "シート";
constexpr std::string_view SHEET_END = "シート終了";
constexpr std::string_view GRAPHIC = "グラフィック";
constexpr std::string_view MOTION = "モーション";
constexpr std::string_view CONDITION = "条件";
constexpr std::string_view CONDITION_REFERENCE = "Guid参照";
constexpr std::string_view CONDITION_END = "条件終了";
constexpr std::string_view SCRIPT = "スクリプト";

// `visit` either writes a field or fills it from an entry, so one list of keys serves both
// directions.
void movementFields(auto& sheet, auto visit) {
    visit("向き", sheet.direction);
    visit("向き固定", sheet.fixDirection);
    visit("衝突判定", sheet.collidable);
    visit("移動速度", sheet.moveSpeed);
    visit("移動頻度", sheet.moveTiming);
    visit("移動タイプ", sheet.moveType);
    visit("移動制限右", sheet.movingLimitRight);
    visit("移動制限左", sheet.movingLimitLeft);
    visit("移動制限上", sheet.movingLimitUp);
    visit("移動制限下", sheet.movingLimitDown);
}

void comparisonFields(auto& condition, auto visit) {
    visit("比較演算子", condition.cond);
    visit("インデックス", condition.index);
    visit("オプション", condition.option);
}

Catalog& loadedCatalog() {
    if (!Catalog::sInstance)
        throw std::logic_error("A page's script lives in the catalog, and none is loaded.");
    return *Catalog::sInstance;
}

// The last argument marks nesting: +1 opens a block, -1 closes it and 0 stays level. Each +1 needs
// its -1.
void writeCondition(const Script::WriteEntry& write, const Event::Condition& condition) {
    write(CONDITION, toText(condition.type), +1);
    comparisonFields(condition, fieldWriter(write));
    // Leaving out an empty reference loses nothing, because a condition starts with an empty GUID
    // when it is read.
    if (!condition.refGuid.empty())
        write(CONDITION_REFERENCE, toText(condition.refGuid), 0);
    write(CONDITION_END, std::nullopt, -1);
}

/// Returns the GUID under which the script is now registered.
Guid readScript(std::istream& reader) {
    // The GUID is copied after the text has been read and before the script is moved away.
    auto script = std::make_unique<Script>();
    script->loadFromText(reader);
    const Guid guid = script->guId;
    loadedCatalog().addItem(std::move(script), Catalog::OVERWRITE_RULES::NEVER);
    return guid;
}

} // namespace

void Event::Sheet::saveToText(const Script::WriteEntry& write) const {
    write(SHEET, name, +1);
    write(GRAPHIC, toText(graphic), 0);
    if (!graphicMotion.empty())
        write(MOTION, graphicMotion, 0);
    movementFields(*this, fieldWriter(write));
    for (const Condition& condition : condList)
        writeCondition(write, condition);
    write(SCRIPT, std::nullopt, +1);
    // A script that the catalog lacks still leaves an opening and a closing entry, which keeps the
    // block complete.
    if (const Script* record = loadedCatalog().getItemFromGuid<Script>(script))
        record->saveToText(write);
    write(SCRIPT_END, std::nullopt, -1);
    write(SHEET_END, std::nullopt, -1);
}

// The name is not read here, since it stands in the SHEET entry that the caller has already
// consumed. Conditions are appended to those present, so call this on a fresh page.
void Event::Sheet::loadFromText(std::istream& reader) {
    // Lives outside the loop because one condition spans several entries: CONDITION resets it with
    // its type, the following entries fill it, and CONDITION_END appends a copy.
    Condition condition;
    for (auto entry = readEntry(reader); entry && entry->key != SHEET_END; entry = readEntry(reader)) {
        // Every entry is offered to all the fields, and its key decides which one takes the value.
        const auto fill = fieldReader(*entry);
        fill(GRAPHIC, graphic);
        movementFields(*this, fill);
        comparisonFields(condition, fill);
        fill(CONDITION_REFERENCE, condition.refGuid);

        if (entry->key == MOTION && !entry->value.empty())
            graphicMotion = entry->value;
        else if (entry->key == CONDITION)
            condition = {.type = parsed<Condition::Type>(entry->value)};
        else if (entry->key == CONDITION_END)
            condList.push_back(condition);
        else if (entry->key == SCRIPT)
            script = readScript(reader);
    }
}

// The template type and its settings do not go into the text.
void Event::saveToText(std::ostream& writer) const {
    const Script::WriteEntry write = entryWriter(writer);
    // The text is a copy of the event, and so has an identity of its own.
    write(EVENT_GUID, toText(Guid::newGuid()), 0);
    write(EVENT_NAME, name, 0);
    for (const Sheet& sheet : sheetList)
        sheet.saveToText(write);
}

// Pages are added to those the event already has, and the GUID entry is passed over, so the event
// keeps its own identity. On true, the stream stands just after the template entry, ready for the
// caller to continue.
bool Event::loadFromText(std::istream& reader) {
    while (const auto entry = readEntry(reader)) {
        if (entry->key == TEMPLATE_DEFINITION)
            return true;
        if (entry->key == EVENT_NAME) {
            name = entry->value;
        } else if (entry->key == SHEET) {
            // Built separately, so that a page whose text throws midway never enters `sheetList`.
            Sheet sheet;
            sheet.name = entry->value;
            sheet.loadFromText(reader);
            sheetList.push_back(std::move(sheet));
        }
    }
    return false;
}

} // namespace Tavek::Common::Rom
