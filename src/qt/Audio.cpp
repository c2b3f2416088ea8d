#include "qt/Audio.h"

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "qt/SoundLibrary.h"
#include "qt/Synthesis.h"

namespace qtui {

namespace {

// Half the usual rate: the start sound was recorded at it, and the synthesiser does half the
// work. A buffer of 186 ms wakes the audio thread five times a second.
constexpr int kRate = 22050;
constexpr int kChannels = 2;
constexpr int kChunkFrames = 4096;
// The longest piece that is rendered ahead (some 50 MB of cache); a longer one plays live.
constexpr double kMaxRenderedSeconds = 600;

const char* const kNoDevice = "Не могу открыть звуковое устройство";
const char* const kNoSoundFont = "Не найден звуковой шрифт для MIDI";
const char* const kNoSynthesiser = "Не найден синтезатор MIDI";
const char* const kNotOpen = "Файл не открыт";
const char* const kCannotPlay = "Не могу играть файл";

std::string cannotOpen(const std::string& path) {
    return "Не могу открыть файл " + std::filesystem::path(path).filename().string();
}

bool isMidi(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".mid" || ext == ".midi";
}

// The first `limit` bytes of the file (all of it by default); nothing when it cannot be read.
std::optional<std::string> readFile(const std::string& path,
                                    std::size_t limit = std::string::npos) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    if (ec || !in) return std::nullopt;
    std::string bytes(std::min<std::uintmax_t>(limit, size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// The unsigned number of `size` bytes at `at`, the first byte the highest or the lowest.
std::size_t number(const std::string& bytes, std::size_t at, int size, bool bigEndian) {
    std::size_t n = 0;
    for (int i = 0; i < size; ++i) {
        const int byte = bigEndian ? i : size - 1 - i;
        n = n << 8 | static_cast<unsigned char>(bytes[at + byte]);
    }
    return n;
}

// A Standard MIDI File whose chunks are all there: the synthesiser takes any file that starts
// with "MThd" and finds out only when it plays that there is nothing to play.
bool wholeMidi(const std::string& bytes) {
    auto be = [&](std::size_t at, int size) { return number(bytes, at, size, true); };
    if (bytes.size() < 14 || bytes.compare(0, 4, "MThd") != 0) return false;
    const std::size_t tracks = be(10, 2);
    std::size_t found = 0;
    for (std::size_t at = 8 + be(4, 4); at + 8 <= bytes.size(); at += 8 + be(at + 4, 4)) {
        if (at + 8 + be(at + 4, 4) > bytes.size()) return false;
        found += bytes.compare(at, 4, "MTrk") == 0;
    }
    return tracks > 0 && found >= tracks;
}

// A RIFF WAVE file with its format chunk whole and the start of its samples.
bool wholeWave(const std::string& bytes) {
    auto le = [&](std::size_t at) { return number(bytes, at, 4, false); };
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        return false;
    }
    bool format = false;
    for (std::size_t at = 12; at + 8 <= bytes.size(); at += 8 + (le(at + 4) + 1) / 2 * 2) {
        if (bytes.compare(at, 4, "data") == 0) return format;
        format |= bytes.compare(at, 4, "fmt ") == 0 && at + 8 + le(at + 4) <= bytes.size();
    }
    return false;
}

}  // namespace

std::vector<std::string> standardSoundFonts() {
    return {
        "/usr/share/sounds/sf2/default-GM.sf2",    "/usr/share/sounds/sf3/default-GM.sf3",
        "/usr/share/sounds/sf2/TimGM6mb.sf2",      "/usr/share/soundfonts/TimGM6mb.sf2",
        "/usr/share/sounds/sf2/FluidR3_GM.sf2",    "/usr/share/soundfonts/default.sf2",
        "/usr/share/soundfonts/FluidR3_GM.sf2",    "/usr/share/soundfonts/FluidR3_GM.sf3",
        "/usr/local/share/soundfonts/default.sf2",
    };
}

// Carries out the Audio's jobs one at a time in the order given: on a thread of its own while
// some wait, so that a slow one never holds up the game; at once on the caller's thread when
// none waits. A job's failure text, when it ran on the thread, is kept for its player.
class Audio::Jobs {
public:
    using Job = std::function<std::string()>;

    ~Jobs() {
        {
            std::lock_guard lock(lock_);
            quit_ = true;
        }
        wake_.notify_one();
        if (thread_.joinable()) thread_.join();
    }

