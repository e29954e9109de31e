#pragma once

#include <memory>
#include <vector>

#include "database/rom/Event.h"
#include "database/rom/Script.h"
#include "map/scene/MapCharacter.h"
#include "map/scene/MapScene.h"
#include "support/TestGame.h"

namespace Tavek::Testing {

/// A TestGame with events on its maps and a hero to walk about.
///
///     FieldGame game;
///     game.addEvent({4, 3}, Trigger::TALK, {Line::countUp(1)});
///     game.startOnMap();
///     game.walk(Host::Key::UpArrow);
class FieldGame : public TestGame {
public:
    using Trigger = Common::Rom::Script::Trigger;
    using Lines = std::vector<Common::Rom::Script::Command>;

    // Authoring. Each event has one page, without a graphic.

    Common::Rom::Event& addEvent(Common::Rom::Map& onMap, Point cell, Trigger trigger, Lines lines);
    Common::Rom::Event& addEvent(Point cell, Trigger trigger, Lines lines);
    Common::Rom::Event& addCommonEvent(Trigger trigger, Lines lines);
    /// A page that holds while a switch is on.
    Common::Rom::Event::Sheet& addPage(Common::Rom::Event& event, int switchIndex, Trigger trigger, Lines lines);

    // Playing.

    /// Taps the key and waits for the step to end, that many times.
    void walk(Host::Key key, int steps = 1);
    /// Runs on until that map has been entered and shown.
    void waitForMap(const Common::Rom::Map& target);
    using TestGame::waitForMap;
    /// Ends the run, and starts another that has a scene but has not entered any game.
    void restart();
    /// Returns after the first step of the map change.
    void loadGame(int slot);

    Engine::MapCharacter& heroChr() const { return *mapScene().GetHero(); }
    Engine::MapCharacter& chr(const Common::Rom::Event& event) const;
    int variable(int index) const { return system().GetVariable(index); }

private:
    Common::Rom::Event::Sheet& addSheet(Common::Rom::Event& event, Trigger trigger, Lines lines);
};

/// Script lines.
namespace Line {

using Command = Common::Rom::Script::Command;

Command countUp(int variable);
Command switchOn(int index);
Command wait(int frames);
Command say(const char* text);
Command call(const Common::Rom::Event& event);
Command transfer(const Common::Rom::Map& map, Point cell);

} // namespace Line

} // namespace Tavek::Testing
