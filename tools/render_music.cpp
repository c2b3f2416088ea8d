// Renders the game's music for the web page, once, at build time: the Standard MIDI File played
// by the desktop's own synthesis (FluidSynth with the same sound font, settings and ending), its
// frames written as a 16-bit stereo WAV file, which the build then compresses for the page.
// Runs on the build machine, not in the page.
//   render_music MIDI OUT.wav SOUNDFONT...
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "audio/Synthesiser.h"

namespace {

constexpr int kRate = 44100;
constexpr int kChunk = 4096;

void put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void writeWav(const std::string& path, const std::vector<std::int16_t>& samples) {
    std::ofstream out(path, std::ios::binary);
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    out << "RIFF";
    put(out, 36 + bytes, 4);
    out << "WAVEfmt ";
    put(out, 16, 4);
    put(out, 1, 2);  // PCM
    put(out, 2, 2);  // stereo
    put(out, kRate, 4);
    put(out, kRate * 4, 4);
    put(out, 4, 2);
    put(out, 16, 2);
    out << "data";
    put(out, bytes, 4);
    out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: render_music MIDI OUT.wav SOUNDFONT...\n";
        return 2;
    }
    const audio::sound::Synth* fs = audio::sound::synth();
    if (!fs) {
        std::cerr << "render_music: FluidSynth cannot be opened\n";
        return 1;
    }
    auto synth =
        audio::Synthesiser::create(*fs, kRate, std::vector<std::string>(argv + 3, argv + argc));
    if (!synth) {
        std::cerr << "render_music: no sound font loads\n";
        return 1;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string midi{std::istreambuf_iterator<char>(in), {}};
    synth->start(midi);
    std::vector<std::int16_t> samples;
    std::vector<std::int16_t> chunk(kChunk * 2);
    for (bool more = true; more;) {
        more = synth->write(kChunk, chunk.data());
        samples.insert(samples.end(), chunk.begin(), chunk.end());
    }
    writeWav(argv[2], samples);
    return 0;
}
