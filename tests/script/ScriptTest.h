/*
 * Joins gtest's fixture to the simulated game of ScriptGame and gives short names for commands,
 * runner states and script lines, so that a test can call the game's helpers directly.
 */
#pragma once

#include <gmock/gmock.h>

#include "host/Engine.h"
#include "support/ScriptGame.h"

namespace Tavek::Engine {

using Command = Rom::Script::Command;
using Lines = Testing::ScriptGame::Lines;
using State = ScriptRunner::ScriptState;
using Host::Key;
using Testing::Line::call;
using Testing::Line::countUp;
using Testing::Line::mark;
using Testing::Line::say;
namespace Line = Testing::Line;
using enum Command::FuncType;

/// The first of an event's own switches and variables.
inline constexpr int LOCAL = 65536;

class ScriptTest : public testing::Test, public Testing::ScriptGame {};

} // namespace Tavek::Engine
