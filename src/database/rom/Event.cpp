/*
 * Stores events and their pages in the binary catalog format and reads back the layouts of older
 * catalogs. One field list, `sheetFields`, serves both directions: saving passes the current
 * version, loading the version of the catalog being read. `Event::load` picks one of three page
 * layouts: a list of scripts with shared properties, plain pages, or pages in chunks. The other
 * methods answer questions about a page's movement limits and about the look of the first page, or
 * add a page together with its script.
 */
#include "database/rom/Event.h"

#include <algorithm>

#include "database/BinaryReaderWrapper.h"
#include "database/Catalog.h"
#include "database/rom/Layout.h"

namespace Tavek::Common::Rom {
namespace {

using Sheet = Event::Sheet;

/// The catalog version that brought each change.
namespace Since {
/// Before this, a page is only its script, and the event has one set of properties for all.
constexpr int32_t PAGE_PROPERTIES = 3;
constexpr int32_t MOTIONS = 7;
constexpr int32_t PAGE_CHUNKS = 9;
constexpr int32_t MOVING_LIMITS = 9;
} // namespace Since

// Four template GUIDs that all became one. Neither replacement is itself listed as retired, so a
// single lookup is enough.
struct TemplateMerger {
    std::array<Guid, 4> retired;
    Guid replacement;
};

constexpr TemplateMerger TEMPLATE_MERGERS[] = {
    {{"62f2400c-2930-4ad5-821d-3dcc317b2785"_guid, "2dacbad7-fed4-46a9-81be-4b21c8982880"_guid,
      "0ce0d19d-8871-48cb-8c3d-93558c5b375d"_guid, "7307bcbe-1474-4820-981f-4ec45659ac1a"_guid},
     "ce458271-858e-4522-bb70-20b87e375393"_guid},
    {{"8b14c017-cf5f-4284-ae34-4983980b426c"_guid, "36eb1a55-6553-4356-9d37-19f1b5f1519b"_guid,
      "5eff2af5-f13c-479f-aa52-cdc8abb64f1c"_guid, "ccb9714e-728c-4f60-a597-2dc4e961d3a8"_guid},
     "bab4d731-52cd-4b4d-ac88-3d1a7e8102b7"_guid},
};

/// Right, left, up, down.
auto limitsOf(auto& sheet) {
    // Pointers let the callers change the limits through this list. A const sheet yields pointers
    // to const. The order is also the one in which the limits are stored.
    return std::array{&sheet.movingLimitRight, &sheet.movingLimitLeft, &sheet.movingLimitUp, &sheet.movingLimitDown};
}

// The order of the fields is the format. A field added later needs a version check like those
// below: a page of version 8 has a motion but no limits, so its limits stay at
// NOT_USING_MOVING_LIMIT.
void sheetFields(auto& io, auto& sheet, int32_t version) {
    io.list(sheet.condList, [&](auto& condition) {
        io(condition.type, condition.cond, condition.index, condition.option, condition.refGuid);
    });
    io(sheet.name, sheet.graphic, sheet.direction, sheet.priority, sheet.collidable);
    io(sheet.moveSpeed, sheet.fixDirection, sheet.moveType, sheet.moveTiming, sheet.script);
    if (version >= Since::MOTIONS)
        io(sheet.graphicMotion);
    if (version >= Since::MOVING_LIMITS) {
        for (auto* limit : limitsOf(sheet))
            io(*limit);
    }
}

// The list of scripts lies in the middle of the shared values, so the pages are first created with
// their scripts alone and completed once the rest has been read.
void readPagesWithSharedProperties(BinaryReader& reader, Event& event) {
    Sheet shared;
    shared.name = event.name;
    reserved<int32_t>(reader);
    reader(shared.priority);
    reader.list(event.sheetList, [&](Sheet& sheet) { reader(sheet.script); });
    reader(shared.collidable, shared.moveSpeed, shared.fixDirection, shared.moveType);
    reserved<int32_t>(reader);
    for (Sheet& sheet : event.sheetList) {
        // Each page's own script goes into the shared copy first, because the assignment below
        // overwrites the whole page.
        shared.script = sheet.script;
        sheet = shared;
    }
}

} // namespace

// Limits of -1, 3, 0 and 255 come out as 255, 3, 0 and 255. Values out of range pass through,
// since only `clampMovingLimit` corrects them.
std::array<int32_t, 4> Sheet::getMovingLimits() const {
    std::array<int32_t, 4> limits;
    std::ranges::transform(limitsOf(*this), limits.begin(), [](const int32_t* limit) {
        return *limit == NOT_USING_MOVING_LIMIT ? MAX_MOVING_LIMIT : *limit;
    });
    return limits;
}

bool Sheet::isUsingMovingLimit() const {
    return std::ranges::all_of(limitsOf(*this), [](const int32_t* limit) { return *limit != NOT_USING_MOVING_LIMIT; });
}

// Unlike in `getMovingLimits`, an unused limit does not count as the maximum here: four times -1
// gives false.
bool Sheet::isAllMovingLimitMax() const {
    return std::ranges::all_of(limitsOf(*this), [](const int32_t* limit) { return *limit == MAX_MOVING_LIMIT; });
}

void Sheet::resetMovingLimit() {
    for (int32_t* limit : limitsOf(*this))
        *limit = NOT_USING_MOVING_LIMIT;
}

void Sheet::clampMovingLimit() {
    for (int32_t* limit : limitsOf(*this))
        *limit = clampMovingLimit(*limit);
}

// -1 is tested first, because clamping would turn "not used" into a limit of 0 cells. So -1 stays,
// -5 becomes 0 and 300 becomes 255.
int32_t Sheet::clampMovingLimit(int32_t value) {
    return value == NOT_USING_MOVING_LIMIT ? value : std::clamp(value, 0, MAX_MOVING_LIMIT);
}

void Sheet::save(BinaryWriter& writer) const {
    sheetFields(writer, *this, Catalog::ROM_VERSION);
}

// Depends on the static catalog version, which must be set before any page is read.
void Sheet::load(BinaryReader& reader) {
    sheetFields(reader, *this, Catalog::sRomVersion);
}

Guid Event::Graphic() const {
    return sheetList.empty() ? Guid() : sheetList.front().graphic;
}

// Without pages the direction is 0, whereas a new page starts with 1.
int32_t Event::Direction() const {
    return sheetList.empty() ? 0 : sheetList.front().direction;
}

std::string Event::Motion() const {
    return sheetList.empty() ? std::string() : sheetList.front().graphicMotion;
}

Guid Event::convertGuid(const Guid& before) {
    for (const auto& [retired, replacement] : TEMPLATE_MERGERS) {
        if (std::ranges::find(retired, before) != retired.end())
            return replacement;
    }
    return before;
}

// The page gets priority EQUAL instead of the default UNDER. The returned reference holds only
// until `sheetList` next grows or is reassigned.
Sheet& Event::addNewSheet(Catalog& catalog, std::string sheetName, Script::Trigger trigger) {
    auto script = std::make_unique<Script>();
    script->trigger = trigger;
    Sheet& sheet = sheetList.emplace_back();
    sheet.name = std::move(sheetName);
    sheet.priority = Priority::EQUAL;
    // Taken before the script is moved into the catalog, after which the pointer is null.
    sheet.script = script->guId;
    catalog.addItem(std::move(script), Catalog::OVERWRITE_RULES::NEVER);
    return sheet;
}

void Event::save(BinaryWriter& writer) const {
    RomItem::save(writer);
    chunks(writer, sheetList);
    writer(templateType, templateInfo);
}

void Event::load(BinaryReader& reader) {
    RomItem::load(reader);
    // Set before the pages are read, and left in place when the load ends.
    BinaryReaderWrapper::currentEventGuid = guId;
    BinaryReaderWrapper::currentEventName = name;
    if (Catalog::sRomVersion < Since::PAGE_PROPERTIES) {
        readPagesWithSharedProperties(reader, *this);
        return;
    }
    if (Catalog::sRomVersion >= Since::PAGE_CHUNKS)
        chunks(reader, sheetList);
    else
        reader.list(sheetList, [&](Sheet& sheet) { sheet.load(reader); });
    // Converting here means that the next save stores the replacement. Events in the oldest layout
    // return above and keep the template fields they had.
    templateType = convertGuid(reader.readGuid());
    reader(templateInfo);
}

} // namespace Tavek::Common::Rom
