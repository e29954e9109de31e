/*
 * Saves and loads an event through one layout, in which the loopStack overloads handle the one
 * field whose stored order differs from memory.
 */
#include "shell/gamedata/Event.h"

#include "shell/gamedata/Layout.h"

namespace Tavek::Common::GameData {
namespace {

// The loop stack is stored from its top down.
void loopStack(BinaryWriter& writer, const std::vector<int>& stack) {
    // A stack of {3, 8}, with 8 the innermost loop, is written as 8, 3.
    writer.list(std::vector<int>(stack.rbegin(), stack.rend()));
}

void loopStack(BinaryReader& reader, std::vector<int>& stack) {
    std::vector<int> topDown;
    Layout::repeat(reader, [&] { topDown.push_back(reader.read<int>()); });
    // Turns the list round again, so the innermost loop is last.
    stack.assign(topDown.rbegin(), topDown.rend());
}

void layout(auto& io, auto& event) {
    io(event.guId, event.graphic, event.motion, event.dir, event.x, event.y, event.z, event.scriptRunning);
    // When loading, the flag has just been read, so it tells whether script fields follow.
    if (!event.scriptRunning)
        return;
    io(event.scriptState);
    loopStack(io, event.scriptStack);
    io(event.scriptCur);
}

} // namespace

void Event::save(BinaryWriter& writer) const {
    layout(writer, *this);
}

void Event::load(Catalog&, BinaryReader& reader) {
    layout(reader, *this);
}

} // namespace Tavek::Common::GameData
