#include "audio/Mixer.h"

#include <algorithm>

namespace audio {

void Music::load(std::string midi, std::unique_ptr<Recording> recording,
                 std::unique_ptr<Synthesiser> live) {
    std::lock_guard lock(lock_);
    midi_ = std::move(midi);
    recording_ = std::shared_ptr<Recording>(std::move(recording));
    live_ = std::move(live);
    sounding_ = false;
    over_ = true;
    ended_.store(false);
}

void Music::play() {
    std::lock_guard lock(lock_);
    if (over_) restart();
    sounding_ = true;
}

void Music::hold() {
    std::lock_guard lock(lock_);
    sounding_ = false;
}

bool Music::resume() {
    std::lock_guard lock(lock_);
    sounding_ = !over_;
    return sounding_;
}

void SDLCALL Music::render(void* music, Uint8* stream, int bytes) {
    static_cast<Music*>(music)->render(stream, bytes);
}

void Music::restart() {
    if (live_) live_->start(midi_);
    played_ = 0;
    over_ = false;
    ended_.store(false);
}

// The mixer has filled `stream` with silence; a piece that sounds is written over it. The
// recording is read without the lock (the read may wait for the rendering); what changed
// meanwhile (a stop, a new piece, a start from the beginning) wins over what was read.
void Music::render(Uint8* stream, int bytes) {
    const auto frames = static_cast<std::size_t>(bytes) / (kChannels * sizeof(Sint16));
    std::shared_ptr<Recording> recording;
    std::size_t at = 0;
    {
        std::lock_guard lock(lock_);
        if (!sounding_) return;
        if (!recording_) {
            if (!live_->write(static_cast<int>(frames), stream)) end();
            return;
        }
        recording = recording_;
        at = played_;
    }
    const std::size_t read = recording->read(at, frames, stream);
    std::lock_guard lock(lock_);
    if (recording != recording_ || played_ != at || !sounding_) return;
    played_ += read;
    if (recording->endsAt(played_)) end();
}

void Music::end() {
    sounding_ = false;
    over_ = true;
    ended_.store(true);
}

std::unique_ptr<Mixer> Mixer::open(const sound::Sdl& sdl) {
    if (sdl.Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kChannels, kChunkFrames, nullptr,
                                SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
        return nullptr;
    }
    auto mixer = std::make_unique<Mixer>(sdl);
    sdl.Mix_QuerySpec(&mixer->rate, nullptr, nullptr);
    return mixer;
}

Mixer::~Mixer() {
    sdl.Mix_HookMusic(nullptr, nullptr);
    sdl.Mix_HaltChannel(-1);
    for (const Sound& s : sounds) sdl.Mix_FreeChunk(s.chunk);
    sdl.Mix_CloseAudio();
}

int Mixer::channelOf(const forms::MediaPlayer& player) const {
    auto it = std::find_if(sounds.begin(), sounds.end(),
                           [&](const Sound& s) { return s.player == &player; });
    return it == sounds.end() ? -1 : static_cast<int>(it - sounds.begin());
}

void Mixer::setSound(const forms::MediaPlayer& player, Mix_Chunk* chunk) {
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

// The hook is changed under the mixer's audio lock: once it is unhooked the audio thread no
// longer reaches the old music.
void Mixer::setMusic(std::unique_ptr<Music> next) {
    sdl.Mix_HookMusic(nullptr, nullptr);
    music = std::move(next);
    if (music) sdl.Mix_HookMusic(Music::render, music.get());
}

}  // namespace audio
