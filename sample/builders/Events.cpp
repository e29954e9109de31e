/*
 * Builds events for the catalog out of plain page descriptions. `addEvent` makes the event record
 * and lets `addPage` add a script record and a sheet for each page, in the order given. The small
 * condition helpers fill in a page's `when` list.
 */
#include "sample/builders/Events.h"

#include <fmt/format.h>

#include "sample/Project.h"

namespace Tavek::Sample {

namespace {

using Sheet = Rom::Event::Sheet;

void setRoaming(Sheet& sheet, int range) {
    constexpr int strollingSpeed = -1;
    sheet.moveType = Rom::Event::MoveType::RANDOM;
    sheet.moveSpeed = strollingSpeed;
    sheet.movingLimitRight = sheet.movingLimitLeft = sheet.movingLimitUp = sheet.movingLimitDown = range;
}

} // namespace

Condition isOn(int switchIndex) {
    return {.type = Condition::Type::COND_TYPE_SWITCH, .index = switchIndex};
}

Condition isAtLeast(int variable, int value) {
    return {Condition::Type::COND_TYPE_VARIABLE, Lines::Command::ConditionType::EQUAL_GREATER, variable, value};
}

Condition hasJoined(Ref hero) {
    return {.type = Condition::Type::COND_TYPE_HERO, .refGuid = hero.guid};
}

Sheet& addPage(Catalog& catalog, Rom::Event& event, const Page& page) {
    // The number of pages so far goes into the guid, so it must be read before the new sheet is
    // added. Putting a page in between changes the guids of those after it.
    const Guid guid = stableGuid(fmt::format("{}/{}", event.guId.toString(), event.sheetList.size()));
    auto& script = addRecord<Rom::Script>(catalog, guid, event.name);
    script.trigger = page.trigger;
    script.commands = page.script.commands();

    Sheet& sheet = event.sheetList.emplace_back();
    sheet.script = guid;
    sheet.condList = page.when;
    sheet.graphic = page.look.guid;
    sheet.graphicMotion = page.motion;
    sheet.direction = int32_t(page.facing);
    sheet.fixDirection = page.fixed;
    // A page without a graphic never blocks the way, whatever `passable` says.
    sheet.collidable = page.look.guid != Guid() && !page.passable;
    if (page.roam > 0)
        setRoaming(sheet, page.roam);
    return sheet;
}

Rom::Event& addEvent(Catalog& catalog, const Guid& guid, std::string_view name, const std::vector<Page>& pages) {
    // This reference is held while `addPage` adds script records, so the catalog must not move its
    // records.
    auto& event = addRecord<Rom::Event>(catalog, guid, name);
    for (const Page& page : pages)
        addPage(catalog, event, page);
    return event;
}

} // namespace Tavek::Sample