    // After the jobs given before it, on the thread.
    void queue(const forms::MediaPlayer* player, Job job) {
        std::lock_guard lock(lock_);
        if (!thread_.joinable()) thread_ = std::thread([this] { work(); });
        queue_.push_back({player, std::move(job)});
        ++pending_;
        wake_.notify_one();
    }

    // At once, with its failure text, when no job waits; else queued, and the empty text. A
    // player whose job failed on the thread is given that failure instead.
    std::string run(const forms::MediaPlayer* player, Job job) {
        {
            std::lock_guard lock(lock_);
            auto failed = failures_.find(player);
            if (failed != failures_.end()) return failed->second;
            if (pending_ > 0) {
                queue_.push_back({player, std::move(job)});
                ++pending_;
                return {};
            }
        }
        return runNow(job);
    }

    void forget(const forms::MediaPlayer* player) {
        std::lock_guard lock(lock_);
        failures_.erase(player);
    }

    void settle() {
        std::unique_lock lock(lock_);
        idle_.wait(lock, [this] { return pending_ == 0; });
    }

private:
    struct Entry {
        const forms::MediaPlayer* player = nullptr;
        Job job;
    };

    void work() {
        for (;;) {
            Entry next;
            {
                std::unique_lock lock(lock_);
                wake_.wait(lock, [this] { return quit_ || !queue_.empty(); });
                if (queue_.empty()) return;
                next = std::move(queue_.front());
                queue_.pop_front();
            }
            keep(next.player, runNow(next.job));
            std::lock_guard lock(lock_);
            if (--pending_ == 0) idle_.notify_all();
        }
    }

    std::string runNow(const Job& job) {
        std::lock_guard running(running_);
        return job();
    }

    void keep(const forms::MediaPlayer* player, const std::string& failure) {
        std::lock_guard lock(lock_);
        if (!failure.empty()) failures_.try_emplace(player, failure);
    }

    std::mutex lock_;     // the queue, the count and the failures
    std::mutex running_;  // held while a job runs: one thread at a time calls SDL_mixer
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Entry> queue_;
    int pending_ = 0;  // queued, or running on the thread
    bool quit_ = false;
    std::map<const forms::MediaPlayer*, std::string> failures_;
    std::thread thread_;  // the sound's own thread: opens the sound stack and loads the files
};

// The music: one MIDI piece, streamed from its rendering (Synthesis.h) or, when it cannot be
// rendered, synthesised live, by the mixer's music hook on the audio thread. The place is counted
// in frames played, so a piece that is not played keeps its place.
class Audio::Music {
public:
    explicit Music(std::atomic<bool>& ended) : ended_(ended) {}

    // The piece to play, a whole Standard MIDI File, from `recording` or else live with `live`;
    // the next play() starts it.
    void load(std::string midi, std::unique_ptr<Recording> recording,
              std::unique_ptr<Synthesiser> live) {
        std::lock_guard lock(lock_);
        midi_ = std::move(midi);
        recording_ = std::move(recording);
        live_ = std::move(live);
        sounding_ = false;
        over_ = true;
        ended_.store(false);
    }

    // From its place; from the beginning once it has ended.
    void play() {
        std::lock_guard lock(lock_);
        if (over_) restart();
        sounding_ = true;
    }

    // Pause and Stop alike: silent, keeping the place.
    void hold() {
        std::lock_guard lock(lock_);
        sounding_ = false;
    }

    // Goes on from its place; false when it has ended and there is nothing to go on with.
    bool resume() {
        std::lock_guard lock(lock_);
        sounding_ = !over_;
        return sounding_;
    }

    static void SDLCALL render(void* music, Uint8* stream, int bytes) {
        static_cast<Music*>(music)->render(stream, bytes);
    }

private:
    void restart() {
        if (live_) live_->start(midi_);
        played_ = 0;
        over_ = false;
        ended_.store(false);
    }

    // The mixer has filled `stream` with silence; a piece that sounds is written over it.
    void render(Uint8* stream, int bytes) {
        std::lock_guard lock(lock_);
        if (!sounding_) return;
        const auto frames = static_cast<std::size_t>(bytes) / (kChannels * sizeof(Sint16));
        bool more = true;
        if (recording_) {
            const std::size_t read = recording_->read(played_, frames, stream);
            played_ += read;
            more = read == frames && !recording_->endsAt(played_);
        } else {
            more = live_->write(static_cast<int>(frames), stream);
        }
        if (more) return;
        sounding_ = false;
        over_ = true;
        ended_.store(true);
    }

