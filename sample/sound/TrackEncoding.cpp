/*
 * Encodes a track through libsndfile into bytes in memory, as 16-bit WAV or Ogg Vorbis. The
 * library writes to a Sink through callbacks, and closing the file completes the data. For Ogg,
 * loop points are patched over placeholder comments of equal length, and then the pages are given
 * a fixed serial number and new checksums. That sealing has to come last, since a later change to
 * a page would invalidate its checksum.
 */
#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <numeric>
#include <stdexcept>

#include <fmt/format.h>
#include <sndfile.h>

#include "sample/sound/Track.h"

namespace Tavek::Sample {

namespace {

/// A file in memory for libsndfile to write to.
struct Sink {
    Bytes bytes;
    sf_count_t position = 0;

    static Sink& of(void* sink) { return *static_cast<Sink*>(sink); }
    static sf_count_t length(void* sink) { return sf_count_t(of(sink).bytes.size()); }
    static sf_count_t tell(void* sink) { return of(sink).position; }
    // The file is opened for writing only, so there is nothing to hand back.
    static sf_count_t read(void*, sf_count_t, void*) { return 0; }
    static sf_count_t seek(sf_count_t offset, int from, void* sink) {
        return of(sink).position = offset + (from == SEEK_SET ? 0 : from == SEEK_CUR ? tell(sink) : length(sink));
    }
    static sf_count_t write(const void* data, sf_count_t count, void* sink) {
        // Grows only when the write passes the end. The library also seeks back to overwrite a
        // header once sizes are known, and that must not cut off the data behind it.
        of(sink).bytes.resize(std::max(length(sink), tell(sink) + count));
        std::copy_n(static_cast<const uint8_t*>(data), count, of(sink).bytes.begin() + tell(sink));
        of(sink).position += count;
        return count;
    }
};

/// A Vorbis comment that libsndfile cannot write, and the one of the same length that stands in for it until then.
struct Tag {
    int field;
    std::string fieldName, wanted;

    // Fills what is left after the name and "=". For "LOOPSTART=12345", 15 characters, the field
    // TITLE leaves room for 9 question marks. The wanted text must be longer than the field name.
    std::string filler() const { return std::string(wanted.size() - fieldName.size() - 1, '?'); }
    std::string standIn() const { return fieldName + '=' + filler(); }
};

SNDFILE* openForWriting(Sink& sink, int format) {
    // Opening touches state that the library shares between all files.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    SF_VIRTUAL_IO io{Sink::length, Sink::seek, Sink::read, Sink::write, Sink::tell};
    SF_INFO info{.samplerate = Track::sampleRate, .channels = 1, .format = format};
    SNDFILE* file = sf_open_virtual(&io, SFM_WRITE, &info, &sink);
    // No handle exists after a failed open, so the library's message is fetched with a null one.
    if (!file)
        throw std::runtime_error(std::string("cannot encode a sound: ") + sf_strerror(nullptr));
    return file;
}

Bytes encode(const std::vector<float>& samples, int format, const std::vector<Tag>& tags = {}) {
    // The Vorbis encoder takes stack space in proportion to what it is given at once.
    constexpr size_t chunk = 4096;
    Sink sink;
    // Declared after the sink, so that on an exception the file is closed while the sink it writes
    // to still exists.
    std::unique_ptr<SNDFILE, decltype(&sf_close)> file(openForWriting(sink, format), sf_close);
    // Comments belong to the Vorbis header, which precedes the audio, so they are set before any
    // samples are written.
    for (const Tag& tag : tags)
        sf_set_string(file.get(), tag.field, tag.filler().c_str());
    for (size_t done = 0; done < samples.size(); done += chunk) {
        // The last chunk takes the remainder: 10000 samples go in as 4096, 4096 and 1808.
        const auto count = sf_count_t(std::min(chunk, samples.size() - done));
        if (sf_write_float(file.get(), &samples[done], count) != count)
            throw std::runtime_error(std::string("cannot encode a sound: ") + sf_strerror(file.get()));
    }
    // Closing flushes the encoder and finishes the file through the sink, so it must happen before
    // the bytes are moved out.
    file.reset();
    return std::move(sink.bytes);
}

// Lowest byte first, as Ogg stores its numbers, whatever the byte order of the machine.
void putWord(uint8_t* at, uint32_t word) {
    for (int i = 0; i < 4; ++i)
        at[i] = uint8_t(word >> 8 * i);
}

// The Ogg variant of CRC-32: highest bit first, starting from zero and with no final inversion, so
// a common zlib-style routine would give other values.
uint32_t oggChecksum(const uint8_t* page, size_t size) {
    uint32_t sum = 0;
    for (size_t i = 0; i < size; ++i) {
        sum ^= uint32_t(page[i]) << 24;
        for (int bit = 0; bit < 8; ++bit)
            sum = sum << 1 ^ (sum >> 31 ? 0x04C11DB7 : 0);
    }
    return sum;
}

/// Replaces the random serial number of every page with a fixed one, and renews the checksums.
void sealPages(Bytes& ogg) {
    constexpr size_t serialAt = 14, checksumAt = 22, segmentCountAt = 26, segmentsAt = 27;
    for (size_t start = 0; start < ogg.size();) {
        uint8_t* page = &ogg[start];
        const size_t headerSize = segmentsAt + page[segmentCountAt];
        // The segment table lists the lengths that make up the body. Two segments of 255 and 10
        // give a header of 29 bytes and a page of 294, which is also the distance to the next
        // page.
        const size_t size = std::accumulate(page + segmentsAt, page + headerSize, headerSize);
        putWord(page + serialAt, 1);
        // The checksum is defined over the page with its own field zeroed, and it covers the
        // serial number, so both are written first.
        putWord(page + checksumAt, 0);
        putWord(page + checksumAt, oggChecksum(page, size));
        start += size;
    }
}

} // namespace

Bytes Track::wav() const {
    return encode(mSamples, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
}

Bytes Track::ogg(std::optional<Loop> loop) const {
    std::vector<Tag> tags;
    if (loop)
        tags = {{SF_STR_TITLE, "TITLE", fmt::format("LOOPSTART={}", loop->start)},
                {SF_STR_ARTIST, "ARTIST", fmt::format("LOOPLENGTH={}", loop->length)}};
    Bytes ogg = encode(mSamples, SF_FORMAT_OGG | SF_FORMAT_VORBIS, tags);
    for (const Tag& tag : tags) {
        // The comment sits in the header as plain text, so it can be found by search. Equal length
        // means that the stored comment sizes and page layout stay correct.
        const size_t at = asText(ogg).find(tag.standIn());
        if (at == std::string_view::npos)
            throw std::runtime_error("cannot store the loop points of a tune");
        std::memcpy(&ogg[at], tag.wanted.data(), tag.wanted.size());
    }
    sealPages(ogg);
    return ogg;
}

} // namespace Tavek::Sample
