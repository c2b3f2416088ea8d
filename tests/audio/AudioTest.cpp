// The real sound: what SDL_mixer mixes, as SDL's disk driver writes it, for the start sound and
// the music; and the failures of a missing device, sound font or file.
#include <unistd.h>

#include "AudioRig.h"

namespace {

using namespace audiotest;
using Mode = forms::MediaPlayer::Mode;

// Exact silence at least this long separates the parts of a mix (46 ms).
constexpr std::size_t kGap = 2048;

// A tune of three piano notes, 0.75 s: C, E, G of an eighth note each at 120 beats a minute.
void writeShortTune(const fs::path& file) {
    const unsigned char track[] =
        {
            0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,  // tempo: 500000 us a beat
            0x00, 0xC0, 0x00,                          // piano
            0x00, 0x90, 0x3C, 0x64, 0x30, 0x80, 0x3C, 0x40, 0x00, 0x90,
            0x40, 0x64, 0x30, 0x80, 0x40, 0x40, 0x00, 0x90, 0x43, 0x64,
            0x30, 0x80, 0x43, 0x40, 0x00, 0xFF, 0x2F, 0x00,  // end of track
        };
    const unsigned char header[] = {'M', 'T', 'h', 'd', 0,   0,   0,   6, 0, 0, 0,
                                    1,   0,   96,  'M', 'T', 'r', 'k', 0, 0, 0, sizeof track};
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(header), sizeof header);
    out.write(reinterpret_cast<const char*>(track), sizeof track);
}

Pcm soundingAt(const Pcm& pcm, std::pair<std::size_t, std::size_t> part) {
    return pcm.slice(part.first, part.second);
}

// The game's music, opened and played from its start.
void startMusic(Players& p) {
    p.music.setFileName((kAssets / "Utekay.mid").string());
    p.music.open();
    p.music.play();
}

// The music from its start with a pause, a resume, a stop and a play again: three parts heard.
void playInterrupted(Players& p) {
    startMusic(p);
    letPlay(p, 1.0);
    p.music.pause();
    EXPECT_EQ(p.music.mode(), Mode::Paused);
    letPlay(p, 0.5);
    p.music.pause();  // the second press resumes
    EXPECT_EQ(p.music.mode(), Mode::Playing);
    letPlay(p, 1.0);
    p.music.stop();
    letPlay(p, 0.5);
    p.music.play();
    letPlay(p, 1.0);
    p.music.stop();
}

// The sounding parts of a mix, put end to end.
Pcm heardOf(const Pcm& mix) {
    Pcm heard{mix.rate, mix.channels, {}};
    for (auto part : soundingParts(mix, kGap)) heard.append(soundingAt(mix, part));
    return heard;
}

// The music played straight from its start for 8 s (longer than any test plays it, however late
// its commands come), shared by the tests that compare with it.
class Music : public testing::Test {
protected:
    static void SetUpTestSuite() {
        Pcm mix = renderWith("music-straight", [](Players& p) {
            startMusic(p);
            letPlay(p, 8.0);
            p.music.stop();
        });
        auto parts = soundingParts(mix, kGap);
        ASSERT_EQ(parts.size(), 1u);
        straight_ = new Pcm(soundingAt(mix, parts[0]));
    }
    static void TearDownTestSuite() {
        delete straight_;
        straight_ = nullptr;
    }
    void SetUp() override { ASSERT_NE(straight_, nullptr) << "the music could not be rendered"; }
    static const Pcm& straight() { return *straight_; }

private:
    static inline Pcm* straight_ = nullptr;
};

TEST_F(Music, SoundsThroughTheSynthesiser) {
    const Pcm& m = straight();
    const double level = rms(m.samples);
    std::cout << "Utekay.mid: " << m.seconds() << " s at " << m.rate << " Hz, RMS " << level << " ("
              << dbfs(level) << " dBFS)\n";
    RecordProperty("music_rms", std::to_string(level));
    EXPECT_GT(m.seconds(), 3.5);
    EXPECT_GT(level, 0.01);  // above -40 dBFS
    EXPECT_LT(level, 0.9);   // and not a square wave of clipping
}