    std::mutex lock_;  // the audio thread's rendering against the commands
    std::atomic<bool>& ended_;
    std::string midi_;
    std::unique_ptr<Recording> recording_;
    std::unique_ptr<Synthesiser> live_;
    std::size_t played_ = 0;  // frames of the recording played
    bool sounding_ = false;
    bool over_ = true;  // started and played to its end, or not started: play() starts anew
};

// The open device with what it holds. A sound player's mixer channel is its index in `sounds`.
struct Audio::Mixer {
    struct Sound {
        const forms::MediaPlayer* player;
        Mix_Chunk* chunk;
    };
    const sound::Sdl& sdl;
    int rate = kRate;
    std::vector<Sound> sounds;
    std::unique_ptr<Music> music;

    // Null when the device cannot be opened.
    static std::unique_ptr<Mixer> open(const sound::Sdl& sdl) {
        if (sdl.Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kChannels, kChunkFrames, nullptr,
                                    SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
            return nullptr;
        }
        auto mixer = std::make_unique<Mixer>(sdl);
        sdl.Mix_QuerySpec(&mixer->rate, nullptr, nullptr);
        return mixer;
    }

    explicit Mixer(const sound::Sdl& api) : sdl(api) {}
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer() {
        sdl.Mix_HookMusic(nullptr, nullptr);
        sdl.Mix_HaltChannel(-1);
        for (const Sound& s : sounds) sdl.Mix_FreeChunk(s.chunk);
        sdl.Mix_CloseAudio();
    }

    int channelOf(const forms::MediaPlayer& player) const {
        auto it = std::find_if(sounds.begin(), sounds.end(),
                               [&](const Sound& s) { return s.player == &player; });
        return it == sounds.end() ? -1 : static_cast<int>(it - sounds.begin());
    }

    void setSound(const forms::MediaPlayer& player, Mix_Chunk* chunk) {
        int channel = channelOf(player);
        if (channel < 0) {
            sounds.push_back({&player, chunk});
            sdl.Mix_AllocateChannels(static_cast<int>(sounds.size()));
            return;
        }
        sdl.Mix_HaltChannel(channel);
        sdl.Mix_FreeChunk(sounds[channel].chunk);
        sounds[channel].chunk = chunk;
    }

