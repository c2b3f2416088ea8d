// The sound alone, without the window: the game's start sound and music through the real Audio
// (SDL's dummy device unless SDL_AUDIODRIVER says otherwise), opened and started as the game
// does while it creates its windows. Prints
//   start_ms   what opening both players and starting them cost the game's thread
//   ready_ms   until both files are loaded and the music sounds (on the Audio's own thread)
// then a line as bench::report does over 10 s of the music, after 1 s: the CPU of the whole
// process (the main thread only polls every 50 ms, as a quiet event loop would).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "ProcStat.h"
#include "app/Session.h"
#include "audio/Player.h"
#include "forms/Application.h"
#include "forms/Form.h"
#include "headless/HeadlessPlatform.h"
#include "state/TextFile.h"

namespace {

// The headless platform with real sound: every media command goes to the Audio.
class SoundPlatform : public headless::HeadlessPlatform {
public:
    SoundPlatform(audio::Player& audio, std::ostream& out)
        : HeadlessPlatform({}, out), audio_(audio) {}
    std::string media(forms::MediaPlayer& player, forms::MediaOp op) override {
        return audio_.command(player, op, state::findDataFile(player.fileName()));
    }

private:
    audio::Player& audio_;
};

double msSince(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from)
        .count();
}

void pollFor(audio::Player& audio, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        audio.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

}  // namespace

int main(int, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    audio::Player audio;
    std::ostringstream transcript;
    SoundPlatform platform(audio, transcript);
    forms::Application app(platform);
    app::initProgram(app, argv[0]);  // the game's files are found beside the program
    forms::Form form(app, "form");
    forms::MediaPlayer sound(&form, "sound", forms::MediaPlayer::Channel::Sound);
    forms::MediaPlayer music(&form, "music", forms::MediaPlayer::Channel::Music);
    sound.setFileName("intro.wav");
    music.setFileName("Utekay.mid");

    const auto start = std::chrono::steady_clock::now();
    try {
        sound.open();
        sound.play();
        music.open();
        music.play();
    } catch (const forms::Failure& f) {
        std::fprintf(stderr, "%s: %s\n", argv[0], f.what());
        return 1;
    }
    const double startMs = msSince(start);
    audio.settle();
    std::printf("start_ms=%.2f ready_ms=%.1f\n", startMs, msSince(start));

    pollFor(audio, 1.0);
    const bench::Sample from = bench::Sample::now(0);
    pollFor(audio, 10.0);
    bench::report(from, bench::Sample::now(0));
    return music.mode() == forms::MediaPlayer::Mode::Playing ? 0 : 1;
}