// Pause, resume, stop and play again: the parts heard, put end to end, are the music as played
// straight; a stop that rewound would repeat its opening, one that did not pause would leave
// fewer parts.
TEST_F(Music, PauseAndStopKeepThePlace) {
    Pcm mix = renderWith("music-interrupted", playInterrupted);
    auto parts = soundingParts(mix, kGap);
    ASSERT_EQ(parts.size(), 3u);
    const Pcm heard = heardOf(mix);
    ASSERT_LT(heard.frames(), straight().frames()) << "played longer than the straight run";
    const double mid = static_cast<double>(parts[1].first - parts[0].second) / mix.rate;
    std::cout << "parts of " << soundingAt(mix, parts[0]).seconds() << ", "
              << soundingAt(mix, parts[1]).seconds() << ", " << soundingAt(mix, parts[2]).seconds()
              << " s; the pause lasted " << mid << " s\n";
    const double continued = sameShare(heard, straight());
    const double rewound = sameShare(soundingAt(mix, parts[2]), straight());
    std::cout << "samples as in the straight run: " << continued << " of the three parts end to "
              << "end, " << rewound << " of the third part against the opening\n";
    EXPECT_GT(mid, 0.4);
    EXPECT_GT(continued, 0.99);
    EXPECT_LT(rewound, 0.5);  // the opening is not where the third part goes on
}

// A tune that has run to its end is reported by poll(), does not repeat by itself, and starts
// again from its beginning at the next Play.
TEST(MusicEnd, PlayAfterTheEndStartsAgain) {
    TempDir dir("tune");
    writeShortTune(dir / "tune.mid");
    std::vector<Mode> modes;
    Pcm mix = renderWith("music-end", [&](Players& p) {
        p.music.setFileName((dir / "tune.mid").string());
        p.music.open();
        p.music.play();
        playToEnd(p);
        modes.push_back(p.music.mode());
        letPlay(p, 0.5);
        p.music.play();
        modes.push_back(p.music.mode());
        playToEnd(p);
        modes.push_back(p.music.mode());
        letPlay(p, 0.5);
    });
    EXPECT_EQ(modes, (std::vector<Mode>{Mode::Stopped, Mode::Playing, Mode::Stopped}));
    auto parts = soundingParts(mix, kGap);
    ASSERT_EQ(parts.size(), 2u);
    Pcm first = soundingAt(mix, parts[0]);
    Pcm second = soundingAt(mix, parts[1]);
    std::cout << "the tune played for " << first.seconds() << " s, then " << second.seconds()
              << " s\n";
    EXPECT_GT(first.seconds(), 0.75);  // the notes, then the piano's release and the reverb
    EXPECT_NEAR(second.seconds(), first.seconds(), 0.05);
    // The same synthesiser plays both, its dither running on: alike, if not to the bit, once the
    // notes are lined up (the dither before the first note is all that differs in their starts).
    const double alike = likeness(first, second, 64);
    std::cout << "the two are alike to " << alike << "\n";
    EXPECT_GT(alike, 0.95);
}

// The music is rendered once into the cache folder and played from there afterwards: a second
// start finds the rendering and plays it with its pauses exactly as the first played it straight.
// Where no cache folder can be had it is synthesised live, to the same samples. The new rendering
// replaces the piece's older one (made with another sound font, say).
TEST_F(Music, RenderedOnceThenPlayedFromTheCache) {
    TempDir home("cache-home");
    const std::string older = "music-Utekay-0123456789abcdef.pcm";
    fs::create_directories(home / "zubrix");
    std::ofstream(home / "zubrix" / older) << "an older rendering";
    // The files of the cache folder (not the link planted below).
    auto renderings = [&] {
        std::vector<fs::path> found;
        if (!fs::exists(home / "zubrix")) return found;
        for (const auto& entry : fs::directory_iterator(home / "zubrix")) {
            if (!entry.is_symlink()) found.push_back(entry.path());
        }
        return found;
    };
    // The rendering runs ahead on a thread of its own; the players stay until it is whole (a game
    // that ends before that leaves no part behind).
    auto playThenWaitForTheRendering = [&](Players& p) {
        playInterrupted(p);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        auto whole = [&] {
            const auto files = renderings();
            return files.size() == 1 && files[0].extension() == ".pcm" &&
                   files[0].filename() != older;
        };
        while (!whole() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    };
    const Pcm first = renderWith("music-cache-first", audio::standardSoundFonts(),
                                 playThenWaitForTheRendering, home.path());
    const std::vector<fs::path> files = renderings();
    ASSERT_EQ(files.size(), 1u) << "one whole rendering, no older one and no part left over";
    EXPECT_EQ(files[0].extension(), ".pcm");
    EXPECT_NE(files[0].filename(), older);
    const auto written = fs::last_write_time(files[0]);

    const Pcm again =
        renderWith("music-cache-again", audio::standardSoundFonts(), playInterrupted, home.path());
    EXPECT_EQ(renderings(), files);
    EXPECT_EQ(fs::last_write_time(files[0]), written) << "rendered again instead of read";
    ASSERT_EQ(soundingParts(again, kGap).size(), 3u);
    const Pcm heard = heardOf(again);
    ASSERT_LT(heard.frames(), straight().frames());
    EXPECT_EQ(sameShare(heard, straight()), 1.0);
    EXPECT_EQ(sameShare(heardOf(first), straight()), 1.0);

    // A link planted under the name a part of this process would once have had: the next
    // rendering writes a file of its own, and neither follows the link nor replaces it.
    fs::remove(files[0]);
    std::ofstream(home / "victim") << "kept";
    const fs::path planted = files[0].string() + "." + std::to_string(::getpid()) + ".part";
    fs::create_symlink(home / "victim", planted);
    renderWith("music-cache-planted", audio::standardSoundFonts(), playThenWaitForTheRendering,
               home.path());
    EXPECT_EQ(renderings(), files);
    EXPECT_TRUE(fs::is_symlink(planted));
    std::ifstream victim(home / "victim");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(victim), {}), "kept");

    // A regular file where the cache folder would be: nothing to write to, so the music is live.
    std::ofstream(home / "not-a-folder") << "x";
    const Pcm live = renderWith("music-live", audio::standardSoundFonts(), playInterrupted,
                                home / "not-a-folder");
    ASSERT_EQ(soundingParts(live, kGap).size(), 3u);
    EXPECT_GT(sameShare(heardOf(live), straight()), 0.99);
}

