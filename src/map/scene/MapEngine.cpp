/*
 * Makes characters from the map's events and the common events, and switches them between their
 * pages. Page changes go through checkAllSheet, which compares the page picked by
 * EventPages::choose with currentPage and then clears or applies. Applying sets the look,
 * collision and speed, swaps the page's scripts and may start a move script, whose key the
 * character keeps so that the next change can drop the runner. The characters live in the scene's
 * list.
 */
#include "map/scene/MapEngine.h"

#include <algorithm>

#include "battle/view/EffectDrawer.h"
#include "database/Catalog.h"
#include "database/MoveScript.h"
#include "database/resource/Character.h"
#include "database/rom/GameSettings.h"
#include "map/scene/EventPages.h"
#include "map/scene/MapCharacter.h"
#include "map/scene/MapScene.h"
#include "script/ScriptRunner.h"
#include "shell/gamedata/GameDataManager.h"

namespace Tavek::Engine {

namespace {

using Page = Rom::Event::Sheet;
using Trigger = Rom::Script::Trigger;

constexpr Point OFF_THE_MAP{-1, -1};

/// A common event can be neither seen nor talked to.
void disembody(Rom::Event& event, const Catalog& catalog) {
    // The changes go into the event and script that the catalog hands out, and doing them twice
    // alters nothing more.
    for (Page& page : event.sheetList) {
        page.graphic = {};
        auto* script = catalog.getItemFromGuid<Rom::Script>(page.script);
        if (script && script->trigger == Trigger::TALK)
            script->trigger = Trigger::NONE;
    }
}

} // namespace

MapEngine::MapEngine(MapScene& scene) : owner(scene) {}

// Defined here because the unique_ptr to EffectDrawer needs the complete type to delete it, and
// the header only declares the class.
MapEngine::~MapEngine() = default;

Routine MapEngine::LoadMapCharacter() {
    // Reads owner.battleSetting, which must be set before this routine runs.
    genEncountStep();
    for (int index = 0; const Rom::Map::EventRef* placement = owner.map->getEvent(index); ++index) {
        auto* event = owner.owner->catalog->getItemFromGuid<Rom::Event>(placement->guId);
        if (!event)
            break;
        // A figure may come with many motion files: they load a step each, and stay loaded until it is made.
        MapCharacter::ModelList motions;
        std::vector<Guid> figures;
        for (const Rom::Event::Sheet& page : event->sheetList) {
            const auto* figure = owner.owner->catalog->getItemFromGuid<Resource::Character>(page.graphic);
            // Pages with the figures A, B and A load A once.
            if (!figure || std::ranges::count(figures, page.graphic) > 0)
                continue;
            figures.push_back(page.graphic);
            for (const std::string& file : MapCharacter::motionFilesOf(figure->path)) {
                MapCharacter::loadMotion(file, nullptr, motions);
                co_await Routine::nextFrame();
            }
        }
        checkAllSheet(addEventCharacter(*event, {placement->x, placement->y}), true);
        co_await Routine::nextFrame();
    }
    updateEventHeightMap();
}

void MapEngine::LoadCommonEvents() {
    Catalog& catalog = *owner.owner->catalog;
    for (const Guid& guid : catalog.getGameSettings()->commonEvents) {
        auto* event = catalog.getItemFromGuid<Rom::Event>(guid);
        if (!event)
            break;
        disembody(*event, catalog);
        MapCharacter& chr = addEventCharacter(*event, OFF_THE_MAP);
        // Hidden and marked before the first page is applied, since that may already run a move
        // script.
        chr.setHidden(MapCharacter::HideCauses::BY_EVENT, true);
        chr.isCommonEvent = true;
        checkAllSheet(chr, true);
    }
}

MapCharacter& MapEngine::addEventCharacter(Rom::Event& event, Point cell) {
    // The list holds shared pointers, so the returned reference stays good when the list grows.
    MapCharacter& chr = *owner.mapCharList.emplace_back(std::make_shared<MapCharacter>(&event));
    chr.setPosition(static_cast<float>(cell.x), static_cast<float>(cell.y));
    return chr;
}

std::shared_ptr<MapCharacter> MapEngine::GetMapChr(const Guid& guid) const {
    const auto found =
        std::ranges::find_if(owner.mapCharList, [&](const auto& chr) { return chr->rom && chr->rom->guId == guid; });
    return found != owner.mapCharList.end() ? *found : nullptr;
}

void MapEngine::checkAllSheet(const Guid& eventGuid) {
    if (const auto chr = GetMapChr(eventGuid))
        checkAllSheet(*chr);
}

void MapEngine::checkAllEvent() {
    // Applying a page can run a script, so the loop walks a copy, which stays valid and keeps its
    // characters alive whatever happens to the list.
    for (const auto& chr : std::vector(owner.mapCharList))
        checkAllSheet(*chr);
}

void MapEngine::checkAllSheet(MapCharacter& mapChr, bool inInitialize) {
    if (!mapChr.rom)
        return;
    const int chosen = EventPages::choose(owner, *mapChr.rom);
    // An unchanged page is left alone, so its move script runs on instead of starting over.
    if (chosen == mapChr.currentPage)
        return;
    if (chosen == MapCharacter::CURRENTPAGE_NONE)
        clearPage(mapChr);
    else
        applyPage(mapChr, mapChr.rom->sheetList[static_cast<size_t>(chosen)], inInitialize);
    // Set last, because applyPage still reads the page before from it.
    mapChr.currentPage = chosen;
}

bool MapEngine::checkCondition(int a, int b, Rom::Script::Command::ConditionType type) {
    using enum Rom::Script::Command::ConditionType;
    switch (type) {
    case EQUAL: return a == b;
    case NOT_EQUAL: return a != b;
    case EQUAL_GREATER: return a >= b;
    case EQUAL_LOWER: return a <= b;
    case GREATER: return a > b;
    case LOWER: return a < b;
    }
    // Reached by a value outside the enum, which then counts as not met.
    return false;
}

void MapEngine::changeCharacterGraphic(MapCharacter& mapChr, Resource::ResourceItem* image) {
    if (image != mapChr.getGraphic())
        mapChr.ChangeGraphic(image, owner.mapDrawer.get());
}

void MapEngine::clearPage(MapCharacter& mapChr) {
    changeCharacterGraphic(mapChr, nullptr);
    mapChr.collidable = false;
    mapChr.expand = false;
    EventPages::leave(owner, mapChr, false);
    owner.runnerDic.Remove(std::exchange(mapChr.moveScript, {}));
}

void MapEngine::applyPage(MapCharacter& mapChr, const Page& page, bool inInitialize) {
    changeCharacterGraphic(mapChr, owner.owner->catalog->getItemFromGuid<Resource::ResourceItem>(page.graphic));
    mapChr.playMotion(page.graphicMotion, inInitialize ? 0 : MapCharacter::MOTION_BLEND_TIME);
    mapChr.collidable = page.collidable;
    mapChr.setDirection(page.direction, mapChr.currentPage < 0, true);
    mapChr.fixDirection = page.fixDirection;
    mapChr.ChangeSpeed(page.moveSpeed);

    // The old page is left and its move script dropped before the new one starts, as moveScript
    // has room for one key.
    EventPages::leave(owner, mapChr, true);
    EventPages::enter(owner, mapChr, page);
    EventPages::dropRunner(owner, std::exchange(mapChr.moveScript, {}));
    if (page.moveType != Rom::Event::MoveType::NONE)
        startMoveScript(mapChr, page);
}

void MapEngine::startMoveScript(MapCharacter& mapChr, const Page& page) {
    const auto [right, left, up, down] = page.getMovingLimits();
    const Point cell = mapChr.getCell();
    // Limits become absolute cells: from cell (10, 5) with right 3, left 2, up 1 and down 4 they
    // are 13, 8, 4 and 9.
    const std::array limits{Wrapping::add(cell.x, right), Wrapping::subtract(cell.x, left),
                            Wrapping::subtract(cell.y, up), Wrapping::add(cell.y, down)};
    const std::shared_ptr<const Rom::Script> script =
        Util::createMoveScript(page.moveType, page.moveTiming, limits, page.graphicMotion);
    const auto runner = std::make_shared<ScriptRunner>(owner, mapChr.shared_from_this(), script);
    // Key and entry are in place before Run, so a page change during the script's first commands
    // can already find and drop this runner; the local pointer keeps it alive meanwhile.
    mapChr.moveScript = runner->key;
    owner.runnerDic.Add(runner->key, runner);
    runner->Run();
}

} // namespace Tavek::Engine
