/*
 * Adds events to the maps of a test game, moves the hero by key presses and waits for the map to
 * catch up. An event is stored as separate records tied together by GUID: a map or the settings
 * refer to the event, and its sheets refer to their scripts. Authoring works on those records,
 * while the playing methods look up their counterparts in the running game. The functions in
 * `Line` build the script commands that events are given.
 */
#include "support/FieldGame.h"

#include <stdexcept>

#include "map/scene/MapEngine.h"

namespace Tavek::Testing {

using namespace Engine;

Rom::Event::Sheet& FieldGame::addSheet(Rom::Event& event, Trigger trigger, Lines lines) {
    auto& script = add<Rom::Script>();
    script.trigger = trigger;
    script.commands = std::move(lines);
    Rom::Event::Sheet& sheet = event.sheetList.emplace_back();
    sheet.script = script.guId;
    return sheet;
}

Rom::Event& FieldGame::addEvent(Rom::Map& onMap, Point cell, Trigger trigger, Lines lines) {
    auto& event = add<Rom::Event>();
    addSheet(event, trigger, std::move(lines));
    // The map stores just the cell and the GUID, so the event's record can still be given pages
    // afterwards.
    onMap.addEvent(std::make_shared<Rom::Map::EventRef>(Rom::Map::EventRef{{cell.x, cell.y}, event.guId}));
    return event;
}

Rom::Event& FieldGame::addEvent(Point cell, Trigger trigger, Lines lines) {
    return addEvent(map, cell, trigger, std::move(lines));
}

Rom::Event& FieldGame::addCommonEvent(Trigger trigger, Lines lines) {
    auto& event = add<Rom::Event>();
    addSheet(event, trigger, std::move(lines));
    settings.commonEvents.push_back(event.guId);
    return event;
}

Rom::Event::Sheet& FieldGame::addPage(Rom::Event& event, int switchIndex, Trigger trigger, Lines lines) {
    // The new page goes after the existing ones. Its condition sets the switch index and leaves
    // the other fields at their defaults.
    Rom::Event::Sheet& sheet = addSheet(event, trigger, std::move(lines));
    sheet.condList.emplace_back().index = switchIndex;
    return sheet;
}

void FieldGame::walk(Host::Key key, int steps) {
    for (int i = 0; i < steps; ++i) {
        press(key);
        // A step into an obstacle doesn't set the hero moving, so `steps` counts key taps, not
        // cells covered.
        stepUntil([&] { return !heroChr().IsMoving(); });
    }
}

void FieldGame::waitForMap(const Rom::Map& target) {
    // The scene points to the running game's copy of the map, so the authored record has to be
    // translated by `live` before addresses can be compared.
    stepUntil([&] { return mapScene().map == &live(target); });
    waitForMap();
}

void FieldGame::restart() {
    start();
    stepUntil([&] { return main().getScenes() != GameMain::Scenes::NONE; });
}

void FieldGame::loadGame(int slot) {
    main().DoLoad(slot);
    main().ChangeScene(GameMain::Scenes::MAP);
}

MapCharacter& FieldGame::chr(const Rom::Event& event) const {
    const std::shared_ptr<MapCharacter> found = mapScene().mapEngine->GetMapChr(event.guId);
    if (!found)
        throw std::logic_error("the event is not on the map");
    // The local pointer ends here, so the reference is valid only while the map keeps the
    // character. Fetch it again after a map change.
    return *found;
}

namespace Line {

using Code = Command::FuncType;

Command countUp(int variable) {
    return Command(Code::VARIABLE, Command::VarDestType::VARIABLE, variable, Command::VarSourceType::CONSTANT, 1,
                   Command::OperatorType::ADDING);
}

Command switchOn(int index) {
    return Command(Code::SWITCH, index, 0);
}

Command wait(int frames) {
    return Command(Code::WAIT, frames, Command::WaitUnitType::FRAMES);
}

Command say(const char* text) {
    constexpr int BOTTOM = 2;
    return Command(Code::MESSAGE, text, BOTTOM);
}

Command call(const Rom::Event& event) {
    return Command(Code::EXEC, event.guId, true);
}

Command transfer(const Rom::Map& map, Point cell) {
    return Command(Code::PLMOVE, map.guId, cell.x, cell.y);
}

} // namespace Line

} // namespace Tavek::Testing
