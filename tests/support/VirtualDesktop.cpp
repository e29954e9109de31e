/*
 * Captures the output of shell commands and keeps a private X server running for as long as its
 * object lives. The server writes its screen to a file in a temporary folder, where single pixels
 * are looked up.
 */
#include "support/VirtualDesktop.h"

#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

#include "core/Text.h"

namespace Tavek::Testing {

std::string outputOf(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    for (int c; (c = std::fgetc(pipe)) != EOF;)
        output += static_cast<char>(c);
    pclose(pipe);
    return std::string(Text::trim(output));
}

VirtualDesktop::VirtualDesktop() {
    // The shell prints its process id and exec hands that id on to Xvfb, which then prints its
    // display number. Those are the two numbers read below.
    const std::string command = fmt::format("echo $$; exec Xvfb -displayfd 1 -noreset -screen 0 {}x{}x24 -fbdir '{}'",
                                            SIZE.x, SIZE.y, mFolder.path().string());
    mServer = popen(command.c_str(), "r");
    int number = 0;
    if (std::fscanf(mServer, "%d %d", &mProcess, &number) != 2)
        throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", fmt::format(":{}", number).c_str(), true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    unsetenv("SDL_VIDEODRIVER");
}

VirtualDesktop::~VirtualDesktop() {
    // pclose waits for the process to end, so the signal must come first.
    kill(mProcess, SIGTERM);
    pclose(mServer);
}

Color VirtualDesktop::pixel(int x, int y) const {
    const Bytes file = mFolder.read("Xvfb_screen0");
    // Counts back from the end, whatever the header's length: pixel (0, 0) starts 1920000 bytes
    // before it, pixel (799, 599) 4 bytes.
    const uint8_t* bgr = &file[file.size() - 4 * ((SIZE.y - y) * SIZE.x - x)];
    return {bgr[2], bgr[1], bgr[0]};
}

} // namespace Tavek::Testing
