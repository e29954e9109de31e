#pragma once

#include <memory>
#include <string>

#include "script/ScriptRunner.h"
#include "script/SpriteManager.h"
#include "support/FieldGame.h"

namespace Tavek::Testing {

/// A FieldGame that runs scripts which are written after it has started, on behalf of a villager.
///
///     ScriptGame game;
///     game.startOnMap();
///     EXPECT_EQ(game.traceOf({Line::mark("a"), Command(END), Line::mark("b")}), "a");
class ScriptGame : public FieldGame {
public:
    using Command = Common::Rom::Script::Command;
    using Runner = std::shared_ptr<Engine::ScriptRunner>;

    static constexpr Point VILLAGER_CELL{6, 6};
    static constexpr Color VILLAGER_COLOR{240, 220, 40};

    ScriptGame();

    /// The lines with the indents that their nesting calls for.
    static Lines nested(Lines lines);

    /// Registers and starts a runner; the next frame gives it its first step.
    Runner launch(Lines lines, Trigger trigger = Trigger::AUTO);
    /// Runs frames until it has stopped, and gives their number.
    int finish(const Runner& runner);
    int play(Lines lines) { return finish(launch(std::move(lines))); }
    /// The same, while the player keeps pressing a key.
    void finishPressing(const Runner& runner, Host::Key key = Host::Key::Return);

    /// The marks that have been passed since the last call.
    std::string takeTrace();
    std::string traceOf(Lines lines);
    /// Whether a condition takes its first branch.
    bool holds(const Command& condition);

    Engine::MapCharacter& villagerChr() const { return chr(villager); }
    Engine::SpriteManager& sprites() const { return *mapScene().spManager; }
    Common::GameData::Hero& leader() const { return *party().members.at(0); }

    /// Has no script of its own.
    Common::Rom::Event& villager;
};

namespace Line {

/// Adds to the game's trace.
Command mark(const char* text);

} // namespace Line

} // namespace Tavek::Testing
