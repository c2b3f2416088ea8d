// Sound and music of the real window, through SDL2_mixer.
//
// The Sound channel plays a wave file once from its start at each Play. The Music channel holds
// one piece (MIDI through FluidSynth and the General MIDI sound font): Play goes on from where it
// stopped, and from the beginning once it has run to its end; Stop keeps the place. The device is
// opened at the first Open; a device, a sound font or a file that cannot be had gives a short
// failure text, and the game goes on silently.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "forms/Controls.h"
#include "forms/Platform.h"

namespace qtui {

// Where a General MIDI sound font is looked for, first found first used.
std::vector<std::string> standardSoundFonts();

class Audio {
public:
    explicit Audio(std::vector<std::string> soundFonts = standardSoundFonts());
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // One command of a media player on the file at `path`; the empty text on success, or the
    // failure's text.
    std::string command(forms::MediaPlayer& player, forms::MediaOp op, const std::string& path);
    // Called regularly from the event loop: tells a music player whose file has played to its
    // end (MediaPlayer::finished).
    void poll();

private:
    struct Mixer;
    std::string openDevice();
    // Why a player that is not open cannot play.
    std::string notOpen() const;
    std::string openSound(forms::MediaPlayer& player, const std::string& path);
    std::string openMusic(forms::MediaPlayer& player, const std::string& path);
    std::string soundCommand(forms::MediaPlayer& player, forms::MediaOp op);
    std::string musicCommand(forms::MediaOp op);

    std::vector<std::string> soundFonts_;
    std::unique_ptr<Mixer> mixer_;  // null until the device has been opened
    std::string deviceFailure_;     // why the device could not be opened, once tried
    forms::MediaPlayer* musicPlayer_ = nullptr;
};

}  // namespace qtui
