/*
 * Turns a written tune into an Ogg recording. The score is parsed into bars of chords and melody
 * steps, checked against the length of the bass pattern, and a Band then plays them step by step
 * into one Track, advancing a clock that runs on from bar to bar. A tune with a repeated part gets
 * one more bar and loop points counted in whole samples; one without is simply left to ring out.
 */
#include "sample/sound/Tune.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "core/Text.h"

namespace Tavek::Sample {

namespace {

struct Chord {
    /// In the octave that the bass plays.
    int root;
    bool minor;

    explicit Chord(std::string_view name) : minor(name.ends_with('m')) {
        constexpr int lowest = 40;
        // Puts the root between 40 and 51, whatever the letter. "F#m" loses its "m" and becomes
        // "f#4", number 66, and 40 + 26 % 12 gives 42. Octave 4 keeps the difference positive.
        root = lowest + (noteNumber(Text::toLower(name.substr(0, name.size() - minor)) + '4') - lowest) % 12;
    }

    int note(char degree) const {
        // Semitones above the root; a minor third is 4 - 1 = 3. A degree not listed here sounds
        // the root, as "1" does.
        return root + (degree == '3' ? 4 - minor : degree == '5' ? 7 : degree == '8' ? 12 : 0);
    }
};

struct Bar {
    std::vector<Chord> chords;
    std::vector<std::string> melody;

    // Shares the steps evenly among the chords: with two chords in eight steps, step 3 gives 3 * 2
    // / 8 = 0 and step 4 gives 1.
    const Chord& chordAt(size_t step) const { return chords[step * chords.size() / melody.size()]; }
};

void appendBars(std::vector<Bar>& bars, std::string_view score, size_t stepsPerBar) {
    // Reads bars of the form "G,A: b4 d5 ... |". A bar counts only once its closing "|" is found,
    // so text after the last one is ignored.
    for (size_t end = score.find('|'); end != std::string_view::npos; end = score.find('|')) {
        const size_t colon = score.find(':');
        Bar bar{.melody = Text::splitWords(score.substr(colon + 1, end - colon - 1))};
        // The accompaniment is indexed by melody step, so a bar of another length would run past
        // the patterns or drift from the beat.
        if (bar.melody.size() != stepsPerBar)
            throw std::invalid_argument("the bar \"" + std::string(score.substr(0, end)) + "\" has the wrong length");
        for (const std::string& name : Text::split(Text::trim(score.substr(0, colon)), ','))
            bar.chords.emplace_back(name);
        bars.push_back(std::move(bar));
        score.remove_prefix(end + 1);
    }
}

// Keeps a reference to the tune, which must outlive the band. The clock is shared by the parts, so
// they stay in step.
class Band {
public:
    Band(const Tune& tune, double quaver) : mTune(tune), mQuaver(quaver) {}

    void play(const Bar& bar) {
        for (size_t step = 0; step < bar.melody.size(); ++step, mTime += mQuaver) {
            playMelody(bar, step);
            playPattern(mTune.accompaniment.bass, step, bar.chordAt(step), Instruments::bass, 0, 0.62);
            playPattern(mTune.accompaniment.harp, step, bar.chordAt(step), Instruments::harp, 12, 0.4);
            playStrings(bar, step);
            playDrums(step);
        }
    }

    Track track;

private:
    void playMelody(const Bar& bar, size_t step) {
        if (bar.melody[step] == "-" || bar.melody[step] == ".")
            return;
        // A note lasts through the dashes after it, but not across the bar line: "a5 - - -" sounds
        // for 4 - 0.15 = 3.85 quavers before its release. A dash that opens a bar is silent.
        size_t end = step + 1;
        while (end < bar.melody.size() && bar.melody[end] == "-")
            ++end;
        track.tone(mTune.lead, mTime, (double(end - step) - 0.15) * mQuaver,
                   {frequencyOf(noteNumber(bar.melody[step]))}, 0.75);
    }

    void playPattern(std::string_view pattern, size_t step, const Chord& chord, const Instrument& instrument, int above,
                     double volume) {
        if (pattern[step] == '-' || pattern[step] == '.')
            return;
        // When dashes run to the end of the pattern the search finds nothing, and the minimum
        // turns that into the pattern's length.
        const size_t end = std::min(pattern.find_first_not_of('-', step + 1), pattern.size());
        track.tone(instrument, mTime, (double(end - step) - 0.2) * mQuaver,
                   {frequencyOf(chord.note(pattern[step]) + above)}, volume);
    }

    void playStrings(const Bar& bar, size_t step) {
        // Chords must divide the steps evenly for the strings to enter on each change: two chords
        // in eight steps start them at steps 0 and 4.
        const size_t stepsPerChord = bar.melody.size() / bar.chords.size();
        if (mTune.accompaniment.strings && step % stepsPerChord == 0)
            for (const char degree : {'3', '5', '8'})
                track.tone(Instruments::strings, mTime, double(stepsPerChord) * mQuaver,
                           {frequencyOf(bar.chordAt(step).note(degree) + 12)}, 0.12);
    }

    void playDrums(size_t step) {
        // No pattern at all acts as a rest on each step.
        switch (mTune.accompaniment.drums.empty() ? '.' : mTune.accompaniment.drums[step]) {
        case 'k': track.tone(Instruments::thump, mTime, 0.1, {150, 48}, 1.1); break;
        case 's':
            track.hiss(mTime, 0.14, {5000, 2500}, 0.8).tone(Instruments::thump, mTime, 0.06, {220, 160}, 0.4);
            break;
        case 'h': track.hiss(mTime, 0.04, {9000}, 0.3); break;
        }
    }

    const Tune& mTune;
    double mQuaver, mTime = 0;
};

} // namespace

Bytes Tune::record() const {
    const size_t stepsPerBar = accompaniment.bass.size();
    // A whole number of samples, so that every bar is exactly as long as the next.
    const auto quaverSamples = size_t(std::lround(Track::sampleRate * 30 / beatsPerMinute));
    // Derived from the rounded count, not the tempo: at 132 beats a minute a quaver is 5011
    // samples, and the notes have to fall on the same grid as the loop points.
    const double quaver = double(quaverSamples) / Track::sampleRate;

    std::vector<Bar> bars;
    appendBars(bars, opening, stepsPerBar);
    // Taken before the repeated bars are appended, so it is also the index of the first of them.
    const size_t openingBars = bars.size();
    appendBars(bars, repeated, stepsPerBar);

    Band band(*this, quaver);
    for (const Bar& bar : bars)
        band.play(bar);
    if (repeated.empty())
        return band.track.echo(1.5 * quaver, 0.22).normalise(0.8).ogg();

    // The loop begins a bar into the repeated part, by when the notes that rang on into that part have died away.
    band.play(bars[openingBars]);
    const size_t barSamples = quaverSamples * stepsPerBar;
    // With one opening bar and twelve repeated, the loop starts after 2 bars and lasts 12, ending
    // at 14. That is just what has been played, 1 + 12 + 1, and the extra bar leads back into the
    // second repeated one.
    const Loop loop{(openingBars + 1) * barSamples, (bars.size() - openingBars) * barSamples};
    // The echo comes before the cut, so repeats within the loop are kept while the tail beyond its
    // end goes. Scaling follows, so it measures only what remains.
    return band.track.echo(1.5 * quaver, 0.22).cutAt(loop.start + loop.length).normalise(0.8).ogg(loop);
}

} // namespace Tavek::Sample
