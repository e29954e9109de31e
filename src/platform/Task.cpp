/*
 * Passes the program's end to the display and the return to the title to the current game link.
 */
#include "platform/Task.h"

#include "host/Engine.h"
#include "host/render/Display.h"
#include "platform/GameLink.h"

namespace SharpQorBase {

void Task::shutdown() {
    Tavek::Host::engine().display().requestClose();
}

void Task::removeTask(Task&) {
    Tavek::Engine::GameLink::current().returnToTitle();
}

} // namespace SharpQorBase
