#pragma once

#include <filesystem>

namespace Tavek::Sample {

class Project;

/// The ways that the one game can be played.
struct Variant {
    enum class Battle { Flat, Spatial };
    enum class Movement { Grid, Free };

    Battle battle = Battle::Spatial;
    Movement movement = Movement::Grid;
};

/// Adds the whole game to a project.
void buildSampleGame(Project& project, Variant variant = {});

/// Writes the game into a folder that is absent, empty or holds an earlier sample; the same bytes every time.
/// Throws `std::runtime_error` for any other folder, and when writing fails.
void writeSampleGame(const std::filesystem::path& folder, Variant variant = {});

} // namespace Tavek::Sample
