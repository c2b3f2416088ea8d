#include "qt/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace qtui {

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kChunkFrames = 2048;

const char* const kNoDevice = "Не могу открыть звуковое устройство";
const char* const kNoSoundFont = "Не найден звуковой шрифт для MIDI";
const char* const kNotOpen = "Файл не открыт";
const char* const kCannotPlay = "Не могу играть файл";

// Set by the mixer's finished hook on the audio thread, taken by poll() on the game's thread.
std::atomic<bool> musicEnded{false};

void onMusicFinished() { musicEnded.store(true); }

std::string cannotOpen(const std::string& path) {
    return "Не могу открыть файл " + std::filesystem::path(path).filename().string();
}

bool isMidi(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".mid" || ext == ".midi";
}

// A Standard MIDI File whose chunks are all there: the synthesiser takes any file that starts
// with "MThd" and finds out only when it plays that there is nothing to play.
bool wholeMidi(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto number = [&](std::size_t at, int size) {
        std::size_t n = 0;
        for (int i = 0; i < size; ++i) n = n << 8 | static_cast<unsigned char>(bytes[at + i]);
        return n;
    };
    if (bytes.size() < 14 || bytes.compare(0, 4, "MThd") != 0) return false;
    const std::size_t tracks = number(10, 2);
    std::size_t found = 0;
    for (std::size_t at = 8 + number(4, 4); at + 8 <= bytes.size(); at += 8 + number(at + 4, 4)) {
        if (at + 8 + number(at + 4, 4) > bytes.size()) return false;
        found += bytes.compare(at, 4, "MTrk") == 0;
    }
    return tracks > 0 && found >= tracks;
}

}  // namespace

std::vector<std::string> standardSoundFonts() {
    return {
        "/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
        "/usr/share/sounds/sf3/default-GM.sf3", "/usr/share/soundfonts/default.sf2",
        "/usr/share/soundfonts/FluidR3_GM.sf2", "/usr/share/soundfonts/FluidR3_GM.sf3",
        "/usr/share/sounds/sf2/TimGM6mb.sf2",   "/usr/local/share/soundfonts/default.sf2",
    };
}

// The open device with what it holds. A sound player's mixer channel is its index in `sounds`.
struct Audio::Mixer {
    struct Sound {
        forms::MediaPlayer* player;
        Mix_Chunk* chunk;
    };
    std::vector<Sound> sounds;
    Mix_Music* music = nullptr;
    bool musicGoing = false;  // started and not yet seen to end: Play goes on from its place

    // Null when the device cannot be opened.
    static std::unique_ptr<Mixer> open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
        Mix_Init(MIX_INIT_MID);
        if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, kChannels, kChunkFrames) != 0) {
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        musicEnded.store(false);
        Mix_HookMusicFinished(onMusicFinished);
        return std::make_unique<Mixer>();
    }

    ~Mixer() {
        Mix_HookMusicFinished(nullptr);
        Mix_HaltChannel(-1);
        setMusic(nullptr);
        for (const Sound& s : sounds) Mix_FreeChunk(s.chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    int channelOf(const forms::MediaPlayer& player) const {
        auto it = std::find_if(sounds.begin(), sounds.end(),
                               [&](const Sound& s) { return s.player == &player; });
        return it == sounds.end() ? -1 : static_cast<int>(it - sounds.begin());
    }

    void setSound(forms::MediaPlayer& player, Mix_Chunk* chunk) {
        int channel = channelOf(player);
        if (channel < 0) {
            sounds.push_back({&player, chunk});
            Mix_AllocateChannels(static_cast<int>(sounds.size()));
            return;
        }
        Mix_HaltChannel(channel);
        Mix_FreeChunk(sounds[channel].chunk);
        sounds[channel].chunk = chunk;
    }

    void setMusic(Mix_Music* next) {
        if (music) {
            Mix_HaltMusic();
            Mix_FreeMusic(music);
        }
        music = next;
        musicGoing = false;
        musicEnded.store(false);
    }
};

Audio::Audio(std::vector<std::string> soundFonts) : soundFonts_(std::move(soundFonts)) {}

Audio::~Audio() = default;

std::string Audio::command(forms::MediaPlayer& player, forms::MediaOp op, const std::string& path) {
    bool music = player.channel() == forms::MediaPlayer::Channel::Music;
    if (op != forms::MediaOp::Open) return music ? musicCommand(op) : soundCommand(player, op);
    std::string failure = openDevice();
    if (!failure.empty()) return failure;
    return music ? openMusic(player, path) : openSound(player, path);
}

void Audio::poll() {
    if (!mixer_ || !musicEnded.exchange(false)) return;
    mixer_->musicGoing = false;
    if (musicPlayer_) musicPlayer_->finished();
}

std::string Audio::openDevice() {
    if (mixer_ || !deviceFailure_.empty()) return deviceFailure_;
    mixer_ = Mixer::open();
    if (!mixer_) deviceFailure_ = kNoDevice;
    return deviceFailure_;
}

std::string Audio::notOpen() const { return deviceFailure_.empty() ? kNotOpen : deviceFailure_; }

std::string Audio::openSound(forms::MediaPlayer& player, const std::string& path) {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) return cannotOpen(path);
    mixer_->setSound(player, chunk);
    return {};
}

std::string Audio::openMusic(forms::MediaPlayer& player, const std::string& path) {
    if (isMidi(path)) {
        if (!wholeMidi(path)) return cannotOpen(path);
        auto font = std::find_if(soundFonts_.begin(), soundFonts_.end(), [](const std::string& f) {
            std::error_code ec;
            return std::filesystem::is_regular_file(f, ec);
        });
        if (font == soundFonts_.end()) return kNoSoundFont;
        Mix_SetSoundFonts(font->c_str());
    }
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (!music) return cannotOpen(path);
    mixer_->setMusic(music);
    musicPlayer_ = &player;
    return {};
}

std::string Audio::soundCommand(forms::MediaPlayer& player, forms::MediaOp op) {
    int channel = mixer_ ? mixer_->channelOf(player) : -1;
    if (channel < 0) return notOpen();
    switch (op) {
        case forms::MediaOp::Play:
            if (Mix_PlayChannel(channel, mixer_->sounds[channel].chunk, 0) < 0) return kCannotPlay;
            break;
        case forms::MediaOp::Pause:
            Mix_Pause(channel);
            break;
        case forms::MediaOp::Resume:
            Mix_Resume(channel);
            break;
        case forms::MediaOp::Stop:
            Mix_HaltChannel(channel);
            break;
        case forms::MediaOp::Open:
            break;
    }
    return {};
}

std::string Audio::musicCommand(forms::MediaOp op) {
    if (!mixer_ || !mixer_->music) return notOpen();
    Mixer& m = *mixer_;
    bool over = !m.musicGoing || musicEnded.load();
    switch (op) {
        case forms::MediaOp::Play:
            if (!over) {
                Mix_ResumeMusic();
                break;
            }
            musicEnded.store(false);
            if (Mix_PlayMusic(m.music, 1) != 0) return kCannotPlay;
            m.musicGoing = true;
            break;
        case forms::MediaOp::Resume:
            if (over) {
                musicEnded.store(true);  // nothing left to resume: poll() tells the player
            } else {
                Mix_ResumeMusic();
            }
            break;
        case forms::MediaOp::Pause:
        case forms::MediaOp::Stop:  // keeps the place, so that Play goes on from there
            Mix_PauseMusic();
            break;
        case forms::MediaOp::Open:
            break;
    }
    return {};
}

}  // namespace qtui
