/*
 * Synthesises the sound effects and the looping background noises, and registers them with the
 * project. A table entry names an asset, the peak level of the finished sound and a function that
 * mixes it into an empty Track. Effects are then scaled and stored as WAV, while ambiences are
 * first folded to a fixed length, so that their end runs into their beginning, and stored as Ogg.
 */
#include "database/resource/Bgs.h"
#include "database/resource/Se.h"
#include "sample/Artwork.h"
#include "sample/Assets.h"
#include "sample/Maths.h"
#include "sample/sound/Track.h"

namespace Tavek::Sample {

namespace {

using namespace Instruments;

// Volumes inside `play` matter only relative to one another, since the finished mix is scaled to
// `peak`. That is why the roar can use a hiss of volume 3 and still end at 0.85. A plain function
// pointer suffices because the lambdas capture nothing.
struct SoundEntry {
    Asset asset;
    double peak;
    void (*play)(Track&);
};

// clang-format off
constexpr SoundEntry sounds[] = {
    {Sounds::decide, 0.5, [](Track& t) { t.run(harp, "g5 d6", 0.06); }},
    {Sounds::cancel, 0.45, [](Track& t) { t.run(harp, "d5 g4", 0.06); }},
    {Sounds::select, 0.3, [](Track& t) { t.tone(thump, 0, 0.05, {1320}); }},
    {Sounds::buy, 0.5, [](Track& t) { t.hiss(0, 0.05, {8000}).run(bell, "e6 c7 g6 e7", 0.05); }},
    {Sounds::item, 0.5, [](Track& t) { t.tone(flute, 0, 0.07, {400, 700}).tone(flute, 0.1, 0.07, {500, 950}).run(bell, "g6", 0.1, 0.2); }},
    {Sounds::levelUp, 0.65, [](Track& t) { t.run(reed, "c5 e5 g5 d5 f#5 a5 g5 b5 d6", 0.06).tone(reed, 0.54, 0.35, {1568}).echo(0.1, 0.25); }},
    {Sounds::escape, 0.5, [](Track& t) { for (int i = 0; i < 6; ++i) t.hiss(i * 0.08, 0.06, {1400.0 + 300 * i}, 1 - 0.13 * i); }},
    {Sounds::defeat, 0.6, [](Track& t) { t.tone(reed, 0, 0.35, {520, 70}, 0.6).hiss(0.05, 0.5, {4000, 300}); }},
    {Sounds::skill, 0.5, [](Track& t) { t.run(bell, "a5 c#6 e6 g#6 b6", 0.045).hiss(0, 0.4, {2000, 8000}, 0.3, 0.15); }},
    {Sounds::textInput, 0.35, [](Track& t) { t.tone(thump, 0, 0.04, {880}).hiss(0, 0.02, {6000}, 0.5); }},
    {Sounds::textDelete, 0.35, [](Track& t) { t.tone(thump, 0, 0.08, {600, 300}); }},
    {Sounds::slash, 0.7, [](Track& t) { t.hiss(0, 0.22, {9000, 1500}, 1, 0.05).tone(thump, 0.07, 0.1, {260, 90}, 0.6); }},
    {Sounds::hit, 0.8, [](Track& t) { t.tone(thump, 0, 0.14, {200, 50}).hiss(0, 0.14, {3000, 400}); }},
    {Sounds::bite, 0.7, [](Track& t) { t.hiss(0, 0.06, {3000}).hiss(0.11, 0.14, {5000, 600}).tone(thump, 0.11, 0.1, {180, 70}); }},
    {Sounds::fire, 0.75, [](Track& t) { t.hiss(0, 0.8, {400, 2200}, 1, 0.15).hiss(0.1, 0.6, {200}, 1, 0.1); }},
    {Sounds::ice, 0.6, [](Track& t) { t.run(bell, "b6 f#6 e7 a6 d7 g#6", 0.05).hiss(0.32, 0.3, {9000}, 2); }},
    {Sounds::thunder, 0.85, [](Track& t) { t.hiss(0, 0.12, {9000}).hiss(0.14, 0.9, {5000, 90}, 1.3); }},
    {Sounds::wind, 0.6, [](Track& t) { t.hiss(0, 0.5, {500, 4000}, 1, 0.25).hiss(0.3, 0.55, {4000, 500}, 1, 0.15); }},
    {Sounds::heal, 0.55, [](Track& t) { t.run(harp, "c5 e5 g5 b5 d6 g6", 0.07).echo(0.12, 0.35); }},
    {Sounds::powerUp, 0.45, [](Track& t) { for (int i = 0; i < 3; ++i) t.tone(reed, i * 0.13, 0.12, {300.0 + 100 * i, 600.0 + 200 * i}); }},
    {Sounds::powerDown, 0.45, [](Track& t) { for (int i = 0; i < 3; ++i) t.tone(reed, i * 0.13, 0.12, {800.0 - 160 * i, 400.0 - 80 * i}); }},
    {Sounds::ailment, 0.5, [](Track& t) { t.run(flute, "f5 b4 e5 bb4 eb5 a4", 0.07).echo(0.09, 0.3); }},
    {Sounds::explosion, 0.9, [](Track& t) { t.hiss(0, 1.1, {2500, 70}).tone(bass, 0, 0.35, {110, 30}, 0.5); }},
    {Sounds::roar, 0.85, [](Track& t) { t.tone(brass, 0, 0.9, {130, 70}).tone(brass, 0, 0.9, {151, 83}).hiss(0, 1.1, {1200, 300}, 3, 0.15); }},
    {Sounds::chest, 0.55, [](Track& t) { t.hiss(0, 0.05, {2500}, 2).tone(reed, 0.06, 0.2, {140, 230}, 0.5).run(bell, "g5 c6 e6", 0.07, 0.28); }},
    {Sounds::door, 0.7, [](Track& t) { for (int i = 0; i < 8; ++i) t.hiss(i * 0.06, 0.08, {900}); t.tone(thump, 0.5, 0.2, {120, 45}); }},
    {Sounds::lever, 0.65, [](Track& t) { t.hiss(0, 0.04, {4000}).hiss(0.16, 0.07, {2000}).tone(thump, 0.16, 0.1, {240, 110}); }},
    {Sounds::stairs, 0.5, [](Track& t) { for (int i = 0; i < 4; ++i) t.hiss(i * 0.16, 0.08, {700}, 1 - 0.2 * i); }},
    {Sounds::chime, 0.55, [](Track& t) { t.run(bell, "d6 a6 f#6 d7", 0.1).echo(0.17, 0.35); }},
    {Sounds::meow, 0.45, [](Track& t) { t.tone(brass, 0, 0.12, {620, 880}).tone(brass, 0.13, 0.28, {880, 560}); }},
};
// clang-format on

constexpr int ambienceSeconds = 6;

// The second swell runs from 3.2 to 8.2 seconds. Folding at 6 puts its last 2.2 seconds under the
// start of the first, which hides the join.
void waves(Track& track) {
    track.hiss(0, 6, {1600, 300}, 1, 1.6).hiss(3.2, 5, {1200, 250}, 0.7, 1.4);
}

/// Overlapping swells that add up to a steady noise.
void drone(Track& track, double cutOff, double volume) {
    // The length grows by 0.01 because hiss() seeds its noise from it: equal lengths would give
    // six copies of the same noise, one second apart. The last swell ends at 5 + 4.05 = 9.05
    // seconds, and the fold carries what lies beyond 6 back to the start, where few swells have
    // begun.
    for (int second = 0; second < ambienceSeconds; ++second)
        track.hiss(second, 4 + 0.01 * second, {cutOff}, volume, 1.5);
}

void rain(Track& track) {
    drone(track, 4500, 1);
    // With noise between 0 and 1, drops fall anywhere in the six seconds at 1500 to 3500 Hz. The
    // second argument draws the pitch separately from the time.
    for (int drop = 0; drop < 60; ++drop)
        track.tone(thump, noise(drop) * ambienceSeconds, 0.01, {1500 + 2000 * noise(drop, 1)}, 0.3);
}

void cave(Track& track) {
    // Later drips start higher: the one at 0.6 seconds slides from 860 Hz to 1700, the one at 4.1
    // from 1210.
    for (const double time : {0.6, 2.9, 4.1})
        track.tone(thump, time, 0.05, {800 + 100 * time, 1700}, 0.7);
    // The echo is applied while the track holds only the drips. Adding the drone first would echo
    // it too and muddy the noise.
    drone(track.echo(0.23, 0.4), 110, 0.6);
}

constexpr SoundEntry ambiences[] = {
    {Ambience::waves, 0.4, waves}, {Ambience::rain, 0.35, rain}, {Ambience::cave, 0.4, cave}};

// Starts from an empty track, so times in `play` count from the beginning of the sound.
Track played(const SoundEntry& sound) {
    Track track;
    sound.play(track);
    return track;
}

} // namespace

void addSounds(Project& project) {
    for (const SoundEntry& sound : ambiences) {
        project.addResource<Resource::Bgs>(sound.asset);
        // Folding must precede scaling, because adding the tail to the beginning can raise the
        // peak. The result is exactly 6 * 22050 = 132300 samples and needs no loop points, as the
        // whole file repeats.
        project.addFile(sound.asset.file(),
                        [&sound] { return played(sound).foldAt(ambienceSeconds).normalise(sound.peak).ogg(); });
    }
    for (const SoundEntry& sound : sounds) {
        project.addResource<Resource::Se>(sound.asset);
        // Effects play once, so their tails are kept at full length and not folded.
        project.addFile(sound.asset.file(), [&sound] { return played(sound).normalise(sound.peak).wav(); });
    }
}

} // namespace Tavek::Sample
