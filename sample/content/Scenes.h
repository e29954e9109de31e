#pragma once

#include <string>
#include <string_view>

#include "sample/builders/MapBuilder.h"
#include "sample/content/Content.h"

// What the game's maps share: its speakers, its looks, and the events that turn up everywhere.
namespace Tavek::Sample {

inline constexpr Line::Shot walkingShot{-40, 0, 12, 22};

namespace Voices {
extern const Line::Speaker rowan, mira, bram, suzu, elder, merchant, innkeeper;
} // namespace Voices

/// The light, the air and the sky of a place. Battles take them from the map that they are fought on.
struct Atmosphere {
    Color sun, ambient;
    /// Its alpha is the fog's density.
    Color fog;
    /// Without one, the background has the fog's colour.
    Ref sky;
    Rom::Map::EnvironmentEffectType weather = Rom::Map::EnvironmentEffectType::NONE;
};

void setAtmosphere(Rom::Map& map, const Atmosphere& atmosphere);

/// Text in the colour of things worth remembering.
std::string marked(std::string_view text);
/// Speech of someone without a portrait.
Lines says(std::string_view name, std::string_view text);

Lines receive(const Handle& item, int amount = 1);
Lines welcome(const Handle& hero);
Lines travel(const Handle& map, Point cell, Direction facing);
Lines showChart(const Lines& meanwhile);

std::vector<Page> chest(const Lines& contents, Direction facing = Direction::South);
std::vector<Page> sign(std::string_view text);
std::vector<Page> exitTo(const Handle& map, Point cell, Direction facing);
/// Heals the party and offers to save.
std::vector<Page> saveCrystal();
/// Plays once, when the party first comes to the map.
std::vector<Page> onArrival(const Lines& script);

} // namespace Tavek::Sample
