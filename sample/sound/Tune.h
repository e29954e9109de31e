#pragma once

#include "sample/sound/Track.h"

namespace Tavek::Sample {

/// How the chords of a tune are played: patterns of one letter for each quaver of a bar.
struct Accompaniment {
    /// 1, 3, 5 and 8 are the notes of the chord and its octave; '-' holds a note and '.' rests.
    std::string_view bass, harp;
    /// k is the kick drum, s the snare and h the hi-hat.
    std::string_view drums = {};
    bool strings = false;
};

/// A piece of music. A bar is written "Am: a4 - c5 e5 . . d5 -|": its chord, or two with a comma, then a word for
/// each quaver, which is a note, '-' to hold it or '.' to rest.
struct Tune {
    double beatsPerMinute;
    Instrument lead;
    Accompaniment accompaniment;
    /// Played once. A jingle has nothing else.
    std::string_view opening;
    std::string_view repeated = {};

    /// An Ogg file, with loop points when a part is repeated. Throws when a bar has the wrong length.
    Bytes record() const;
};

} // namespace Tavek::Sample
