/*
 * A small additive synthesiser that mixes tones and filtered noise into one growing buffer of
 * samples. Generators work in blocks of 32 samples: pitch, filter and loudness are computed per
 * block, while the waveform or noise is computed per sample and added to what is already there.
 * Effects such as echo, folding and scaling then rework the whole buffer in place, so they touch
 * only what was added before them and their order matters.
 */
#include "sample/sound/Track.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/Text.h"
#include "sample/Maths.h"

namespace Tavek::Sample {

namespace {

constexpr int tableSize = 1024;
constexpr double vibratoRate = 5.5;
/// Pitch and loudness are worked out once for this many samples.
constexpr size_t blockSize = 32;

// Rounds to the nearest sample, so 0.5 seconds is 11025. Times must not be negative, as the result
// is unsigned.
size_t samplesIn(double seconds) {
    return size_t(std::lround(seconds * Track::sampleRate));
}

// Moves by equal ratios, which the ear hears as an even slide: halfway from 400 to 700 Hz is about
// 529, not 550. Both ends must be above zero. Beyond part 1 the end value holds, which covers the
// release of a tone.
double sweptTo(Sweep sweep, double part) {
    return sweep.from * std::pow(sweep.to / sweep.from, std::fmin(part, 1));
}

/// One period, without the harmonics that the sample rate cannot carry.
std::vector<double> waveTable(const Instrument& instrument, double highestPitch) {
    static const std::vector<double> sine = [] {
        std::vector<double> values;
        for (int i = 0; i < tableSize; ++i)
            values.push_back(wave(double(i) / tableSize));
        return values;
    }();
    std::vector<double> table(tableSize);
    double* out = table.data();
    const double* in = sine.data();
    for (int harmonic = 1; const double strength : instrument.harmonics) {
        // A harmonic at or above half the sample rate would fold back as a false pitch. For a bell
        // at 2637 Hz the fourth, at 10548, stays below 11025 and is kept; the sixth is dropped.
        if (strength != 0 && harmonic * highestPitch < Track::sampleRate / 2)
            for (int i = 0; i < tableSize; ++i)
                out[i] += strength * in[i * harmonic % tableSize];
        // Counted even when skipped, since a harmonic's place in the array is its number.
        ++harmonic;
    }
    return table;
}

double levelAt(const Instrument& instrument, double time, double length) {
    // Falls from 1 towards the sustain level: a flute, with 0.7 and a half-life of 0.3, is at 0.85
    // after 0.3 seconds. The attack and release ramps multiply this.
    const double held = std::lerp(instrument.sustain, 1, std::exp2(-time / instrument.halfLife));
    return held * std::fmin(time / instrument.attack, 1) *
           std::clamp(1 - (time - length) / instrument.release, 0.0, 1.0);
}

} // namespace

// Grows the buffer with silence if needed and never shrinks it. The pointer lasts only until the
// next resize, so callers fetch it once, after settling their block count.
float* Track::reserve(double start, size_t count) {
    mSamples.resize(std::max(mSamples.size(), samplesIn(start) + count));
    return mSamples.data() + samplesIn(start);
}

Track& Track::tone(const Instrument& instrument, double start, double length, Sweep pitch, double volume) {
    const std::vector<double> table = waveTable(instrument, std::fmax(pitch.from, pitch.to));
    const double* period = table.data();
    // The extra block carries the envelope past the end of the release, so the level lands on zero
    // instead of stopping with a click.
    const size_t blocks = samplesIn(length + instrument.release) / blockSize + 1;
    float* out = reserve(start, blocks * blockSize);
    double phase = 0, level = 0;
    for (size_t block = 1; block <= blocks; ++block) {
        // Blocks count from 1 because this is the time at the block's end, the point that the
        // level ramps towards.
        const double time = double(block * blockSize) / sampleRate;
        const double wobble = instrument.vibrato * std::fmin(time * 4, 1) * wave(time * vibratoRate);
        // Table entries to advance per sample: 440 Hz takes 440 * 1024 / 22050, about 20.4. The
        // phase runs on between blocks, so a change of pitch leaves no jump.
        const double step = sweptTo(pitch, time / length) * (1 + wobble) * tableSize / sampleRate;
        const double rise = (volume * levelAt(instrument, time, length) - level) / blockSize;
        for (size_t i = 0; i < blockSize; ++i, phase += step, level += rise)
            *out++ += float(period[size_t(phase) % tableSize] * level);
    }
    return *this;
}

Track& Track::hiss(double start, double length, Sweep cutOff, double volume, double attack) {
    const size_t blocks = samplesIn(length) / blockSize;
    float* out = reserve(start, blocks * blockSize);
    double once = 0, twice = 0;
    for (size_t block = 0; block < blocks; ++block) {
        const double time = double(block * blockSize) / sampleRate;
        // Stays at 1 during the attack, then drops to 0 at the end; the length must therefore
        // exceed the attack.
        const double fall = std::fmin(1, (length - time) / (length - attack));
        const double openness = 1 - std::exp(-fullTurn * sweptTo(cutOff, time / length) / sampleRate);
        // A duller filter lets less through; this evens it out.
        const double level = volume * std::fmin(time / attack, 1) * fall * fall / std::sqrt(openness);
        for (size_t i = 0; i < blockSize; ++i) {
            // Two smoothing filters in a row dull the noise more steeply than one. The length in
            // milliseconds is part of the seed, so hisses of equal length share the same noise.
            once += openness * (2 * noise(int(block), int(i), int(length * 1000)) - 1 - once);
            twice += openness * (once - twice);
            *out++ += float(twice * level);
        }
    }
    return *this;
}

Track& Track::run(const Instrument& instrument, std::string_view notes, double step, double start) {
    for (const std::string& note : Text::splitWords(notes)) {
        tone(instrument, start, step, {frequencyOf(noteNumber(note))});
        start += step;
    }
    return *this;
}

Track& Track::echo(double delay, double strength) {
    const size_t gap = samplesIn(delay);
    mSamples.resize(mSamples.size() + 3 * gap);
    // Going forwards matters: the sample read may already hold an echo, so echoes feed later ones.
    // A strength of 0.4 gives 0.4, 0.16 and 0.064, and the three added gaps make room for them.
    for (float *sample = mSamples.data() + gap, *end = mSamples.data() + mSamples.size(); sample != end; ++sample)
        *sample += float(*(sample - gap) * strength);
    return *this;
}

Track& Track::normalise(double peak) {
    float *const begin = mSamples.data(), *const end = begin + mSamples.size();
    const auto [lowest, highest] = std::minmax_element(begin, end);
    // Compares both signs: extremes of -0.8 and 0.6 with a peak of 0.4 give a gain of 0.5. The
    // track must hold at least one sample that is not zero.
    const auto gain = float(peak / std::fmax(-*lowest, *highest));
    for (float* sample = begin; sample != end; ++sample)
        *sample *= gain;
    return *this;
}

Track& Track::cutAt(size_t samples) {
    mSamples.resize(samples);
    return *this;
}

Track& Track::foldAt(double seconds) {
    const size_t length = samplesIn(seconds);
    // The remainder wraps tails longer than a whole loop as well. A track shorter than the loop is
    // padded with silence by cutAt().
    for (size_t i = length; i < mSamples.size(); ++i)
        mSamples[i % length] += mSamples[i];
    return cutAt(length);
}

int noteNumber(std::string_view name) {
    // The position in the string is the semitone above c, with dots for the black keys. "bb3"
    // gives 12 * 4 + 11 - 1 = 58. The octave is the single last digit, and the name must not be
    // empty.
    const size_t semitone = std::string_view("c.d.ef.g.a.b").find(name.front());
    if (semitone == std::string_view::npos || name.size() < 2)
        throw std::invalid_argument("\"" + std::string(name) + "\" is no note");
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    return 12 * (name.back() - '0' + 1) + int(semitone) + accidental;
}

double frequencyOf(int note) {
    return 440 * std::exp2((note - 69) / 12.0);
}

} // namespace Tavek::Sample
