// Layouts of the name entry's on-screen keyboard, and the cursor's ways across them.

#include <string_view>

#include "support/TestHost.h"
#include "ui/event/nameentry/KeyboardPage.h"

using namespace Tavek;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The keys measure their labels.
    static Testing::TestHost host;
    const Engine::KeyboardPage page(std::string_view(reinterpret_cast<const char*>(data), size), 1);
    Point cell = page.firstKey();
    for (int step = 0; step < 64; ++step) {
        page.at(cell);
        page.keyAt(cell);
        page.entryFrom(cell);
        const bool back = (step & 1) != 0;
        cell = (step & 2) != 0 ? page.SearchNextRow(cell, back) : page.SearchNextColumn(cell, back);
    }
    for (int row = 0; row < page.rowCount(); ++row)
        page.row(row);
    return 0;
}
