/*
 * Maps script command codes to the ScriptRunner methods that carry them out, and runs the runner's
 * current line through that map. executeCommand looks up the line's entry, which also gives the
 * operand counts it accepts and the scene slot it needs free, and then calls the handler by its
 * kind. An action is over at once, a condition may skip lines, and a sequence goes to advance,
 * which keeps it as the waiter if it has not finished. The result false asks for the same line
 * again in a later step.
 */
#include <array>
#include <limits>
#include <variant>

#include "map/scene/MapScene.h"
#include "script/ScriptRunner.h"

namespace Tavek::Engine {
namespace {

using FuncType = ScriptRunner::Command::FuncType;

/// Over within its line.
using Action = void (ScriptRunner::*)();
/// When it is false, the lines up to its ELSE or ENDIF are skipped.
using Condition = bool (ScriptRunner::*)() const;
/// May go on over later steps.
using Sequence = Routine (ScriptRunner::*)();

/// How many operands a line must have, or it does nothing.
struct Operands {
    // Both ends are inclusive, and the defaults accept any count.
    int32_t least = 0;
    int32_t most = std::numeric_limits<int32_t>::max();
};

constexpr Operands ANY;

constexpr Operands atLeast(int32_t count) {
    return {.least = count};
}

constexpr Operands exactly(int32_t count) {
    // exactly(2) accepts 2 alone, while atLeast(2) leaves `most` at its maximum.
    return {count, count};
}

/// The slot of the scene that must be free before the line can run.
enum class Needs { Nothing, Modal, ModalToLeaveMap, Camera };

struct Entry {
    FuncType code;
    // The method's signature picks the alternative, and with it the way the handler is run: void,
    // const bool or Routine. A bool method that is not const fits none of them and does not
    // compile.
    std::variant<Action, Condition, Sequence> handler;
    Operands operands = ANY;
    // Fields are filled in order, so a row that names a slot has to spell out its operands too, if
    // only as ANY.
    Needs needs = Needs::Nothing;
};

} // namespace

/// A code that is not listed does nothing: ENDIF, comments, blank lines, and commands that this runtime lacks.
struct ScriptRunner::CommandTable {
    using enum Rom::Script::Command::FuncType;
    using R = ScriptRunner;

