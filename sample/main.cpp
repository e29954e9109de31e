/*
 * Reads a target folder and two choices from the command line, turns the choices into a variant
 * and has the sample game written to that folder.
 */
#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

#include "sample/SampleGame.h"

int main(int argc, char** argv) {
    using Tavek::Sample::Variant;

    std::string folder, battle = "3d", movement = "grid";
    CLI::App app("Writes Tavek's sample game, The Harbour Lantern.", "tavek-sample");
    app.add_option("OUT_DIR", folder, "A folder that is absent, empty or holds an earlier sample")->required();
    app.add_option("--battle", battle, "How battles are shown")
        ->check(CLI::IsMember({"2d", "3d"}))
        ->capture_default_str();
    app.add_option("--movement", movement, "How the hero walks")
        ->check(CLI::IsMember({"grid", "free"}))
        ->capture_default_str();

    try {
        app.parse(argc, argv);
        Tavek::Sample::writeSampleGame(folder,
                                       {battle == "2d" ? Variant::Battle::Flat : Variant::Battle::Spatial,
                                        movement == "free" ? Variant::Movement::Free : Variant::Movement::Grid});
    } catch (const CLI::Success& help) {
        // A request for help arrives as an exception too. It has to be caught ahead of
        // std::exception, its base, or asking for help would print an error and return 1.
        return app.exit(help);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tavek-sample: %s\n", error.what());
        return 1;
    }
}
