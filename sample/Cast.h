/*
 * Describes a person's looks as one plain value of styles, colours and a few extras, and defines
 * the sample's people as constants of that type. `Person` is an aggregate, so a constant fills it
 * by position or by field name, and what it leaves out takes the field's default. The constants
 * are fixed at compile time and share no state that could change.
 */
#pragma once

#include <optional>

#include "sample/art/Palette.h"

namespace Tavek::Sample {

/// What someone looks like. Their model, sprite and portrait are all made from this.
struct Person {
    enum class Hair { Short, Spiky, Long, Bob, Bun, Bald };
    enum class Hat { None, Headband, Pointed, Helmet, Cap, Straw, Ribbon };
    enum class Dress { Tunic, Robe, Apron, Armour };

    // The positional constants below rely on this order of fields. A new colour between `hat` and
    // `eyes` would still compile, but would silently take the value meant for the eyes, so add
    // fields at the end.
    Hair hairStyle;
    Color hair;
    Dress dress;
    Color coat, trim;
    Hat hatStyle = Hat::None;
    Color hat;
    Color eyes = Palette::bark;
    Color skin = Palette::peach;
    std::optional<Color> cape;
    bool bearded = false;
    double size = 1;
};

namespace Cast {

using namespace Palette;
using enum Person::Hair;
using enum Person::Hat;
using enum Person::Dress;

inline constexpr Person rowan{Spiky, mixed(orange, bark, 0.4), Tunic, blue, gold, Headband, red, teal, peach, red};
inline constexpr Person mira{Long, pink, Robe, violet, gold, Pointed, plum, violet, peach, plum};
// After `Helmet` come the colours of hat, eyes, skin and cape (red, slate, tan, pine), then the
// beard and a size of 1.1.
inline constexpr Person bram{Short, bark, Armour, steel, gold, Helmet, red, slate, tan, pine, true, 1.1};
inline constexpr Person suzu{Bob, navy, Robe, cream, red, Ribbon, red, orange};
// Naming the fields lets this one skip the hat, which stays `None`, and still set the beard. The
// names must keep the order of declaration.
inline constexpr Person elder{
    .hairStyle = Bald, .hair = cream, .dress = Robe, .coat = pine, .trim = sand, .bearded = true};
inline constexpr Person merchant{Short, coal, Apron, teal, sand, Cap, gold, pine, tan};
inline constexpr Person innkeeper{
    .hairStyle = Bun, .hair = wood, .dress = Apron, .coat = wine, .trim = cream, .eyes = leaf};
inline constexpr Person guard{Short, gold, Armour, stone, navy, Helmet, blue};
inline constexpr Person fisher{.hairStyle = Short,
                               .hair = steel,
                               .dress = Tunic,
                               .coat = gold,
                               .trim = cream,
                               .hatStyle = Cap,
                               .hat = navy,
                               .skin = tan,
                               .bearded = true};
inline constexpr Person farmer{Short, bark, Apron, leaf, navy, Straw, sand};
inline constexpr Person girl{.hairStyle = Long,
                             .hair = gold,
                             .dress = Robe,
                             .coat = pink,
                             .trim = white,
                             .hatStyle = Ribbon,
                             .hat = blue,
                             .size = 0.85};
inline constexpr Person boy{
    .hairStyle = Spiky, .hair = bark, .dress = Tunic, .coat = orange, .trim = cream, .size = 0.85};
inline constexpr Person granny{
    .hairStyle = Bun, .hair = steel, .dress = Robe, .coat = plum, .trim = pink, .size = 0.92};

} // namespace Cast

} // namespace Tavek::Sample
