#include "audio/MediaBytes.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace audio {

namespace {

enum class Endian { Little, Big };

// The unsigned number of `size` bytes at `at` (within the bytes: the caller has looked).
std::uint32_t number(std::string_view bytes, std::size_t at, int size, Endian endian) {
    std::uint32_t n = 0;
    for (int i = 0; i < size; ++i) {
        const int byte = endian == Endian::Big ? i : size - 1 - i;
        n = n << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(byte)]);
    }
    return n;
}

// One chunk: its four-letter name, where its body starts and how long the header says it is.
struct Chunk {
    std::string_view name;
    std::size_t body;
    std::size_t size;
    bool whole;  // the body is all within the bytes
};

// Calls `visit` for each chunk whose header is within the bytes, from `at` on, until it returns
// false; a RIFF chunk's body is padded to an even length.
template <class Visit>
void walkChunks(std::string_view bytes, std::size_t at, Endian endian, Visit visit) {
    while (at + 8 <= bytes.size()) {
        const std::size_t size = number(bytes, at + 4, 4, endian);
        const Chunk chunk{bytes.substr(at, 4), at + 8, size, at + 8 + size <= bytes.size()};
        if (!visit(chunk)) return;
        at = chunk.body + (endian == Endian::Little ? (size + 1) / 2 * 2 : size);
    }
}

// Reads a MIDI variable-length number at `at`, moving `at` past it.
std::optional<std::uint32_t> varLength(std::string_view bytes, std::size_t& at) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4 && at < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[at++]);
        value = value << 7 | (byte & 0x7Fu);
        if ((byte & 0x80u) == 0) return value;
    }
    return std::nullopt;
}

// The ticks of one track, its tempo changes added to `tempos` (tick: microseconds a beat).
std::optional<std::uint64_t> trackTicks(std::string_view bytes, std::size_t at, std::size_t end,
                                        std::multimap<std::uint64_t, std::uint32_t>& tempos) {
    std::uint64_t tick = 0;
    unsigned running = 0;
    while (at < end) {
        const auto delta = varLength(bytes, at);
        if (!delta || at >= end) return std::nullopt;
        tick += *delta;
        unsigned status = static_cast<unsigned char>(bytes[at]);
        if (status & 0x80u) {
            ++at;
            if (status < 0xF0) running = status;
        } else if (running) {
            status = running;
        } else {
            return std::nullopt;
        }
        if (status == 0xFF || status == 0xF0 || status == 0xF7) {
            const unsigned type =
                status == 0xFF && at < end ? static_cast<unsigned char>(bytes[at++]) : 0;
            const auto length = varLength(bytes, at);
            if (!length || at + *length > end) return std::nullopt;
            if (status == 0xFF && type == 0x51 && *length == 3) {
                tempos.emplace(tick, number(bytes, at, 3, Endian::Big));
            }
            at += *length;
        } else {
            at += (status & 0xE0u) == 0xC0 ? 1 : 2;  // program and channel pressure take one byte
        }
    }
    return tick;
}

bool isMidiHeader(std::string_view bytes) {
    return bytes.size() >= 14 && bytes.substr(0, 4) == "MThd";
}

// Where the first chunk after the MIDI header starts.
std::size_t afterHeader(std::string_view midi) {
    return 8 + static_cast<std::size_t>(number(midi, 4, 4, Endian::Big));
}

}  // namespace

bool wholeWave(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        return false;
    }
    bool format = false;
    bool samples = false;
    walkChunks(bytes, 12, Endian::Little, [&](const Chunk& chunk) {
        samples = chunk.name == "data";
        format |= chunk.name == "fmt " && chunk.whole;
        return !samples;
    });
    return samples && format;
}

bool wholeMidi(std::string_view bytes) {
    if (!isMidiHeader(bytes)) return false;
    const std::size_t tracks = number(bytes, 10, 2, Endian::Big);
    std::size_t found = 0;
    bool whole = true;
    walkChunks(bytes, afterHeader(bytes), Endian::Big, [&](const Chunk& chunk) {
        whole = chunk.whole;
        found += chunk.name == "MTrk";
        return whole;
    });
    return whole && tracks > 0 && found >= tracks;
}

std::optional<double> midiSeconds(std::string_view midi) {
    if (!isMidiHeader(midi)) return std::nullopt;
    const std::uint32_t division = number(midi, 12, 2, Endian::Big);
    std::multimap<std::uint64_t, std::uint32_t> tempos;
    std::uint64_t ticks = 0;
    bool readable = true;
    walkChunks(midi, afterHeader(midi), Endian::Big, [&](const Chunk& chunk) {
        readable = chunk.whole;
        if (readable && chunk.name == "MTrk") {
            const auto track = trackTicks(midi, chunk.body, chunk.body + chunk.size, tempos);
            readable = track.has_value();
            if (track) ticks = std::max(ticks, *track);
        }
        return readable;
    });
    if (!readable) return std::nullopt;
    if (division & 0x8000u) {  // frames a second and ticks a frame
        const int fps = -static_cast<std::int8_t>(division >> 8);
        const int perFrame = static_cast<int>(division & 0xFFu);
        return fps > 0 && perFrame > 0 ? static_cast<double>(ticks) / (fps * perFrame) : 0.0;
    }
    if (division == 0) return std::nullopt;
    double seconds = 0;
    std::uint64_t from = 0;
    std::uint32_t tempo = 500000;
    for (auto [tick, next] : tempos) {
        if (tick > ticks) break;
        seconds += static_cast<double>(tick - from) * tempo / 1e6 / division;
        from = tick;
        tempo = next;
    }
    return seconds + static_cast<double>(ticks - from) * tempo / 1e6 / division;
}

}  // namespace audio