    // Rows may stand in any order, since `find` goes by code. ELSE runs the same search as a false
    // condition: when it is reached from the lines above, that part has run and the part below
    // must be skipped.
    static constexpr Entry entries[] = {
        // Conditions
        {IF, &R::FuncIf},
        {IFSWITCH, &R::ifSwitch},
        {IFVARIABLE, &R::ifVariable},
        {IFITEM, &R::ifItem},
        {IFMONEY, &R::ifMoney},
        {IFPARTY, &R::ifPartyMember},
        {IF_STRING_VARIABLE, &R::ifStringVariable, atLeast(1)},
        {IF_INVENTORY_EMPTY, &R::ifInventoryHasRoom, atLeast(1)},
        {BTL_IFBATTLE, &R::ifInBattle},
        {BTL_IFMONSTER, &R::ifMonster},

        // Flow
        {ELSE, &R::SearchElseOrEndIf},
        {BRANCH, &R::SearchElseOrEndIf},
        {LOOP, &R::beginLoop},
        {ENDLOOP, &R::repeatLoop},
        {BREAK, &R::SearchEndLoop},
        {LABEL, &R::markLabel, exactly(1)},
        {JUMP, &R::jump, exactly(2)},
        {END, &R::skipToEnd},
        {WAIT, &R::wait, exactly(2)},
        {EXEC, &R::callEvent, exactly(2)},
        {PAUSE, &R::pauseEvent, atLeast(1)},
        {RESUME, &R::resumeEvent, atLeast(1)},

        // Variables
        {VARIABLE, &R::FuncVariable},
        {HLVARIABLE, &R::FuncVariable},
        {BTL_VARIABLE, &R::FuncVariable},
        {SWITCH, &R::setSwitch, exactly(2)},
        {STRING_VARIABLE, &R::setStringVariable, atLeast(1)},

        // Party
        {ITEM, &R::FuncItem},
        {MONEY, &R::FuncMoney},
        {EQUIP, &R::FuncEquipment},
        {ITEM_THROW_OUT, &R::discardItem},
        {PARTY, &R::changeParty},
        {PLGRAPHIC, &R::changeHeroGraphic, atLeast(4)},
        {WALK_IN_ROWS, &R::showFollowers, atLeast(1)},
        {WALK_IN_ROWS_ORDER, &R::orderFollowers, atLeast(1)},

        // Heroes
        {STATUS, &R::FuncStatus},
        {CHG_EXP, &R::changeExperience},
        {CHG_SKILL, &R::changeSkill},
        {CHG_STTAILM, &R::changeAilment, ANY, Needs::Modal},
        {CHG_HPMP, &R::changeHpOrMp, ANY, Needs::Modal},
        {FULLRECOV, &R::recoverParty},

        // Messages, dialogue, telops and shops
        {MESSAGE, &R::showMessage, atLeast(2), Needs::Modal},
        {CHOICES, &R::showChoices, ANY, Needs::Modal},
        {CHANGE_HERO_NAME, &R::ChangeHeroName, atLeast(7)},
        {CHANGE_STRING_VARIABLE, &R::ChangeStringVariable, atLeast(7)},
        {DIALOGUE, &R::FuncDialogue, exactly(8), Needs::Modal},
        {TELOP, &R::FuncTelop, ANY, Needs::Modal},
        {SHOP, &R::FuncShop, ANY, Needs::Modal},
        {INN, &R::FuncInn, ANY, Needs::Modal},

        // Game
        {SAVE, &R::showSaveScreen, ANY, Needs::Modal},
        {EXIT, &R::exitGame, exactly(1), Needs::Modal},
        {CHANGE_GAMEOVER_ACTION, &R::ChangeGameOverAction, atLeast(8)},
        {SW_PLLOCK, &R::lockPlayer},
        {_UNLOCK, &R::unlockPlayer},
        {SW_ENCOUNTING, &R::allowEncounters},
        {SW_SAVE, &R::allowSaving},
        {SW_MENU, &R::allowMenu},
        {SW_DASH, &R::allowDash},
        {DEBUGFUNC, &R::showRewardedVideo, atLeast(1)},
        {SCRIPT_CS, &R::ProcScriptCS, atLeast(1)},

        // Sound
        {PLAYBGM, &R::playMusic, atLeast(1)},
        {PLAYJINGLE, &R::playJingle},
        {PLAYSE, &R::playSound, atLeast(1)},
        {STOPSE, &R::stopSound, atLeast(1)},

        // Characters
        {WALKSPEED, &R::setEventSpeed, exactly(1)},
        {PLWALKSPEED, &R::setPlayerSpeed, exactly(1)},
        {PRIORITY, &R::setEventPassable, exactly(1)},
        {PLPRIORITY, &R::setPlayerPassable},
        {EVHIDE, &R::hideEvent},
        {PLHIDE, &R::hidePlayer},
        {GRAPHIC, &R::changeEventGraphic},
        {MOVE, &R::placeEvent, atLeast(2)},
        {PLMOVE, &R::placePlayer, atLeast(3), Needs::ModalToLeaveMap},

        // Movement
        {ROTATE, &R::rotateEvent},
        {PLROTATE, &R::rotatePlayer},
        {WALK, &R::walkEvent},
        {PLWALK, &R::walkPlayer},
        {ROUTE_MOVE, &R::FuncRouteMove},

        // Camera
        {CAMERA, &R::FuncCamera, ANY, Needs::Camera},
        {SW_CAMLOCK, &R::lockCamera},

        // Pictures
        {SPPICTURE, &R::showPicture},
        {SPTEXT, &R::showText},
        {SPMOVE, &R::movePicture},
        {SPHIDE, &R::hidePicture, atLeast(1)},

        // Screen and effects
        {SCREEN, &R::FuncScreenEffect},
        {SCREEN_FADE, &R::fadeScreen},
        {SCREEN_COLOR, &R::tintScreen},
        {SCREEN_SHAKE, &R::shakeScreen},
        {SCREEN_FLASH, &R::FuncScreenFlash},
        {EFFECT, &R::FuncEffect},
        {EMOTE, &R::FuncEffect},

        // Battles
        {BATTLE, &R::startBattle},
        {BOSSBATTLE, &R::startBossBattle, ANY, Needs::Modal},
        {BTL_SW_CAMERA, &R::allowBattleCameras},

        // Battle events
        {BTL_SW_UI, &R::showBattleUi},
        {BTL_HEAL, &R::healMonster},
        {BTL_SELECTOR, &R::selectCombatant},
        {BTL_ACTION, &R::setNextAction},
        {BTL_STATUS, &R::setCombatantStatus},
        {BTL_STOP, &R::stopBattle},
        {BTL_APPEAR, &R::addMonster},
    };

