#include "audio/Player.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>

#include "audio/MediaBytes.h"
#include "audio/Mixer.h"
#include "audio/SoundLibrary.h"

namespace audio {

namespace {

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

}  // namespace

Player::Player(std::vector<std::string> soundFonts)
    : soundFonts_(std::move(soundFonts)), jobs_(std::make_unique<Jobs>()) {}

Player::~Player() {
    if (device_.valid()) {
        jobs_->queue(nullptr, [this] {
            mixer_.reset();
            if (driverStarted_) sdl_->SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return std::string();
        });
    }
    jobs_.reset();
}

void Player::start() {
    if (device_.valid()) return;
    auto opened = std::make_shared<std::promise<std::string>>();
    device_ = opened->get_future().share();
    jobs_->queue(nullptr, [this, opened] {
        opened->set_value(startDevice());
        return std::string();
    });
}

std::string Player::command(forms::MediaPlayer& player, forms::MediaOp op,
                            const std::string& path) {
    if (op == forms::MediaOp::Open) return open(player, path);
    if (opened_.count(&player) == 0) return notOpen();
    if (player.channel() == forms::MediaPlayer::Channel::Music) {
        return jobs_->run(&player, [this, op] { return musicCommand(op); });
    }
    return jobs_->run(&player, [this, &player, op] { return soundCommand(player, op); });
}

void Player::poll() {
    if (musicEnded_.exchange(false) && musicPlayer_) musicPlayer_->finished();
}

void Player::settle() { jobs_->settle(); }

std::string Player::open(forms::MediaPlayer& player, const std::string& path) {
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
std::string Player::openDevice() {
    start();
    return device_.get();
}

// On the sound's thread: the sound stack is opened there, and SDL's sound driver started.
std::string Player::startDevice() {
    sdl_ = sound::sdl();
    if (!sdl_) return kNoDevice;
    // Left to SDL, SIGINT and SIGTERM would become quit events that the game never reads.
    sdl_->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl_->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return kNoDevice;
    driverStarted_ = true;
    mixer_ = Mixer::open(*sdl_);
    return mixer_ ? std::string() : kNoDevice;
}

std::string Player::notOpen() const {
    const std::string& failure = device_.valid() ? device_.get() : std::string();
    return failure.empty() ? kNotOpen : failure;
}

std::string Player::checkMusic(const std::string& path, const std::string& bytes) const {
    if (!isMidi(path) || !wholeMidi(bytes)) return cannotOpen(path);
    if (!firstSoundFont(soundFonts_)) return kNoSoundFont;
    return {};
}

std::string Player::loadSound(forms::MediaPlayer& player, const std::string& path,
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
std::string Player::loadMusic(const std::string& piece, std::string bytes) {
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

std::string Player::soundCommand(forms::MediaPlayer& player, forms::MediaOp op) {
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

std::string Player::musicCommand(forms::MediaOp op) {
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

}  // namespace audio
