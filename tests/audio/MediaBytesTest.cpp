// The sound files' bytes: whether a wave or a MIDI file is whole enough to be opened, and the
// music's length as read from a Standard MIDI File, which decides whether it is rendered ahead or
// played live.
#include "audio/MediaBytes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// A file of format 1 with the given division and tracks (each its events, end of track added).
// The number `n` in `size` bytes, the highest first or the lowest first.
std::string be(std::size_t n, int size) {
    std::string s;
    for (int i = size - 1; i >= 0; --i) s += static_cast<char>((n >> (8 * i)) & 0xFF);
    return s;
}
std::string le(std::size_t n, int size) {
    std::string s = be(n, size);
    return {s.rbegin(), s.rend()};
}

std::string midiFile(unsigned division, const std::vector<std::string>& tracks) {
    std::string file = "MThd" + be(6, 4) + be(1, 2) + be(tracks.size(), 2) + be(division, 2);
    for (const std::string& events : tracks) {
        const std::string track = events + std::string("\x00\xFF\x2F\x00", 4);
        file += "MTrk" + be(track.size(), 4) + track;
    }
    return file;
}

const std::string kTempo120 = std::string("\x00\xFF\x51\x03\x07\xA1\x20", 7);  // 500000 us a beat
const std::string kTempo60 = std::string("\x00\xFF\x51\x03\x0F\x42\x40", 7);   // 1000000 us a beat
// A note of one beat at 96 ticks a beat, the second with running status (no status byte).
const std::string kTwoNotes =
    std::string("\x00\x90\x3C\x64\x60\x3C\x00\x00\x40\x64\x60\x40\x00", 13);

struct LengthCase {
    const char* name;
    std::string file;
    std::optional<double> seconds;
};

TEST(MidiLength, ReadsTheTicksByTheTempoChanges) {
    const LengthCase cases[] = {
        {"two beats at the default tempo", midiFile(96, {kTwoNotes}), 1.0},
        {"at 120 beats a minute", midiFile(96, {kTempo120 + kTwoNotes}), 1.0},
        {"at 60 beats a minute", midiFile(96, {kTempo60 + kTwoNotes}), 2.0},
        {"the tempo in one track, the notes in another", midiFile(96, {kTempo60, kTwoNotes}), 2.0},
        {"tempo halved after the first beat",
         midiFile(96, {kTempo120 + std::string("\x60\xFF\x51\x03\x0F\x42\x40", 7), kTwoNotes}),
         1.5},
        {"a program change takes one data byte",
         midiFile(96, {std::string("\x00\xC0\x05", 3) + kTwoNotes}), 1.0},
        {"25 frames a second of 40 ticks", midiFile(0xE728, {kTwoNotes}), 192.0 / 1000},
        {"a file cut inside its track", midiFile(96, {kTwoNotes}).substr(0, 30), std::nullopt},
        {"data before any status", midiFile(96, {std::string("\x00\x3C\x64", 3)}), std::nullopt},
        {"not a MIDI file", "RIFF....WAVE", std::nullopt},
    };
    for (const LengthCase& c : cases) {
        const std::optional<double> seconds = audio::midiSeconds(c.file);
        ASSERT_EQ(seconds.has_value(), c.seconds.has_value()) << c.name;
        if (seconds) {
            EXPECT_NEAR(*seconds, *c.seconds, 1e-9) << c.name;
        }
    }
}

struct WholeCase {
    const char* name;
    std::string file;
    bool whole;
};

// A RIFF WAVE file of the given chunks, each body padded to an even length as RIFF pads it.
std::string wave(const std::vector<std::pair<std::string, std::string>>& chunks) {
    std::string body = "WAVE";
    for (const auto& [name, bytes] : chunks) {
        body += name + le(bytes.size(), 4) + bytes + (bytes.size() % 2 ? std::string(1, '\0') : "");
    }
    return "RIFF" + le(body.size(), 4) + body;
}

const std::string kFormat =
    le(1, 2) + le(1, 2) + le(22050, 4) + le(44100, 4) + le(2, 2) + le(16, 2);

TEST(WholeFiles, AWaveNeedsItsWholeFormatBeforeItsSamplesBegin) {
    const std::string whole = wave({{"fmt ", kFormat}, {"data", "abcd"}});
    const WholeCase cases[] = {
        {"the format, then the samples", whole, true},
        {"the samples cut short", whole.substr(0, whole.size() - 2), true},
        {"an odd chunk, padded, before the format",
         wave({{"LIST", "abc"}, {"fmt ", kFormat}, {"data", "ab"}}), true},
        {"the samples before the format", wave({{"data", "ab"}, {"fmt ", kFormat}}), false},
        {"no samples", wave({{"fmt ", kFormat}}), false},
        {"the format cut short", wave({{"fmt ", kFormat}}).substr(0, 30), false},
        {"a chunk as long as the whole file",
         "RIFF" + le(100, 4) + "WAVEfmt " + le(0xFFFFFFFF, 4) + kFormat, false},
        {"another RIFF file", "RIFF" + le(4, 4) + "AVI ", false},
        {"too short", "RIFF", false},
    };
    for (const WholeCase& c : cases) EXPECT_EQ(audio::wholeWave(c.file), c.whole) << c.name;
}

TEST(WholeFiles, AMidiFileNeedsEveryTrackItsHeaderCounts) {
    const std::string two = midiFile(96, {kTempo120, kTwoNotes});
    std::string countsThree = two;
    countsThree[11] = 3;
    std::string countsNone = two;
    countsNone[11] = 0;
    const WholeCase cases[] = {
        {"one track", midiFile(96, {kTwoNotes}), true},
        {"two tracks", two, true},
        {"a header counting three tracks of two", countsThree, false},
        {"a header counting none", countsNone, false},
        {"cut inside its last track", two.substr(0, two.size() - 3), false},
        {"only the header", two.substr(0, 14), false},
        {"a wave", wave({{"fmt ", kFormat}, {"data", "ab"}}), false},
    };
    for (const WholeCase& c : cases) EXPECT_EQ(audio::wholeMidi(c.file), c.whole) << c.name;
}

}  // namespace
