// What the sound tests share: SDL's driver chosen through its environment, a platform whose
// media players go through the real Audio, and the reading of what SDL's disk driver wrote.
#pragma once

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include <unistd.h>
#include <vector>

#include "ScopedEnv.h"
#include "TempFolder.h"
#include "audio/Player.h"
#include "forms/Application.h"
#include "forms/Form.h"
#include "headless/HeadlessPlatform.h"
#include "state/TextFile.h"

namespace audiotest {

namespace fs = std::filesystem;
using testenv::ScopedEnv;
using TempDir = testfiles::TempFolder;

inline const fs::path kAssets = ZUBRIX_ASSET_DIR;

// SDL's disk driver: the mix is written to `file` as raw samples, about ten times faster than
// real time (5 ms for each buffer of 46 ms).
struct DiskDriver {
    explicit DiskDriver(const fs::path& file)
        : driver("SDL_AUDIODRIVER", "disk"),
          out("SDL_DISKAUDIOFILE", file.string()),
          delay("SDL_DISKAUDIODELAY", "5") {}
    ScopedEnv driver, out, delay;
};

// The headless platform with real sound: every media command goes to the Audio, on the file
// that the game would find.
class AudioPlatform : public headless::HeadlessPlatform {
public:
    AudioPlatform(audio::Player& audio, std::vector<std::string> lines, std::ostream& out)
        : HeadlessPlatform(std::move(lines), out), audio_(audio) {}
    std::string media(forms::MediaPlayer& player, forms::MediaOp op) override {
        return audio_.command(player, op, state::findProgramFile(player.fileName()));
    }

private:
    audio::Player& audio_;
};

// One window with the game's two kinds of player, driven through the real Audio. The music's
// renderings are cached in `cacheHome` (by default a folder of the players' own).
struct Players {
    explicit Players(std::vector<std::string> soundFonts = audio::standardSoundFonts(),
                     const fs::path& cacheHome = {})
        : cache("XDG_CACHE_HOME", (cacheHome.empty() ? ownCache.path() : cacheHome).string()),
          audio(std::move(soundFonts)) {}
    TempDir ownCache{"cache"};
    ScopedEnv cache;
    audio::Player audio;
    std::ostringstream transcript;
    AudioPlatform platform{audio, {}, transcript};
    forms::Application app{platform};
    forms::Form form{app, "form"};
    forms::MediaPlayer sound{&form, "sound", forms::MediaPlayer::Channel::Sound};
    forms::MediaPlayer music{&form, "music", forms::MediaPlayer::Channel::Music};
};

// Samples as the mixer wrote them: signed 16 bits, interleaved channels.
struct Pcm {
    int rate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;
    std::size_t frames() const { return channels ? samples.size() / channels : 0; }
    // The frames [begin, end).
    Pcm slice(std::size_t begin, std::size_t end) const {
        Pcm p{rate, channels, {}};
        p.samples.assign(samples.begin() + begin * channels, samples.begin() + end * channels);
        return p;
    }
    void append(const Pcm& more) {
        samples.insert(samples.end(), more.samples.begin(), more.samples.end());
    }
    double seconds() const { return rate ? static_cast<double>(frames()) / rate : 0; }
};

inline double rms(const std::vector<std::int16_t>& s) {
    double sum = 0;
    for (std::int16_t v : s) sum += static_cast<double>(v) * v;
    return s.empty() ? 0 : std::sqrt(sum / s.size()) / 32768.0;
}

inline double dbfs(double level) { return 20 * std::log10(level); }

// The frame ranges [begin, end) that sound, split where at least `gap` frames are exactly
// silent (a paused or stopped mixer writes pure zeros; the synthesiser never does for so long).
inline std::vector<std::pair<std::size_t, std::size_t>> soundingParts(const Pcm& pcm,
                                                                      std::size_t gap) {
    std::vector<std::pair<std::size_t, std::size_t>> parts;
    std::size_t silent = 0;
    for (std::size_t f = 0; f < pcm.frames(); ++f) {
        bool sounds = false;
        for (int c = 0; c < pcm.channels; ++c) sounds |= pcm.samples[f * pcm.channels + c] != 0;
        if (!sounds) {
            ++silent;
            continue;
        }
        if (parts.empty() || silent >= gap) {
            parts.push_back({f, f + 1});
        } else {
            parts.back().second = f + 1;
        }
        silent = 0;
    }
    return parts;
}

// The share of samples, over the length of the shorter, that differ by at most `tolerance`.
inline double sameShare(const Pcm& a, const Pcm& b, int tolerance = 0) {
    std::size_t n = std::min(a.samples.size(), b.samples.size());
    std::size_t same = 0;
    for (std::size_t i = 0; i < n; ++i) same += std::abs(a.samples[i] - b.samples[i]) <= tolerance;
    return n ? static_cast<double>(same) / n : 0;
}

// How alike two signals are, from 1 (the same shape) down to 0 (unrelated), over the length of the
// shorter, with `b` moved by the number of frames in [-maxLag, maxLag] that brings them closest.
inline double likeness(const Pcm& a, const Pcm& b, int maxLag) {
    const auto n = static_cast<std::ptrdiff_t>(std::min(a.samples.size(), b.samples.size()));
    double best = 0;
    for (std::ptrdiff_t lag = -maxLag * a.channels; lag <= maxLag * a.channels; lag += a.channels) {
        double ab = 0, aa = 0, bb = 0;
        for (std::ptrdiff_t i = std::max<std::ptrdiff_t>(0, -lag); i < n && i + lag < n; ++i) {
            const double x = a.samples[i], y = b.samples[i + lag];
            ab += x * y;
            aa += x * x;
            bb += y * y;
        }
        if (aa > 0 && bb > 0) best = std::max(best, ab / std::sqrt(aa * bb));
    }
    return best;
}

// Runs `body` with players whose sound goes to SDL's disk driver, and returns what was mixed.
// The mixer's format is asked while the device is open.
inline Pcm renderWith(const std::string& name, const std::vector<std::string>& soundFonts,
                      const std::function<void(Players&)>& body, const fs::path& cacheHome = {}) {
    TempDir dir(name);
    const fs::path file = dir / "mix.raw";
    Pcm pcm;
    {
        DiskDriver disk(file);
        Players players(soundFonts, cacheHome);
        body(players);
        players.audio.settle();
        Uint16 format = 0;
        if (Mix_QuerySpec(&pcm.rate, &format, &pcm.channels) == 0) {
            ADD_FAILURE() << "the mixer is not open";
            return pcm;
        }
        EXPECT_EQ(format, AUDIO_S16SYS);
    }
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    pcm.samples.resize(bytes.size() / sizeof(std::int16_t));
    std::memcpy(pcm.samples.data(), bytes.data(), pcm.samples.size() * sizeof(std::int16_t));
    return pcm;
}

inline Pcm renderWith(const std::string& name, const std::function<void(Players&)>& body) {
    return renderWith(name, audio::standardSoundFonts(), body);
}

// Waits while the disk driver writes `seconds` more of the mix (at most 20 s of real time),
// telling the players of the music's end meanwhile, as the event loop does. The Audio opens the
// device and loads the files on a thread of its own: the commands given so far are carried out
// first.
inline void letPlay(Players& p, double seconds) {
    p.audio.settle();
    const fs::path file = std::getenv("SDL_DISKAUDIOFILE");
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    const auto target =
        fs::file_size(file) + static_cast<std::uintmax_t>(seconds * rate) * channels * 2;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (fs::file_size(file) < target) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the disk driver stopped";
        p.audio.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// Waits until the music player has been told that its file has played to its end.
inline void playToEnd(Players& p) {
    p.audio.settle();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (p.music.mode() == forms::MediaPlayer::Mode::Playing) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the music never ended";
        p.audio.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace audiotest
