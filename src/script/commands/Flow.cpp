// Branches, loops, labels, waits, and the calling of other events. A jump leaves `cur` on the line before the next
// one to run.

#include <algorithm>

#include "battle/engine/BattleEventController.h"
#include "map/scene/MapEngine.h"
#include "map/scene/MapScene.h"
#include "script/ScriptRunner.h"

namespace Tavek::Engine {
namespace {

using Command = ScriptRunner::Command;
using FuncType = Command::FuncType;

/// The number of a LABEL or a BRANCH line; nothing for any other line.
std::optional<int32_t> numberOfMark(const Command& line, FuncType kind) {
    // A mark counts only if it has exactly one operand and that is an integer. Testing this first
    // keeps GetInt() off lines of another shape.
    if (line.type != kind || line.attrCount() != 1 || line.attr(0).type() != Rom::Script::Attr::ATTR_INT)
        return std::nullopt;
    return line.attr(0).GetInt();
}

} // namespace

// Moves `cur` forward to the next ELSE or ENDIF indented like the current command, so those of
// nested branches are passed over. The step comes before the test, so the line it starts on never
// matches. Without a match `cur` ends past the last line.
void ScriptRunner::SearchElseOrEndIf() {
    const auto closesBranch = [this](const Command& line) {
        return line.indent == curCommand->indent && (line.type == FuncType::ELSE || line.type == FuncType::ENDIF);
    };
    do {
        ++cur;
    } while (cur < lineCount() && !closesBranch(lineAt(cur)));
}

void ScriptRunner::takeElseBranch() {
    // Cancels the step with which the search begins, so that the line at `cur` is itself tested.
    // With `cur` at 5 and the ELSE at 7, the search runs 4, 5, 6, 7 and the method leaves 8, the
    // first line inside the ELSE.
    --cur;
    SearchElseOrEndIf();
    cur = std::min(cur + 1, lineCount());
}

// Looks for the BRANCH with this number among the lines indented like the current command, which
// leaves out the branches of nested choices. A hit puts `cur` one past the BRANCH line. An ENDIF
// ends the search with `cur` on it, and the loop bound keeps `cur` within the script when neither
// is found.
void ScriptRunner::SearchBranch(int32_t branchIndex) {
    for (; cur < lineCount() - 1; ++cur) {
        const Command& line = lineAt(cur);
        if (line.indent != curCommand->indent)
            continue;
        if (line.type == FuncType::ENDIF)
            return;
        if (numberOfMark(line, FuncType::BRANCH) == branchIndex) {
            ++cur;
            return;
        }
    }
}

void ScriptRunner::beginLoop() {
    // The stack holds the lines of the open LOOPs, innermost last. A jump back to such a line
    // resumes after it, so LOOP itself does not run again and pushes no second entry.
    stack.push_back(cur);
}

void ScriptRunner::repeatLoop() {
    // A stray ELSE can leave an inner loop without closing it.
    while (!stack.empty() && lineAt(stack.back()).indent > curCommand->indent)
        stack.pop_back();
    // The entry stays on the stack for the next round. If the top entry is indented less than this
    // ENDLOOP, it belongs to an outer loop, and `cur` is left alone.
    if (!stack.empty() && lineAt(stack.back()).indent == curCommand->indent)
        cur = stack.back();
}

// Leaves the innermost loop by scanning ahead for its ENDLOOP, using the stack itself as the
// nesting counter. From depth 2, a nested LOOP makes 3, its ENDLOOP 2, and the next ENDLOOP 1,
// which is below the start and ends the scan. The stack has then already lost the loop that was
// left.
void ScriptRunner::SearchEndLoop() {
    const size_t depth = stack.size();
    for (int32_t index = cur + 1; index < lineCount(); ++index) {
        const Command& line = lineAt(index);
        if (line.type == FuncType::LOOP) {
            stack.push_back(index);
        } else if (line.type == FuncType::ENDLOOP && !stack.empty()) {
            stack.pop_back();
            if (stack.size() < depth) {
                cur = index;
                return;
            }
        } else if (const std::optional<int32_t> id = numberOfMark(line, FuncType::LABEL)) {
            // Labels passed on the way are recorded with the loops open at that point, because
            // their own lines are skipped and will not run markLabel().
            PushLabel(*id, index, stack);
        }
    }
    // No closing ENDLOOP was found: `cur` stays, and only the entries added by the scan are
    // dropped.
    stack.resize(depth);
}

void ScriptRunner::markLabel() {
    PushLabel(intAt(0), cur, stack);
}

// The first line recorded for a number wins, and numbers outside 0 to MAX_LABEL - 1 are ignored.
// The loops are kept with the line so that a jump can restore the nesting which ENDLOOP relies on.
void ScriptRunner::PushLabel(int32_t id, int32_t line, const LoopStack& loops) {
    if (id >= 0 && id < Rom::Script::MAX_LABEL && !labels.contains(id))
        labels[id] = {line, loops};
}

// Goes to a label that was recorded earlier, or else to one further down. Labels above `cur` are
// reachable only if they were recorded on the way. An unknown label changes neither `cur` nor the
// stack, so the script just runs on.
void ScriptRunner::jump() {
    // With the flag set, operand 1 is the number of a variable that holds the label, not the label
    // itself.
    const int32_t id = flagAt(0) ? variable(intAt(1)) : intAt(1);
    if (!labels.contains(id))
        SearchLabel(id);
    if (const auto label = labels.find(id); label != labels.end()) {
        cur = label->second.line;
        stack = label->second.loops;
    }
}

void ScriptRunner::SearchLabel(int32_t id) {
    // Works on a copy, so that a search without a result leaves the open loops as they are. The
    // copy follows each LOOP and ENDLOOP passed and so describes the nesting at the label.
    LoopStack loops = stack;
    for (int32_t index = cur + 1; index < lineCount(); ++index) {
        const Command& line = lineAt(index);
        if (line.type == FuncType::LOOP)
            loops.push_back(index);
        else if (line.type == FuncType::ENDLOOP && !loops.empty())
            loops.pop_back();
        else if (numberOfMark(line, FuncType::LABEL) == id)
            return PushLabel(id, index, loops);
    }
}

void ScriptRunner::skipToEnd() {
    cur = lineCount();
}

/// WAIT: time, unit.
Routine ScriptRunner::wait() {
    // Each poll subtracts before it tests. With 3 to wait and 1 taken off per poll, the third poll
    // ends the wait; a time of 0 ends at the first.
    return waitWhile([rest = framesAt(0)]() mutable { return (rest -= GameMain::getRelativeParam60FPS()) > 0; });
}

/// EXEC: event, wait for it.
Routine ScriptRunner::callEvent() {
    BattleEventController* host = battleHost();
    if (host)
        fieldScene().mapEngine->checkAllSheet(guidAt(0));
    const std::shared_ptr<ScriptRunner> called = scene->GetScriptRunner(guidAt(0));
    if (!called)
        return {};
    // Set before Run(), so that the called script has its character from its first command on.
    called->followChr = selfChr();
    if (!called->Run())
        return {};
    if (host)
        host->start(guidAt(0));
    if (!flagAt(1))
        return {};

    // While a serial script waits, its scene steps no serial runner that stands behind it.
    const bool holdsItBack = !isParallelTriggers() && !called->isParallelTriggers();
    // The weak pointer keeps the wait from prolonging the runner's life, and a runner that is gone
    // counts as finished. When both scripts are serial, the wait must step the called one itself,
    // or each would stand still for the other. The state is read after that step, so the wait ends
    // in the same poll as the script.
    return waitWhile([awaited = std::weak_ptr(called), holdsItBack] {
        const std::shared_ptr<ScriptRunner> runner = awaited.lock();
        if (runner && holdsItBack)
            runner->Update();
        return runner && runner->state == ScriptState::Running;
    });
}

/// PAUSE: event, or none for this character's other scripts.
void ScriptRunner::pauseEvent() {
    if (guidAt(0) == Guid())
        scene->PauseAllScript(mapChr.get(), this, false);
    else if (const auto runner = scene->GetScriptRunner(guidAt(0)))
        runner->Pause(false);
}

/// RESUME: event, or none for this character's scripts.
void ScriptRunner::resumeEvent() {
    if (guidAt(0) == Guid())
        scene->ResumeAllScript(mapChr.get(), false);
    else if (const auto runner = scene->GetScriptRunner(guidAt(0)))
        runner->Resume(false);
}

} // namespace Tavek::Engine
