// The sound files' bytes, read without a library: a RIFF WAVE file and a Standard MIDI File,
// walked chunk by chunk by one reader of their numbers (little-endian in RIFF, big-endian in
// MIDI). Nothing here reads outside the bytes it is given, whatever they hold.
#pragma once

#include <optional>
#include <string_view>

namespace audio {

// A RIFF WAVE file with its format chunk whole and the start of its samples.
bool wholeWave(std::string_view bytes);

// A Standard MIDI File whose chunks are all there, with at least the tracks its header counts:
// the synthesiser takes any file that starts with "MThd" and finds out only when it plays that
// there is nothing to play.
bool wholeMidi(std::string_view bytes);

// The length of a Standard MIDI File in seconds, by its tempo changes; nothing when it cannot be
// read that far.
std::optional<double> midiSeconds(std::string_view midi);

}  // namespace audio
