// Scripts of any commands with any operands, run by a villager on a small map while the player presses keys.
// The input is a run of lines in the catalog's binary form.

#include <iterator>

#include "core/BinaryReader.h"
#include "core/Errors.h"
#include "host/input/Key.h"
#include "support/ScriptGame.h"

using namespace Tavek;
using Command = Common::Rom::Script::Command;

namespace {

constexpr size_t MAX_LINES = 64;
constexpr int FRAMES = 600;
constexpr Host::Key KEYS[] = {Host::Key::Return, Host::Key::DownArrow, Host::Key::X, Host::Key::RightArrow};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Testing::ScriptGame::Lines lines;
    BinaryReader reader(ByteView(data, size));
    try {
        while (reader.hasMore() && lines.size() < MAX_LINES)
            lines.emplace_back().load(reader);
    } catch (const EndOfData&) {
    } catch (const FormatError&) {
    }
    if (lines.empty())
        return 0;

    Testing::ScriptGame game;
    game.startOnMap();
    const auto runner = game.launch(std::move(lines));
    for (int frame = 0; frame < FRAMES && runner->state != Engine::ScriptRunner::ScriptState::Stopped; ++frame) {
        game.loop().setKey(KEYS[frame / 32 % std::size(KEYS)], frame % 2 == 0);
        game.step();
    }
    return 0;
}