// A sound font that will not load gives way to the next one listed.
TEST(MusicFonts, TheNextFontListedStandsIn) {
    TempDir dir("fonts");
    std::ofstream(dir / "header.sf2", std::ios::binary) << std::string("RIFF\4\0\0\0sfbk", 12);
    std::vector<std::string> fonts = audio::standardSoundFonts();
    fonts.insert(fonts.begin(), (dir / "header.sf2").string());
    Pcm mix = renderWith("fonts", fonts, [](Players& p) {
        startMusic(p);
        letPlay(p, 1.0);
        p.music.stop();
    });
    auto parts = soundingParts(mix, kGap);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_GT(rms(soundingAt(mix, parts[0]).samples), 0.01);
}

// The start sound alone: once, for its 2 s. With the music: on top of it, so that what the mix
// has more than the music alone is the start sound.
TEST_F(Music, StartSoundPlaysOnceAndMixesWithTheMusic) {
    auto startSound = [](Players& p) {
        p.sound.setFileName((kAssets / "intro.wav").string());
        p.sound.open();
        p.sound.play();
    };
    Pcm alone = renderWith("sound", [&](Players& p) {
        startSound(p);
        letPlay(p, 3.0);
    });
    auto soundParts = soundingParts(alone, kGap);
    ASSERT_EQ(soundParts.size(), 1u);
    Pcm sound = soundingAt(alone, soundParts[0]);
    std::cout << "intro.wav: " << sound.seconds() << " s, RMS " << rms(sound.samples) << " ("
              << dbfs(rms(sound.samples)) << " dBFS)\n";
    EXPECT_NEAR(sound.seconds(), 2.0, 0.05);
    EXPECT_GT(rms(sound.samples), 0.01);

    Pcm both = renderWith("sound-and-music", [&](Players& p) {
        startMusic(p);
        letPlay(p, 0.5);
        startSound(p);
        letPlay(p, 2.5);
        p.music.stop();
    });
    auto parts = soundingParts(both, kGap);
    ASSERT_EQ(parts.size(), 1u);
    Pcm mixed = soundingAt(both, parts[0]);
    ASSERT_LE(mixed.frames(), straight().frames());
    // What the start sound added: the mix less the music alone, from where it starts to differ.
    Pcm added = mixed;
    for (std::size_t i = 0; i < added.samples.size(); ++i) {
        added.samples[i] = static_cast<std::int16_t>(
            std::clamp(mixed.samples[i] - straight().samples[i], -32768, 32767));
    }
    auto addedParts = soundingParts(added, kGap);
    ASSERT_EQ(addedParts.size(), 1u) << "the start sound is not in the mix";
    Pcm extra = soundingAt(added, addedParts[0]);
    std::cout << "the start sound came " << static_cast<double>(addedParts[0].first) / added.rate
              << " s into the music and added " << extra.seconds() << " s at RMS "
              << rms(extra.samples) << ", " << sameShare(extra, sound, 1)
              << " of its samples those of the start sound\n";
    EXPECT_NEAR(extra.seconds(), sound.seconds(), 0.05);
    // Clipping where both are loud changes a few samples; the rest is the sound itself.
    EXPECT_GT(sameShare(extra, sound, 1), 0.9);
}

}  // namespace
