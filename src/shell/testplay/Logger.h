#pragma once

#include <exception>
#include <string>

#include "platform/Logger.h"

namespace Tavek::Engine {

/// Test play's log file. The player opens none, and without one every line is dropped.
class Logger final : public SharpQorBase::Logger {
public:
    /// Starts "mrlplog.txt" for the engine, or "mrltlog.txt" for the tool. `dir` is a prefix, and ends with its "/".
    static void Initialize(bool isEngine, const std::string& dir = {});
    static void finalize();

    /// One line, with the time of day in front.
    static void Put(std::string_view msg);
    static void PutExceptionInfo(const std::exception& error);
    void output(uint32_t, std::string_view msg) override { Put(msg); }
};

} // namespace Tavek::Engine
