#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/Color.h"
#include "core/Geometry.h"
#include "database/rom/Script.h"
#include "sample/builders/Ref.h"

namespace Tavek::Sample {

/// A run of script lines. Runs join in braces, and the builders that take them as branches indent them.
///
///     Lines door = ifOn(hasKey, {sound(Sounds::door), transfer(cellar, {3, 4})}, say("It is locked."));
class Lines {
public:
    using Command = Common::Rom::Script::Command;

    Lines() = default;
    Lines(Command command) : mCommands{std::move(command)} {}
    Lines(std::initializer_list<Lines> runs);

    Lines& operator+=(const Lines& more);
    Lines indented() const;
    const std::vector<Command>& commands() const { return mCommands; }

private:
    std::vector<Command> mCommands;
};

/// North is -z, the top of the screen.
enum class Direction { North, South, West, East };

/// The builders of script lines. Times are in milliseconds unless they say otherwise.
namespace Line {

using Command = Lines::Command;

// Flow.

/// Any opener, with the lines that run when it succeeds and those that run when it does not.
Lines branch(Command opener, const Lines& then, const Lines& otherwise = {});
Lines ifOn(int switchIndex, const Lines& then, const Lines& otherwise = {});
Lines ifVariable(int variable, Command::ConditionType comparison, int value, const Lines& then,
                 const Lines& otherwise = {});

struct Choice {
    std::string text;
    Lines lines;
};
Lines choose(const std::vector<Choice>& choices);

Command wait(int frames);
/// Runs another event to its end.
Command call(Ref event);
Command returnToTitle();

// Switches and variables.

Command switchOn(int index);
Command switchOff(int index);
Command assign(int variable, int value);
Command countUp(int variable);

// Texts.

Command say(std::string_view text);
/// A caption in the middle of the screen, which stays until the player confirms.
Command caption(std::string_view text);
/// Text that scrolls up the screen.
Command credits(std::string_view text);

enum class Mood { Calm, Glad, Angry, Sad };

/// Someone with a portrait. Calling them gives something that they say.
struct Speaker {
    enum class Side { Left, Right };
    struct Speech {
        const Speaker* speaker;
        std::string text;
        Mood mood;
    };

    Speech operator()(std::string text, Mood mood = Mood::Calm) const { return {this, std::move(text), mood}; }

    /// Heads each speech; it may hold text commands.
    std::string name;
    Ref face;
    Side side = Side::Right;
};
/// Whoever spoke last on the other side stays in the picture and listens.
Lines talk(const std::vector<Speaker::Speech>& speeches);

// The party.

/// A negative amount takes away.
Command giveItem(Ref item, int amount = 1);
Command giveMoney(int amount);
Command join(Ref hero);
Command walkInRow();
Command recoverFully();
/// Lets the player rename a hero on a keyboard of capitals, small letters, kana and digits.
Command askName(Ref hero);
Command openSaveScreen();
/// The wares cost what their records say.
Lines shop(const std::vector<Guid>& wares, const Lines& afterTrade, const Lines& otherwise = {});
Lines inn(int price, const Lines& afterRest, const Lines& otherwise = {});

// Places and characters.

Command transfer(Ref map, Point cell);
Command transfer(Ref map, Point cell, Direction facing);
Command turnHero(Direction facing);
Command walkHero(Direction direction, int steps = 1);
/// Changes how the running event looks.
Command changeLook(Ref graphic, std::string_view motion = {});

// Sights and sounds.

/// A third-person camera, with its angles in degrees.
struct Shot {
    float pitch, yaw, fov, distance;
};
Command watchHero(Shot shot, int time);
Command watch(Vector3 point, Shot shot, int time);

Command fadeOut(int time);
Command fadeIn(int time);
Command tint(Color color, int time);
Command shake(int time);
Command flash(int time);
/// Fades in a picture whose top left corner is at `corner`.
Command showPicture(int slot, Ref picture, Point corner = {});
Command hidePicture(int slot);
Command effect(Ref effect, Command::EffectTarget target = Command::EffectTarget::THIS_EVENT);

Command sound(Ref sound);
/// No music gives silence.
Command music(Ref music);
/// Interrupts the music without holding up the script.
Command jingle(Ref jingle);

// Battles. The monsters of a battle are in slots from 1.

/// A battle without escape. Losing it does not end the game.
Lines bossBattle(const std::vector<Guid>& monsters, Ref music, Ref background, const Lines& won, const Lines& lost);
Command readMonster(int variable, int slot, Command::VarHeroSourceType value);
Command summon(int slot, Ref monster);
Command forceSkill(int slot, Ref skill);

} // namespace Line

} // namespace Tavek::Sample