    /// Null when the line does nothing.
    static const Entry* find(const Command& line) {
        // Built at compile time, with one slot per code and null where no row exists, so a lookup
        // is one array access however long the table grows. A row whose code lies outside the
        // array stops the build, because a constant expression cannot write there.
        static constexpr auto byCode = [] {
            std::array<const Entry*, Command::FUNC_TYPE_COUNT> index{};
            // If two rows had the same code, the later one would win.
            for (const Entry& entry : entries)
                index[static_cast<size_t>(entry.code)] = &entry;
            return index;
        }();
        // The range test comes before the access, so an unknown type number gives null instead of
        // a read outside the array.
        const Entry* entry = isIndexOf(numberOf(line.type), byCode) ? byCode[static_cast<size_t>(line.type)] : nullptr;
        // A wrong count makes the line count as unlisted: WAIT with 3 operands is passed over. For
        // a condition this means that it is not tested, and the lines right below it run.
        const bool fits =
            entry && line.attrCount() >= entry->operands.least && line.attrCount() <= entry->operands.most;
        return fits ? entry : nullptr;
    }

    static bool isAvailable(Needs needs, const ScriptRunner& runner) {
        switch (needs) {
        // A slot also counts as free once the script in it has been destroyed, so a runner that
        // goes away without unlocking does not block the others. The test does not ask who holds
        // the slot: a command must free it by its end, or its own script waits at the next line
        // that needs it.
        case Needs::Modal: return runner.scene->excludedScript.expired();
        // A move within the current map need not wait for the slot.
        case Needs::ModalToLeaveMap: return runner.scene->excludedScript.expired() || !runner.otherMap();
        // This slot is apart from the modal one, so another script's open message does not hold up
        // a camera command.
        case Needs::Camera: return runner.scene->cameraControlledScript.expired();
        default: return true;
        }
    }
};

bool ScriptRunner::executeCommand() {
    const Entry* entry = CommandTable::find(*curCommand);
    // Counts as done, so the script moves on to the next line.
    if (!entry)
        return true;
    // The handler has not been called and `cur` has not moved, so the next step can try the line
    // again from its beginning.
    if (!CommandTable::isAvailable(entry->needs, *this))
        return false;

    // advance steps a sequence once right away, so one that ends in its first step costs no frame.
    if (const Action* action = std::get_if<Action>(&entry->handler))
        (this->**action)();
    else if (const Sequence* sequence = std::get_if<Sequence>(&entry->handler))
        advance((this->**sequence)());
    else if (!(this->*std::get<Condition>(entry->handler))())
        SearchElseOrEndIf();
    return true;
}

} // namespace Tavek::Engine
