/*
 * Starts the player with the program's arguments, less its name, and the standard streams.
 */
#include <iostream>

#include "app/Player.h"
#include "shell/HostEntry.h"

int main(int argc, char** argv) {
    return Tavek::App::runPlayer(
        {argv + 1, argv + argc}, [] { return std::make_unique<HostEntry>(); }, std::cout, std::cerr);
}
