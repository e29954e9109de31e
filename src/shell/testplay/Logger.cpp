/*
 * Keeps one log file for the whole process and writes time-stamped lines to it between Initialize
 * and finalize.
 */
#include "shell/testplay/Logger.h"

#include <fstream>

#include <fmt/format.h>

#include "core/RunReset.h"
#include "host/Engine.h"

namespace Tavek::Engine {
namespace {

std::ofstream logfile;
const RunReset reset(RunReset::Layer::Game, Logger::finalize);

} // namespace

void Logger::Initialize(bool isEngine, const std::string& dir) {
    // Opening truncates a log of the same name, and the assignment closes a file that was still
    // open.
    logfile = std::ofstream(fmt::format("{}mrl{}log.txt", dir, isEngine ? 'p' : 't'));
}

void Logger::finalize() {
    logfile = {};
}

void Logger::Put(std::string_view msg) {
    if (!logfile.is_open())
        return;
    const auto [time, millisecond] = Host::engine().clock().preciseNow();
    // std::endl flushes after each line, so earlier lines are not left in the stream's buffer if
    // the game crashes.
    logfile << fmt::format("{:02}:{:02}:{:02}.{:03} : {}", time.hour, time.minute, time.second, millisecond, msg)
            << std::endl;
}

// An exception carries no stack trace to add.
void Logger::PutExceptionInfo(const std::exception& error) {
    Put(error.what());
}

} // namespace Tavek::Engine
