#include "core/Log.h"

#include "core/RunReset.h"

namespace Tavek::Log {
namespace {

Listener currentListener;

const RunReset reset(RunReset::Layer::Core, [] { currentListener = nullptr; });

} // namespace

void write(std::string_view line) {
    if (currentListener)
        currentListener(line);
}

void setListener(Listener listener) {
    currentListener = std::move(listener);
}

} // namespace Tavek::Log
