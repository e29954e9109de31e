#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "core/Bytes.h"

namespace Tavek::Sample {

/// A voice of the synthesiser. Times are in seconds.
struct Instrument {
    std::array<double, 8> harmonics;
    double attack;
    /// After the attack the level halves towards `sustain` every `halfLife`.
    double halfLife, sustain;
    double release;
    /// As a part of the frequency.
    double vibrato = 0;
};

namespace Instruments {
inline constexpr Instrument flute{{1, 0.25, 0.12, 0.03}, 0.03, 0.3, 0.7, 0.08, 0.005};
inline constexpr Instrument reed{{1, 0.1, 0.4, 0.06, 0.2, 0.03, 0.08}, 0.01, 0.15, 0.6, 0.05, 0.004};
inline constexpr Instrument brass{{0.8, 0.55, 0.4, 0.26, 0.16, 0.1, 0.05}, 0.02, 0.2, 0.65, 0.06, 0.004};
inline constexpr Instrument bell{{1, 0.1, 0, 0.3, 0, 0.08}, 0.003, 0.2, 0, 0.4};
inline constexpr Instrument harp{{1, 0.4, 0.15, 0.08}, 0.004, 0.13, 0, 0.2};
inline constexpr Instrument strings{{0.8, 0.4, 0.25, 0.12, 0.08}, 0.2, 1, 0.8, 0.25, 0.003};
inline constexpr Instrument bass{{1, 0.5, 0.22, 0.1}, 0.006, 0.2, 0.45, 0.04};
inline constexpr Instrument thump{{1}, 0.002, 0.045, 0, 0.03};
} // namespace Instruments

/// A pitch that slides, or a filter that sweeps, in hertz.
struct Sweep {
    double from, to = from;
};

/// The part of a track that repeats, in samples.
struct Loop {
    size_t start, length;
};

/// A mono sound being mixed. It grows to hold whatever is added.
class Track {
public:
    static constexpr int sampleRate = 22050;

    Track& tone(const Instrument& instrument, double start, double length, Sweep pitch, double volume = 1);
    /// Noise that swells for `attack` seconds and dies away, dulled above the cut-off.
    Track& hiss(double start, double length, Sweep cutOff, double volume = 1, double attack = 0.002);
    /// Notes such as "c5 e5 g5", one every `step` seconds.
    Track& run(const Instrument& instrument, std::string_view notes, double step, double start = 0);
    Track& echo(double delay, double strength);
    /// Scales the track so that its loudest sample is `peak`, of at most 1.
    Track& normalise(double peak);
    Track& cutAt(size_t samples);
    /// Moves whatever sounds beyond `seconds` to the beginning, so that the track repeats without a seam.
    Track& foldAt(double seconds);

    Bytes wav() const;
    Bytes ogg(std::optional<Loop> loop = {}) const;

private:
    float* reserve(double start, size_t count);

    std::vector<float> mSamples;
};

/// The number of a note such as "f#4" or "bb3", where middle C, "c4", is 60.
int noteNumber(std::string_view name);
double frequencyOf(int note);

} // namespace Tavek::Sample
