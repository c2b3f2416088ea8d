// The music's cache: a piece rendered once into a file that the music is then streamed from, so
// that the synthesiser and its sound font are freed as soon as the piece is rendered and nothing is
// synthesised while it plays.
//
// The cache file holds the piece as 16-bit stereo frames at the mixer's rate, under
// $XDG_CACHE_HOME/zubrix (~/.cache/zubrix when unset), named `music-PIECE-HASH.pcm` after the
// MIDI file's name and a hash of its bytes, the sound font (path, size, time of change) and the
// synthesiser's settings. It is written as a new file `NAME.PID.XXXXXX.part` (made only where no
// file or link has that name) and renamed when whole (parts left by a game that ended first are
// removed by the next rendering); a start that finds it whole needs no synthesiser. The cache holds
// one rendering a piece: a new one replaces the older ones.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "audio/Synthesiser.h"

namespace audio {

// Where the rendering of `midi`, the piece named `piece`, with `font` at `rate` is kept; nothing
// when there is no cache folder to be had.
std::optional<std::string> cacheFileFor(const std::string& piece, const std::string& midi,
                                        const std::string& font, int rate);

// Once the rendering at `path` is whole: removes the piece's other renderings beside it, and the
// parts of them that games which have ended left behind.
void removeOlderRenderings(const std::string& path);

// One piece as frames in a cache file: read back as the mixer asks, from a finished file or while
// it is being rendered on a thread of its own, ahead of any reader, which waits for it (two seconds
// at the most).
class Recording {
public:
    // The finished rendering at `path`; null when there is none.
    static std::unique_ptr<Recording> open(const std::string& path);
    // Renders `midi` with `synth` into `path` (through `path`.part) on a thread of its own, which
    // takes the synthesiser and frees it when the piece has ended; null, leaving `synth` with the
    // caller, when the file cannot be made.
    static std::unique_ptr<Recording> render(std::unique_ptr<Synthesiser>& synth, std::string midi,
                                             const std::string& path, int chunkFrames);
    ~Recording();
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

    // Copies up to `count` frames from frame `at` on into `out`, once they are rendered; fewer at
    // the piece's end or when the rendering has not come that far in two seconds. Returns how
    // many.
    std::size_t read(std::size_t at, std::size_t count, void* out);
    // The piece is whole and ends at or before `frame`.
    bool endsAt(std::size_t frame);

private:
    Recording(int fd, std::size_t frames, bool finished);
    void renderAll(std::unique_ptr<Synthesiser> synth, const std::string& midi,
                   const std::string& path, const std::string& part, int chunkFrames);

    int fd_;
    std::mutex lock_;
    std::condition_variable grown_;
    std::size_t frames_;  // written so far
    bool finished_;
    bool quit_ = false;
    std::thread renderer_;
};

}  // namespace audio
