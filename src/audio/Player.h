// The game's sound player: SDL2_mixer mixes, FluidSynth plays the MIDI music.
//
// The Sound channel plays a wave file once from its start at each Play. The Music channel holds
// one MIDI piece: Play goes on from where it stopped, and from the beginning once it has run to
// its end; Stop keeps the place.
//
// Nothing slow happens on the game's thread. The game opens its players and starts the start
// sound and the music while its windows are being created, before the first one shows. The
// sound stack (SDL, SDL_mixer, FluidSynth: SoundLibrary.h) is opened and the device started on a
// thread of the player's own, from start() on (the first Open waits for the device's answer);
// loading the files into the mixer and the sound font (megabytes) into the synthesiser are done
// on that thread too, in the order given. Commands given meanwhile wait
// their turn on that thread; once it has nothing left to do, a command runs at once on the
// caller's thread. One mutex is held for every job, so that SDL_mixer is called by one thread at
// a time. The music is synthesised at 22050 frames a second, without reverb or chorus, from the
// system's General MIDI sound font (standardSoundFonts()), reading only the instruments the piece
// plays.
//
// What Open checks at once, so that the game hears of it from the command it gave (the start
// sound's error box, "Немогу играть музыку"):
// - the device opens (no sound card, no sound server, no sound libraries: it does not);
// - the file is there, can be read, and is whole (a RIFF WAVE file, or a Standard MIDI File with
//   all its tracks: music is MIDI only);
// - for music, a file that looks like a sound font is among those listed.
// What fails later, on the thread (the mixer refuses the wave, none of the listed sound fonts
// loads, FluidSynth is missing), is kept for the player: its next command returns that text, and a
// music player that was playing is told that its music has ended.
#pragma once

#include <atomic>
#include <future>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "audio/Jobs.h"
#include "audio/Mixer.h"
#include "audio/SoundLibrary.h"
#include "audio/Synthesiser.h"
#include "forms/Controls.h"
#include "forms/Platform.h"

namespace audio {

class Player {
public:
    explicit Player(std::vector<std::string> soundFonts = standardSoundFonts());
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Starts opening the device on the player's thread, if not yet started; returns at once.
    void start();
    // One command of a media player on the file at `path`; the empty text on success, or the
    // failure's text.
    std::string command(forms::MediaPlayer& player, forms::MediaOp op, const std::string& path);
    // Called regularly from the event loop, on the game's thread: tells a music player whose
    // file has played to its end (MediaPlayer::finished).
    void poll();
    // Waits until every command given so far has been carried out.
    void settle();

private:
    std::string open(forms::MediaPlayer& player, const std::string& path);
    std::string openDevice();
    std::string startDevice();
    // Why a player that is not open cannot play.
    std::string notOpen() const;
    std::string checkMusic(const std::string& path, const std::string& bytes) const;
    std::string loadSound(forms::MediaPlayer& player, const std::string& path,
                          const std::string& bytes);
    std::string loadMusic(const std::string& piece, std::string bytes);
    std::string soundCommand(forms::MediaPlayer& player, forms::MediaOp op);
    std::string musicCommand(forms::MediaOp op);

    std::vector<std::string> soundFonts_;
    // Why the device could not be opened (empty: it is open), once start() has been called.
    std::shared_future<std::string> device_;
    const sound::Sdl* sdl_ = nullptr;  // set on the thread before device_ is
    bool driverStarted_ = false;       // SDL's sound driver, to be stopped at the end
    std::set<const forms::MediaPlayer*> opened_;
    forms::MediaPlayer* musicPlayer_ = nullptr;
    // Set when the music has played to its end (on the audio thread) or cannot play after all
    // (on the player's thread); taken by poll().
    std::atomic<bool> musicEnded_{false};
    std::unique_ptr<Mixer> mixer_;  // null unless the device is open; touched by jobs only
    std::unique_ptr<Jobs> jobs_;
};

}  // namespace audio
