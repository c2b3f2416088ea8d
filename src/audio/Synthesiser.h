// FluidSynth playing one Standard MIDI File into frames of 16-bit stereo, and the choice of the
// General MIDI sound font it plays with.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/SoundLibrary.h"

namespace audio {

// The synthesiser's frames are interleaved stereo, as the mixer's.
inline constexpr int kChannels = 2;

// Where a General MIDI sound font is looked for, in the order tried: the font the system chose
// (Debian's default-GM alternative), then the small one that the set-up installs (a few megabytes
// to load instead of some hundred and fifty) before the large ones.
std::vector<std::string> standardSoundFonts();

// The sound font that a synthesiser would be made with: the first of `fonts` that looks like one.
std::optional<std::string> firstSoundFont(const std::vector<std::string>& fonts);

// FluidSynth's synthesiser and MIDI player at `rate` frames a second, stereo.
class Synthesiser {
public:
    // With the first of `fonts` that loads; null when none does.
    static std::unique_ptr<Synthesiser> create(const sound::Synth& fs, int rate,
                                               const std::vector<std::string>& fonts);
    ~Synthesiser();
    Synthesiser(const Synthesiser&) = delete;
    Synthesiser& operator=(const Synthesiser&) = delete;

    // Starts `midi` (kept by the caller while it plays) from its beginning.
    void start(const std::string& midi);
    // Writes `frames` frames of interleaved 16-bit stereo; false once the piece has ended (its
    // last event played and its notes faded or cut after a few seconds): these frames were its
    // last.
    bool write(int frames, void* out);

private:
    Synthesiser(const sound::Synth& fs, fluid_settings_t* settings, int rate);
    const sound::Synth& fs_;
    fluid_settings_t* settings_;
    fluid_synth_t* synth_;
    fluid_player_t* player_ = nullptr;
    int rate_;
    int tail_ = 0;  // frames written since the piece's last event
};

}  // namespace audio
