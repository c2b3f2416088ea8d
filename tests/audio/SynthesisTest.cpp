// The music's length as read from a Standard MIDI File, which decides whether it is rendered
// ahead or played live.
#include "qt/Synthesis.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// A file of format 1 with the given division and tracks (each its events, end of track added).
std::string midiFile(unsigned division, const std::vector<std::string>& tracks) {
    auto be = [](std::size_t n, int size) {
        std::string s;
        for (int i = size - 1; i >= 0; --i) s += static_cast<char>((n >> (8 * i)) & 0xFF);
        return s;
    };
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
        const std::optional<double> seconds = qtui::midiSeconds(c.file);
        ASSERT_EQ(seconds.has_value(), c.seconds.has_value()) << c.name;
        if (seconds) {
            EXPECT_NEAR(*seconds, *c.seconds, 1e-9) << c.name;
        }
    }
}

}  // namespace
