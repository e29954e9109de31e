/*
 * Turns short calls into runs of script commands, where each command is a code with its operands
 * in a fixed order. Most builders return a single Command, which converts to Lines, so single
 * commands and whole runs join in the same braces. Builders that take branches indent what they
 * are given, so depth comes from nesting and callers pass their lines unindented. The operands are
 * positional: one that is left out or swapped changes the meaning of those after it.
 */
#include "sample/builders/Lines.h"

#include <fmt/format.h>

namespace Tavek::Sample {

// Joins the runs in order and keeps the indents they already have. An empty run adds nothing, so
// an absent branch can be passed as `{}`.
Lines::Lines(std::initializer_list<Lines> runs) {
    for (const Lines& run : runs)
        *this += run;
}

Lines& Lines::operator+=(const Lines& more) {
    mCommands.insert(mCommands.end(), more.mCommands.begin(), more.mCommands.end());
    return *this;
}

// Works on a copy and raises nested commands along with the rest, so their relative depth
// survives. A line that sits inside two branches passes through here twice and ends two levels
// deeper than it began.
Lines Lines::indented() const {
    Lines result = *this;
    for (Command& command : result.mCommands)
        ++command.indent;
    return result;
}

namespace Line {

namespace {

using Code = Command::FuncType;
using Operator = Command::OperatorType;
using Source = Command::VarSourceType;

constexpr int windowAtBottom = 2;
constexpr bool waitForEnd = true;
constexpr int fullSize = 100;

/// An opener that starts with a counted list.
Command listing(Code code, const std::vector<Guid>& records) {
    // The count tells how many of the following operands are records: two monsters give 2 and then
    // two GUIDs. Whatever is appended later starts right after the last record, so count and list
    // have to agree.
    Command command(code, int32_t(records.size()));
    for (const Guid& record : records)
        command.pushAttr(record);
    return command;
}

// The fold pushes from left to right, so the operands land in the order of the arguments. The
// command is taken by value, which leaves a caller's own copy as it was.
Command followedBy(Command command, const auto&... operands) {
    (command.pushAttr(operands), ...);
    return command;
}

Command changeVariable(int variable, Operator operation, int value) {
    return Command(Code::VARIABLE, Command::VarDestType::VARIABLE, variable, Source::CONSTANT, value, operation);
}

Command telop(std::string_view text, bool scrolls) {
    constexpr int darkBand = 0;
    return Command(Code::TELOP, text, darkBand, scrolls);
}

// `target` already holds what the camera looks at, one operand for the hero or four for a point.
// The shot, the time and the easing follow in the same order for both.
Command moveCamera(Command target, Shot shot, int time) {
    constexpr int shorterWay = 0, easeInAndOut = 3;
    return followedBy(std::move(target), shot.pitch, shot.yaw, shot.fov, shot.distance, time, shorterWay, easeInAndOut);
}

} // namespace

// The opener, ELSE and ENDIF stay at the caller's level, and only the lines between them go one
// deeper. ELSE is written even when `otherwise` is empty, which then gives opener, `then` lines,
// ELSE, ENDIF.
Lines branch(Command opener, const Lines& then, const Lines& otherwise) {
    return {std::move(opener), then.indented(), Command(Code::ELSE), otherwise.indented(), Command(Code::ENDIF)};
}

Lines ifOn(int switchIndex, const Lines& then, const Lines& otherwise) {
    // Here 0 stands for the state "on", as it does in switchOn, so it must not be read as false.
    constexpr int on = 0;
    return branch(Command(Code::IFSWITCH, switchIndex, on), then, otherwise);
}

Lines ifVariable(int variable, Command::ConditionType comparison, int value, const Lines& then,
                 const Lines& otherwise) {
    const Command test(Code::IF, Command::IfSourceType::VARIABLE, variable, Command::IfSourceType2::CONSTANT, value,
                       comparison);
    return branch(test, then, otherwise);
}

// The opener carries the count and the texts, and the lines follow in the same order. The first
// choice's lines come straight after the opener, so BRANCH marks only the later ones, counted from
// 0. Two choices give CHOICES with 2 and both texts, the first lines, BRANCH 1, the second lines,
// ENDIF. A choice without lines still gets its BRANCH, which keeps the numbers in step with the
// texts.
Lines choose(const std::vector<Choice>& choices) {
    Command opener(Code::CHOICES, int32_t(choices.size()));
    Lines branches;
    for (int32_t index = 0; const Choice& choice : choices) {
        opener.pushAttr(choice.text);
        if (index > 0)
            branches += Command(Code::BRANCH, index);
        branches += choice.lines.indented();
        ++index;
    }
    return {opener, branches, Command(Code::ENDIF)};
}

Command wait(int frames) {
    return Command(Code::WAIT, frames, Command::WaitUnitType::FRAMES);
}

Command call(Ref event) {
    return Command(Code::EXEC, event.guid, waitForEnd);
}

Command returnToTitle() {
    return Command(Code::EXIT, 0);
}

// The last operand is the new state, with 0 for on and 1 for off.
Command switchOn(int index) {
    return Command(Code::SWITCH, index, 0);
}

Command switchOff(int index) {
    return Command(Code::SWITCH, index, 1);
}

Command assign(int variable, int value) {
    return changeVariable(variable, Operator::ASSIGNMENT, value);
}

Command countUp(int variable) {
    return changeVariable(variable, Operator::ADDING, 1);
}

Command say(std::string_view text) {
    return Command(Code::MESSAGE, text, windowAtBottom);
}

Command caption(std::string_view text) {
    return telop(text, false);
}

Command credits(std::string_view text) {
    return telop(text, true);
}

// A speech only points at its speaker, so the speakers must live until this returns. The commands
// take the name as part of the formatted text, on a line of its own above the speech.
Lines talk(const std::vector<Speaker::Speech>& speeches) {
    struct Portrait {
        Guid face;
        Mood mood = Mood::Calm;
    };
    constexpr int unusedOperand = 0;
    // Kept across the loop, so that a command shows the current speaker along with the last one
    // from the other side. The speaker's side is updated before the command is built, or it would
    // show their previous mood. If the first speaker is on the left, the right face stays a null
    // GUID until someone on the right speaks.
    Portrait left, right;
    Lines lines;
    for (const auto& [speaker, text, mood] : speeches) {
        (speaker->side == Speaker::Side::Left ? left : right) = {speaker->face.guid, mood};
        lines += Command(Code::DIALOGUE, fmt::format("{}\n{}", speaker->name, text), windowAtBottom, unusedOperand,
                         left.face, left.mood, right.face, right.mood, speaker->side);
    }
    return lines;
}

Command giveItem(Ref item, int amount) {
    return Command(Code::ITEM, item.guid, Source::CONSTANT, amount, Operator::ADDING);
}

Command giveMoney(int amount) {
    return Command(Code::MONEY, Source::CONSTANT, amount, Operator::ADDING);
}

Command join(Ref hero) {
    return Command(Code::PARTY, hero.guid, 0);
}

Command walkInRow() {
    return Command(Code::WALK_IN_ROWS, true);
}

Command recoverFully() {
    return Command(Code::FULLRECOV);
}

Command askName(Ref hero) {
    constexpr int longestName = 8, windowRow = 1;
    constexpr const char* capitals = "ABCDEFGHIJ\\t\nKLMNOPQRST\\d\nUVWXYZ-'.\\s\\e";
    constexpr const char* smallLetters = "abcdefghij\\t\nklmnopqrst\\d\nuvwxyz-'.\\s\\e";
    constexpr const char* kana = "あいうえおかきくけこ\\t\nさしすせそたちつてと\\d\nなにぬねのはひふへほ\\e\n"
                                 "まみむめもやゆよわん\nらりるれろゃゅょっー";
    constexpr const char* digits = "0123456789\\t\n!?&+=*#()/\\d\n~_:;,@%<>\\s\\e";
    return Command(Code::CHANGE_HERO_NAME, hero.guid, longestName, windowRow, capitals, smallLetters, kana, digits);
}

Command openSaveScreen() {
    return Command(Code::SAVE);
}

Lines shop(const std::vector<Guid>& wares, const Lines& afterTrade, const Lines& otherwise) {
    return branch(listing(Code::SHOP, wares), afterTrade, otherwise);
}

Lines inn(int price, const Lines& afterRest, const Lines& otherwise) {
    constexpr bool curesPoison = true, revives = true;
    return branch(Command(Code::INN, price, curesPoison, revives), afterRest, otherwise);
}

Command transfer(Ref map, Point cell) {
    return Command(Code::PLMOVE, map.guid, cell.x, cell.y);
}

Command transfer(Ref map, Point cell, Direction facing) {
    // Direction counts from 0 but this operand from 1, so North becomes 1 and East 4. turnHero
    // passes the same enum unshifted.
    return followedBy(transfer(map, cell), int32_t(facing) + 1);
}

Command turnHero(Direction facing) {
    return Command(Code::PLROTATE, facing);
}

Command walkHero(Direction direction, int steps) {
    constexpr bool keepsFacing = false, stopsWhenBlocked = true, passesThrough = false;
    return Command(Code::PLWALK, direction, steps, keepsFacing, stopsWhenBlocked, passesThrough);
}

Command changeLook(Ref graphic, std::string_view motion) {
    return Command(Code::GRAPHIC, graphic.guid, motion);
}

Command watchHero(Shot shot, int time) {
    return moveCamera(Command(Code::CAMERA, 0), shot, time);
}

Command watch(Vector3 point, Shot shot, int time) {
    // The first operand selects the target: 3 for a point, whose coordinates must follow at once,
    // and 0 in watchHero, which needs none.
    return moveCamera(Command(Code::CAMERA, 3, point.x, point.y, point.z), shot, time);
}

Command fadeOut(int time) {
    // The flag is true to fade out and false to fade in. Because the script waits for the end, a
    // transfer placed after this happens out of sight.
    return Command(Code::SCREEN_FADE, time, true, waitForEnd);
}

Command fadeIn(int time) {
    return Command(Code::SCREEN_FADE, time, false, waitForEnd);
}

Command tint(Color color, int time) {
    // The colour is packed as ARGB here but as RGBA in showPicture, so the two conversions are not
    // interchangeable.
    return Command(Code::SCREEN_COLOR, time, color.toArgb(), waitForEnd);
}

Command shake(int time) {
    constexpr int medium = 1;
    return Command(Code::SCREEN_SHAKE, time, medium, waitForEnd);
}

Command flash(int time) {
    return Command(Code::SCREEN_FLASH, time);
}

Command showPicture(int slot, Ref picture, Point corner) {
    constexpr int expression = 0;
    constexpr bool fades = true;
    return Command(Code::SPPICTURE, slot, picture.guid, fullSize, Colors::White.toRgba(), Command::PosType::CONSTANT,
                   corner.x, corner.y, expression, fades);
}

Command hidePicture(int slot) {
    constexpr bool fades = true;
    return Command(Code::SPHIDE, slot, fades);
}

Command effect(Ref effect, Command::EffectTarget target) {
    return Command(Code::EFFECT, target, effect.guid);
}

Command sound(Ref sound) {
    return Command(Code::PLAYSE, sound.guid);
}

Command music(Ref music) {
    return Command(Code::PLAYBGM, music.guid);
}

Command jingle(Ref jingle) {
    return Command(Code::PLAYJINGLE, jingle.guid);
}

// The monsters come first as a counted list, and the other operands rely on starting right behind
// it. `won` becomes the branch after the opener and `lost` the one after ELSE.
Lines bossBattle(const std::vector<Guid>& monsters, Ref music, Ref background, const Lines& won, const Lines& lost) {
    constexpr bool survivesDefeat = true, forbidsEscape = true;
    constexpr int unusedOperand = 0;
    // A centre of 0, 0 stands for the middle of the battlefield.
    return branch(followedBy(listing(Code::BOSSBATTLE, monsters), survivesDefeat, forbidsEscape, unusedOperand,
                             music.guid, background.guid, 0, 0),
                  won, lost);
}

// Copies the value into a variable, where ifVariable can test it. The copy does not follow the
// battle, so read it again before each test.
Command readMonster(int variable, int slot, Command::VarHeroSourceType value) {
    return Command(Code::BTL_VARIABLE, Command::VarDestType::VARIABLE, variable, Source::BATTLE_STATUS_MONSTER, slot,
                   value, Operator::ASSIGNMENT);
}

Command summon(int slot, Ref monster) {
    constexpr bool placedByHand = false;
    return Command(Code::BTL_APPEAR, slot, monster.guid, placedByHand);
}

Command forceSkill(int slot, Ref skill) {
    constexpr int monsterSlot = 2, useSkill = 4;
    return Command(Code::BTL_ACTION, monsterSlot, slot, useSkill, skill.guid);
}

} // namespace Line

} // namespace Tavek::Sample
