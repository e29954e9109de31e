/*
 * Holds the score of the game's music as text and registers a resource and an audio file for it. A
 * tune joins a tempo, a lead instrument, an accompaniment and one or two strings of bars, which
 * Tune::record() turns into sound when the project calls for the file. The part named repeated
 * decides two things that must agree: the loop flag set here and the loop points that record()
 * stores.
 */
#include "database/resource/Bgm.h"
#include "sample/Artwork.h"
#include "sample/Assets.h"
#include "sample/sound/Tune.h"

namespace Tavek::Sample {

namespace {

using namespace Instruments;

// In a pattern, one character is one quaver: a digit picks a note of the current chord, "-" holds
// the note before it and "." is a rest. The patterns of an accompaniment must match in length,
// because one step indexes them together; an empty drum pattern means no drums.
constexpr Accompaniment ballad{"1---5---", "15835853", {}, true};
// Six characters make a bar of six quavers, so a melody set to this needs six entries in each bar,
// not eight.
constexpr Accompaniment waltz{"1-..5.", "..3858", "..h.h."};
constexpr Accompaniment march{"1.5.1.55", ".3.8.358", "k.shk.sh"};
// The first note is held over six dashes, so it spans seven quavers before the fifth sounds on the
// last one.
constexpr Accompaniment lurking{"1------5", "1.5.8.5.", {}, true};
constexpr Accompaniment driving{"11811858", "85358535", "khshkksh"};
constexpr Accompaniment pounding{"1.11.181", "58585358", "kkshkksk", true};
// The second "1" falls on step 4, where a bar with two chords changes, so it sounds the root of
// the second chord.
constexpr Accompaniment flourish{"1---1---", "1358....", {}, true};

// The lantern's theme, heard at the title and again at the end.
constexpr std::string_view theme =
    "D: f#5 - - a5 a5 - f#5 e5 | Bm: d5 - - - b4 - d5 e5 | G: d5 - b4 d5 g5 - f#5 - | A: e5 - - - - - d5 e5 |"
    "D: f#5 - - a5 d6 - c#6 b5 | F#m: a5 - - - f#5 - c#5 - | G,A: b4 d5 g5 f#5 e5 - a4 c#5 | D: d5 - - - - - . . |";

// clang-format off
constexpr std::pair<Asset, Tune> tunes[] = {
    {Music::title, {88, flute, ballad, "G,A: . . . . . . a4 d5 |", theme}},
    {Music::village, {138, flute, waltz,
        "C: . . . . . . | G: . . . . g4 b4 |",
        "C: c5 - e5 - g5 - | Em: b5 - - a5 g5 - | F: a5 - - g5 f5 a5 | C: g5 - e5 - c5 - |"
        "Dm: d5 - f5 - a5 - | Am: c6 - - b5 a5 - | D: f#5 - a5 - d5 f#5 | G: g5 - - - f5 d5 |"
        "C: c5 - e5 - g5 - | Em: b5 - - c6 b5 g5 | F: a5 - - b5 c6 a5 | C: g5 - - - e5 - |"
        "F: f5 - a5 - f5 - | C: e5 - g5 - c5 - | Dm,G: d5 f5 e5 d5 - b4 | C: c5 - - - . . |"}},
    {Music::field, {132, brass, march,
        "D: d4 . d4 d4 f#4 - a4 - |",
        "G: g4 - - d4 g4 a4 b4 d5 | F: c5 - - a4 f4 - a4 c5 | C: e5 - d5 c5 g4 - c5 e5 | G: d5 - - - - - b4 c5 |"
        "Em: b4 - e5 - g5 - f#5 e5 | Bm: d5 - - b4 f#4 - b4 d5 | C: e5 - c5 e5 g5 - e5 c5 | D: d5 - - - a4 - f#4 - |"
        "G: g4 - - d4 g4 a4 b4 d5 | F: f5 - - e5 c5 - a4 c5 | C,D: e5 - g5 e5 d5 - a4 f#4 | G: g4 - - - - - . . |"}},
    {Music::dungeon, {84, bell, lurking,
        "Am: . . . . . . . . |",
        "Am: e5 - - - a5 - b5 c6 | F: a5 - - - - - f5 - | Dm: d5 - f5 - a5 - g5 f5 | E: e5 - - - g#4 - b4 - |"
        "Am: c5 - e5 - a5 - c6 - | Bb: d6 - - - bb5 - f5 - | Dm,E: a5 - f5 d5 e5 - g#5 b5 | Am: a5 - - - . . . . |"}},
    {Music::battle, {160, reed, driving,
        "B: b5 a5 g5 f#5 e5 d#5 c5 b4 |",
        "Em: e5 - . e5 g5 - f#5 e5 | Em: b5 - - a5 g5 f#5 g5 - | C: e5 - . e5 g5 - a5 g5 | D: f#5 - - - d5 - a4 d5 |"
        "Em: e5 - . e5 g5 - f#5 e5 | G: b5 - - d6 b5 a5 g5 - | Am: a5 - c6 - e5 - g5 a5 | B: b5 - - - f#5 - d#5 - |"
        "C: g5 - - e5 c5 - e5 g5 | D: a5 - - f#5 d5 - f#5 a5 | Am: c6 - b5 a5 e5 - a5 c6 | B: b5 . b5 . a5 g5 f#5 d#5 |"}},
    {Music::boss, {172, brass, pounding,
        "Dm: d4 . d4 . d4 . d4 e4 | A: a4 - g4 - e4 - c#4 - |",
        "Dm: d5 - - a4 d5 e5 f5 - | Eb: eb5 - - bb4 g4 - bb4 eb5 | Dm: d5 - - a4 d5 f5 a5 - | C: g5 - e5 - c5 - e5 g5 |"
        "Bb: f5 - - d5 bb4 - d5 f5 | Gm: g5 - - bb5 a5 g5 f5 d5 | A: e5 - c#5 - a4 - c#5 e5 | A: a5 . a5 . g5 f5 e5 c#5 |"}},
    {Music::ending, {104, bell, {"1--51-5-", "13583585", "k.h.s.h.", true}, "G: g5 - b5 - d6 - b5 - | A: a5 - c#6 - e6 - a5 - |", theme}},
    {Music::victory, {184, brass, flourish, "F,G: f4 a4 c5 f5 g4 b4 d5 g5 | Am,G: a5 - e5 a5 b5 - g5 b5 | C: c6 - - - - - . . |"}},
    {Music::inn, {132, bell, flourish, "F,G: a5 - f5 - d5 - g5 - | C: e5 - c5 - - - . . |"}},
    {Music::fanfare, {220, brass, flourish, "C,D: e5 g5 e5 c5 f#5 a5 f#5 d5 | G: b5 - - - - - . . |"}},
    {Music::gameOver, {84, flute, lurking, "Am,Dm: e5 - c5 - d5 - f5 - | E: e5 - d5 - b4 - g#4 - | Am: a4 - - - - - . . |"}},
};
// clang-format on

} // namespace

void addMusic(Project& project) {
    for (const auto& piece : tunes) {
        // A tune without a repeated part, such as the victory music, plays once, and record() then
        // writes no loop points.
        project.addResource<Resource::Bgm>(piece.first).isLoop = !piece.second.repeated.empty();
        // Rendering waits until the callback runs; the reference it keeps is to an entry of the
        // static table.
        project.addFile(piece.first.file(), [&piece] { return piece.second.record(); });
    }
}

} // namespace Tavek::Sample
