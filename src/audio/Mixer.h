// The open sound device and what it holds: SDL_mixer's channels, one for each sound player's
// wave, and the music, one MIDI piece streamed by the mixer's music hook on the audio thread from
// its rendering in the cache (MusicCache.h) or, when it cannot be rendered, synthesised live. The
// music's place is counted in frames played, so a piece that is not played keeps its place.
// The audio thread may wait for the rendering to come as far as it plays, but never holding the
// music's lock: a command of the game goes through meanwhile.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "audio/MusicCache.h"
#include "audio/SoundLibrary.h"
#include "audio/Synthesiser.h"
#include "forms/Controls.h"

namespace audio {

// Half the usual rate: the start sound was recorded at it, and the synthesiser does half the
// work. A buffer of 186 ms wakes the audio thread five times a second.
inline constexpr int kRate = 22050;
inline constexpr int kChunkFrames = 4096;

class Music {
public:
    // `ended` is set on the audio thread when the piece has played to its end.
    explicit Music(std::atomic<bool>& ended) : ended_(ended) {}

    // The piece to play, a whole Standard MIDI File, from `recording` or else live with `live`;
    // the next play() starts it.
    void load(std::string midi, std::unique_ptr<Recording> recording,
              std::unique_ptr<Synthesiser> live);
    // From its place; from the beginning once it has ended.
    void play();
    // Pause and Stop alike: silent, keeping the place.
    void hold();
    // Goes on from its place; false when it has ended and there is nothing to go on with.
    bool resume();

    // The mixer's music hook.
    static void SDLCALL render(void* music, Uint8* stream, int bytes);

private:
    void restart();
    void render(Uint8* stream, int bytes);
    // Played to its end: the next play() starts anew.
    void end();

    std::mutex lock_;  // the audio thread's rendering against the commands
    std::atomic<bool>& ended_;
    std::string midi_;
    // Shared with a rendering callback that reads it without the lock.
    std::shared_ptr<Recording> recording_;
    std::unique_ptr<Synthesiser> live_;
    std::size_t played_ = 0;  // frames of the recording played
    bool sounding_ = false;
    bool over_ = true;  // started and played to its end, or not started: play() starts anew
};

// A sound player's mixer channel is its index in `sounds`.
struct Mixer {
    struct Sound {
        const forms::MediaPlayer* player;
        Mix_Chunk* chunk;
    };
    const sound::Sdl& sdl;
    int rate = kRate;
    std::vector<Sound> sounds;
    std::unique_ptr<Music> music;

    // Null when the device cannot be opened.
    static std::unique_ptr<Mixer> open(const sound::Sdl& sdl);

    explicit Mixer(const sound::Sdl& api) : sdl(api) {}
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    // -1 for a player that has no wave loaded.
    int channelOf(const forms::MediaPlayer& player) const;
    // The player's wave, in place of the one it had.
    void setSound(const forms::MediaPlayer& player, Mix_Chunk* chunk);
    // The music the hook plays, in place of the one it played: the old one is unhooked before it
    // is freed.
    void setMusic(std::unique_ptr<Music> next);
};

}  // namespace audio
