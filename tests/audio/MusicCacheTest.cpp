// The music's cache: the files of a piece once a new rendering of it is whole.
#include "audio/MusicCache.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TempFolder.h"

namespace {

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
    testfiles::TempFolder cache("renderings");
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
    audio::removeOlderRenderings((cache / files[0].name).string());
    for (const File& f : files) {
        EXPECT_EQ(std::filesystem::exists(cache / f.name), f.stays) << f.name;
    }
}

}  // namespace
