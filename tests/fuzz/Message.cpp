// Message text with inline commands: parsing, wrapping, paging, measuring and drawing.

#include "core/Color.h"
#include "platform/gfx/TextDrawer.h"
#include "support/TestHost.h"
#include "ui/event/MessageEntry.h"

using namespace Tavek;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Testing::TestHost host;
    // The first byte chooses the width, so an empty input has nothing to run with.
    if (size < 1)
        return 0;
    // Widths go from 1 to 1021 in steps of 4, from far too narrow for a word to wide lines.
    const int width = 1 + data[0] * 4;
    Engine::MessageEntry entry{.text = std::string(reinterpret_cast<const char*>(data) + 1, size - 1)};
    // Commands are separated before wrapping, and the wrapped lines are then split into pages.
    entry.separateByCommands(1, Colors::White);
    const Engine::TextDrawer drawer;
    entry.wordWrap(drawer, width);
    for (Engine::MessageEntry& page : entry.splitByLines()) {
        for (int line = 0; line < page.lineCount(); ++line) {
            page.getLine(line);
            page.measureString(drawer, line);
        }
        page.getCurrentPart();
        page.time = 1e4f;
        host.frame([&] { page.drawStringWithCommands(drawer, {10, 10}); });
    }
    return 0;
}
