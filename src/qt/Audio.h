// Sound and music of the real window, through SDL2_mixer.
#pragma once

#include <string>

#include "forms/Controls.h"
#include "forms/Platform.h"

namespace qtui {

class Audio {
public:
    Audio();
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // One command of a media player on the file at `path`; the empty text on success, or the
    // failure's text.
    std::string command(forms::MediaPlayer& player, forms::MediaOp op, const std::string& path);
    // Called regularly from the event loop: tells a music player whose file has played to its
    // end (MediaPlayer::finished).
    void poll();
};

}  // namespace qtui
