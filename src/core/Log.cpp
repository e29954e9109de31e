/*
 * Hands each line at once to the one listener of its channel; nothing is queued, so lines written
 * before a listener is set are lost.
 */
#include "core/Log.h"

#include "core/RunReset.h"

namespace Tavek::Log {
namespace {

Listener currentListener;
Listener currentPlayerListener;

const RunReset reset(RunReset::Layer::Core, [] {
    currentListener = nullptr;
    currentPlayerListener = nullptr;
});

} // namespace

void write(std::string_view line) {
    // Calling an empty std::function would throw.
    if (currentListener)
        currentListener(line);
}

void tellPlayer(std::string_view line) {
    if (currentPlayerListener)
        currentPlayerListener(line);
}

void setListener(Listener listener) {
    // Replaces the previous listener; an empty one silences the channel.
    currentListener = std::move(listener);
}

void setPlayerListener(Listener listener) {
    currentPlayerListener = std::move(listener);
}

} // namespace Tavek::Log
