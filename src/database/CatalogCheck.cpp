// Mistakes of the author that the game plays through without a word: it only logs them.

#include <algorithm>

#include <fmt/format.h>

#include "core/Log.h"
#include "database/Catalog.h"
#include "database/RecordTypes.h"
#include "database/rom/Effect.h"
#include "database/rom/Event.h"
#include "database/rom/GameSettings.h"
#include "database/rom/Hero.h"
#include "database/rom/Map.h"
#include "database/rom/Monster.h"

namespace Tavek::Common {

// Both passes only read the registered records and write log lines, so they make sense once the
// catalog is loaded.
void Catalog::reportAuthorMistakes() const {
    reportStart();
    reportMissingGraphics();
}

namespace {

/// Such as `"Gullhaven" (map/map_003.tvr)`.
std::string nameOf(const Rom::Map& map, std::string_view file) {
    // A map that came from no file is named without the brackets.
    return file.empty() ? fmt::format("\"{}\"", map.name) : fmt::format("\"{}\" ({})", map.name, file);
}

} // namespace

void Catalog::reportStart() const {
    // `getGameSettings` would register default settings when there are none; this search leaves
    // the catalog as it is, and without settings there is no start to check.
    const auto* settings = findFirstItem<Rom::GameSettings>();
    if (!settings)
        return;
    const std::string place = RecordTypes::describe(fileOf(settings->guId), *settings);
    // Null for an empty or unknown GUID, for a withdrawn map and for a record that is not a map;
    // all of them lead to the substitute.
    const auto* map = getItemFromGuid<Rom::Map>(settings->startMap);
    if (!map) {
        // As the map change does.
        const std::vector<Rom::Map*> maps = getFilteredItemList<Rom::Map>();
        // The list leaves out read-only maps by default, so the substitute is the first other map
        // in the catalog's order.
        map = maps.empty() ? nullptr : maps.front();
        const std::string instead =
            map ? fmt::format("the first map, {}, is played instead", nameOf(*map, fileOf(map->guId)))
                : std::string("the game has no map");
        // An empty GUID means that no map was chosen; otherwise the GUID is printed to help find
        // the lost one.
        Log::write(settings->startMap.empty() ? fmt::format("{}: it names no start map; {}", place, instead)
                                              : fmt::format("{}: its start map {} is in no catalog file; {}", place,
                                                            settings->startMap.toString(), instead));
    }
    // The position is checked against the map that is really played, so a substitute can bring a
    // second line. Without any map there is nothing to compare.
    if (map && map->outOfData(settings->startX, settings->startY))
        Log::write(fmt::format("{}: its start ({}, {}) lies outside the start map {}, of {} x {} cells", place,
                               settings->startX, settings->startY, nameOf(*map, fileOf(map->guId)), map->Width(),
                               map->Height()));
}

void Catalog::reportMissingGraphics() const {
    // An empty GUID means no graphic on purpose, and a record set aside for its missing file was reported then.
    const auto check = [&](const Rom::RomItem& record, std::string_view what, const Guid& graphic) {
        // The typed lookup also gives null when the GUID belongs to a record that is not a
        // resource, so such a reference is reported as well.
        if (graphic.empty() || getRemovedRomInfo(graphic) || getItemFromGuid<Resource::ResourceItem>(graphic))
            return;
        // Each faulty reference gets its own line, so one GUID named by two records is logged
        // twice, each time with the record that names it.
        Log::write(fmt::format("{}: {} {} names no resource", RecordTypes::describe(fileOf(record.guId), record), what,
                               graphic.toString()));
    };
    const auto* settings = findFirstItem<Rom::GameSettings>();
    const auto isCommon = [&](const Rom::Event& event) {
        // Without settings no event counts as common, and the pages of every event are checked.
        return settings && std::ranges::find(settings->commonEvents, event.guId) != settings->commonEvents.end();
    };
    // Goes through the records in the catalog's order and picks the fields to check by class; a
    // record of another class is passed over.
    for (const Rom::RomItem* item : itemList) {
        if (const auto* event = dynamic_cast<const Rom::Event*>(item)) {
            // A common event is never seen, so its pages' graphics are never looked for.
            if (isCommon(*event))
                continue;
            // Pages are counted from 1 in the message, so index 0 is reported as page 1.
            for (size_t page = 0; page < event->sheetList.size(); ++page)
                check(*event, fmt::format("the graphic of its page {}", page + 1), event->sheetList[page].graphic);
        } else if (const auto* hero = dynamic_cast<const Rom::Hero*>(item)) {
            check(*hero, "its graphic", hero->graphic);
            check(*hero, "its face", hero->face);
        } else if (const auto* monster = dynamic_cast<const Rom::Monster*>(item)) {
            check(*monster, "its graphic", monster->graphic);
        } else if (const auto* effect = dynamic_cast<const Rom::Effect*>(item)) {
            check(*effect, "its graphic", effect->graphic);
            // Each further sheet is checked on its own, so one effect can bring several lines.
            for (const Guid& sheet : effect->extraGraphic)
                check(*effect, "its further graphic", sheet);
        } else if (const auto* map = dynamic_cast<const Rom::Map*>(item);
                   map && map->bgType == Rom::Map::BgType::MODEL) {
            // Only a map whose background is a model gets here; for other kinds a leftover
            // `skyModel` is ignored.
            check(*map, "its sky model", map->skyModel);
        }
    }
}

} // namespace Tavek::Common