    void setMusic(std::unique_ptr<Music> next) {
        music = std::move(next);
        sdl.Mix_HookMusic(Music::render, music.get());
    }
};

Audio::Audio(std::vector<std::string> soundFonts)
    : soundFonts_(std::move(soundFonts)), jobs_(std::make_unique<Jobs>()) {}

Audio::~Audio() {
    if (device_.valid()) {
        jobs_->queue(nullptr, [this] {
            mixer_.reset();
            if (driverStarted_) sdl_->SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return std::string();
        });
    }
    jobs_.reset();
}

void Audio::start() {
    if (device_.valid()) return;
    auto opened = std::make_shared<std::promise<std::string>>();
    device_ = opened->get_future().share();
    jobs_->queue(nullptr, [this, opened] {
        opened->set_value(startDevice());
        return std::string();
    });
}

std::string Audio::command(forms::MediaPlayer& player, forms::MediaOp op, const std::string& path) {
    if (op == forms::MediaOp::Open) return open(player, path);
    if (opened_.count(&player) == 0) return notOpen();
    if (player.channel() == forms::MediaPlayer::Channel::Music) {
        return jobs_->run(&player, [this, op] { return musicCommand(op); });
    }
    return jobs_->run(&player, [this, &player, op] { return soundCommand(player, op); });
}

void Audio::poll() {
    if (musicEnded_.exchange(false) && musicPlayer_) musicPlayer_->finished();
}

void Audio::settle() { jobs_->settle(); }

std::string Audio::open(forms::MediaPlayer& player, const std::string& path) {
    opened_.erase(&player);
    jobs_->forget(&player);
    std::string failure = openDevice();
    if (!failure.empty()) return failure;
    std::optional<std::string> bytes = readFile(path);
    if (!bytes) return cannotOpen(path);
    if (player.channel() == forms::MediaPlayer::Channel::Sound) {
        if (!wholeWave(*bytes)) return cannotOpen(path);
        jobs_->queue(&player, [this, &player, path, bytes = std::move(*bytes)] {
            return loadSound(player, path, bytes);
        });
    } else {
        failure = checkMusic(path, *bytes);
        if (!failure.empty()) return failure;
        musicPlayer_ = &player;
        jobs_->queue(&player, [this, piece = std::filesystem::path(path).stem().string(),
                               bytes = std::move(*bytes)]() mutable {
            std::string failure = loadMusic(piece, std::move(bytes));
            if (!failure.empty()) musicEnded_.store(true);  // poll() stops a playing player
            return failure;
        });
    }
    opened_.insert(&player);
    return {};
}

// Waits for the device, so that a machine without sound is told by the command that the game
// gave. Started early, the device is open by then.
std::string Audio::openDevice() {
    start();
    return device_.get();
}

// On the sound's thread: the sound stack is opened there, and SDL's sound driver started.
std::string Audio::startDevice() {
    sdl_ = sound::sdl();
    if (!sdl_) return kNoDevice;
    // Left to SDL, SIGINT and SIGTERM would become quit events that the game never reads.
    sdl_->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl_->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return kNoDevice;
    driverStarted_ = true;
    mixer_ = Mixer::open(*sdl_);
    return mixer_ ? std::string() : kNoDevice;
}

std::string Audio::notOpen() const {
    const std::string& failure = device_.valid() ? device_.get() : std::string();
    return failure.empty() ? kNotOpen : failure;
}

std::string Audio::checkMusic(const std::string& path, const std::string& bytes) const {
    if (!isMidi(path) || !wholeMidi(bytes)) return cannotOpen(path);
    if (!firstSoundFont(soundFonts_)) return kNoSoundFont;
    return {};
}

std::string Audio::loadSound(forms::MediaPlayer& player, const std::string& path,
                             const std::string& bytes) {
    const sound::Sdl& sdl = *sdl_;
    Mix_Chunk* chunk =
        sdl.Mix_LoadWAV_RW(sdl.SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!chunk) return cannotOpen(path);
    mixer_->setSound(player, chunk);
    return {};
}

// From the cache when the piece has been rendered before (no synthesiser is made); else with a
// synthesiser, rendered ahead of the playing on a thread of its own, or live when it cannot be.
std::string Audio::loadMusic(const std::string& piece, std::string bytes) {
    const std::optional<std::string> font = firstSoundFont(soundFonts_);
    if (!font) return kNoSoundFont;
    const std::optional<std::string> cache = cacheFileFor(piece, bytes, *font, mixer_->rate);
    std::unique_ptr<Recording> recording = cache ? Recording::open(*cache) : nullptr;
    std::unique_ptr<Synthesiser> synth;
    if (!recording) {
        const sound::Synth* fs = sound::synth();
        if (!fs) return kNoSynthesiser;
        synth = Synthesiser::create(*fs, mixer_->rate, soundFonts_);
        if (!synth) return kNoSoundFont;
        const std::optional<double> seconds = midiSeconds(bytes);
        if (cache && seconds && *seconds <= kMaxRenderedSeconds) {
            recording = Recording::render(synth, bytes, *cache, kChunkFrames);
        }
    }
    if (!mixer_->music) mixer_->setMusic(std::make_unique<Music>(musicEnded_));
    mixer_->music->load(std::move(bytes), std::move(recording), std::move(synth));
    return {};
}

std::string Audio::soundCommand(forms::MediaPlayer& player, forms::MediaOp op) {
    int channel = mixer_->channelOf(player);
    if (channel < 0) return kNotOpen;
    const sound::Sdl& sdl = *sdl_;
    switch (op) {
        case forms::MediaOp::Play:
            if (sdl.Mix_PlayChannelTimed(channel, mixer_->sounds[channel].chunk, 0, -1) < 0) {
                return kCannotPlay;
            }
            break;
        case forms::MediaOp::Pause:
            sdl.Mix_Pause(channel);
            break;
        case forms::MediaOp::Resume:
            sdl.Mix_Resume(channel);
            break;
        case forms::MediaOp::Stop:
            sdl.Mix_HaltChannel(channel);
            break;
        case forms::MediaOp::Open:
            break;
    }
    return {};
}

std::string Audio::musicCommand(forms::MediaOp op) {
    if (!mixer_->music) return kNotOpen;
    Music& music = *mixer_->music;
    switch (op) {
        case forms::MediaOp::Play:
            music.play();
            break;
        case forms::MediaOp::Resume:
            if (!music.resume()) musicEnded_.store(true);  // nothing to resume: poll() says so
            break;
        case forms::MediaOp::Pause:
        case forms::MediaOp::Stop:  // keeps the place, so that Play goes on from there
            music.hold();
            break;
        case forms::MediaOp::Open:
            break;
    }
    return {};
}

}  // namespace qtui
