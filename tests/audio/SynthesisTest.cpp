// The music's length as read from a Standard MIDI File, which decides whether it is rendered
// ahead or played live; the cache's files of a piece once a new rendering of it is whole.
#include "qt/Synthesis.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <string>

#include "audio/AudioRig.h"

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

// A process that has ended and been reaped: its number names no process for now.
pid_t endedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// The new rendering replaces the piece's older ones and their parts whose writer has ended; a
// part still being written, other pieces' renderings and other files stay.
TEST(MusicCache, ANewRenderingReplacesThePiecesOlderOnes) {
    audiotest::TempDir cache("renderings");
    const std::string dead = std::to_string(endedProcess());
    const std::string alive = std::to_string(::getpid());
    struct File {
        std::string name;
        bool stays;
    };
    const File files[] = {
        {"music-Utekay-00000000000000ff.pcm", true},  // the new one
        {"music-Utekay-0123456789abcdef.pcm", false},
        {"music-Utekay-fedcba9876543210.pcm", false},
        {"music-Utekay-0123456789abcdef.pcm." + dead + ".a1B2c3.part", false},
        {"music-Utekay-0123456789abcdef.pcm." + alive + ".a1B2c3.part", true},
        {"music-Utekay-0123456789abcdef.pcm.x.part", true},
        {"music-Utekay-extra-0123456789abcdef.pcm", true},  // the piece "Utekay-extra"
        {"music-Other-0123456789abcdef.pcm", true},
        {"music-Utekay-0123456789abcdeg.pcm", true},
        {"music-Utekay-0123456789abcdef.pcm.bak", true},
        {"music-0123456789abcdef.pcm", true},
        {"notes.txt", true},
    };
    for (const File& f : files) std::ofstream(cache / f.name) << "x";
    qtui::removeOlderRenderings((cache / files[0].name).string());
    for (const File& f : files) {
        EXPECT_EQ(std::filesystem::exists(cache / f.name), f.stays) << f.name;
    }
}

}  // namespace
