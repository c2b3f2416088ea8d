#include "qt/Synthesis.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string_view>

#include "state/Fingerprint.h"
#include "state/TextFile.h"

namespace qtui {

namespace {

constexpr int kChannels = 2;
constexpr std::size_t kFrameBytes = kChannels * sizeof(std::int16_t);
// No reverb or chorus (each costs more than the game's piece, which sounds up to 26 voices at
// once), and full gain: the piece then peaks at four fifths of the range, its level that of the
// start sound.
constexpr int kPolyphony = 64;
constexpr double kGain = 1.0;
// How long the notes may ring on after the piece's last event before the music counts as ended.
constexpr double kMaxTailSeconds = 3.0;
// Changes whenever the synthesiser's settings above do, so that an old rendering is not reused.
constexpr const char* kRenderVersion = "fluidsynth s16 stereo, gain 1, 64 voices, no fx, tail 3";
// A rendering is music-PIECE-HASH.pcm, written as music-PIECE-HASH.pcm.PID.XXXXXX.part (a name of
// its own that mkostemps makes).
constexpr std::size_t kHashDigits = 16;
constexpr std::string_view kRendering = ".pcm";
constexpr std::string_view kPart = ".part";
constexpr std::string_view kUnique = ".XXXXXX";

// A file that begins as a SoundFont does: a RIFF file of the form "sfbk".
bool looksLikeSoundFont(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char head[12] = {};
    if (!in.read(head, sizeof head)) return false;
    const std::string_view h(head, sizeof head);
    return h.substr(0, 4) == "RIFF" && h.substr(8, 4) == "sfbk";
}

// Reads a MIDI variable-length number at `at`, moving `at` past it.
std::optional<std::uint32_t> varLength(const std::string& bytes, std::size_t& at) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4 && at < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[at++]);
        value = value << 7 | (byte & 0x7Fu);
        if ((byte & 0x80u) == 0) return value;
    }
    return std::nullopt;
}

std::uint32_t bigEndian(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t n = 0;
    for (int i = 0; i < size; ++i) n = n << 8 | static_cast<unsigned char>(bytes[at + i]);
    return n;
}

// The ticks of one track, its tempo changes added to `tempos` (tick: microseconds a beat).
std::optional<std::uint64_t> trackTicks(const std::string& bytes, std::size_t at, std::size_t end,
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
                tempos.emplace(tick, bigEndian(bytes, at, 3));
            }
            at += *length;
        } else {
            at += (status & 0xE0u) == 0xC0 ? 1 : 2;  // program and channel pressure take one byte
        }
    }
    return tick;
}

}  // namespace

std::unique_ptr<Synthesiser> Synthesiser::create(const sound::Synth& fs, int rate,
                                                 const std::vector<std::string>& fonts) {
    fluid_settings_t* settings = fs.new_fluid_settings();
    fs.fluid_settings_setnum(settings, "synth.sample-rate", rate);
    fs.fluid_settings_setnum(settings, "synth.gain", kGain);
    fs.fluid_settings_setint(settings, "synth.reverb.active", 0);
    fs.fluid_settings_setint(settings, "synth.chorus.active", 0);
    fs.fluid_settings_setint(settings, "synth.polyphony", kPolyphony);
    // Only the instruments that the piece plays are read from the sound font.
    fs.fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    fs.fluid_settings_setint(settings, "synth.lock-memory", 0);
    fs.fluid_settings_setstr(settings, "player.timing-source", "sample");
    std::unique_ptr<Synthesiser> synth(new Synthesiser(fs, settings, rate));
    if (!synth->synth_) return nullptr;
    auto loads = [&](const std::string& font) {
        return looksLikeSoundFont(font) &&
               fs.fluid_synth_sfload(synth->synth_, font.c_str(), 1) != FLUID_FAILED;
    };
    return std::any_of(fonts.begin(), fonts.end(), loads) ? std::move(synth) : nullptr;
}

Synthesiser::Synthesiser(const sound::Synth& fs, fluid_settings_t* settings, int rate)
    : fs_(fs), settings_(settings), synth_(fs.new_fluid_synth(settings)), rate_(rate) {}

Synthesiser::~Synthesiser() {
    if (player_) fs_.delete_fluid_player(player_);
    if (synth_) fs_.delete_fluid_synth(synth_);
    fs_.delete_fluid_settings(settings_);
}

void Synthesiser::start(const std::string& midi) {
    if (player_) fs_.delete_fluid_player(player_);
    fs_.fluid_synth_system_reset(synth_);
    player_ = fs_.new_fluid_player(synth_);
    fs_.fluid_player_add_mem(player_, midi.data(), midi.size());
    fs_.fluid_player_play(player_);
    tail_ = 0;
}

bool Synthesiser::write(int frames, void* out) {
    fs_.fluid_synth_write_s16(synth_, frames, out, 0, kChannels, out, 1, kChannels);
    if (fs_.fluid_player_get_status(player_) != FLUID_PLAYER_DONE) return true;
    tail_ += frames;
    return fs_.fluid_synth_get_active_voice_count(synth_) > 0 && tail_ < rate_ * kMaxTailSeconds;
}

std::optional<std::string> firstSoundFont(const std::vector<std::string>& fonts) {
    auto found = std::find_if(fonts.begin(), fonts.end(), looksLikeSoundFont);
    if (found == fonts.end()) return std::nullopt;
    return *found;
}

std::optional<std::string> cacheFileFor(const std::string& piece, const std::string& midi,
                                        const std::string& font, int rate) {
    const std::optional<std::string> folder = state::cacheFolder();
    struct stat info {};
    if (!folder || ::stat(font.c_str(), &info) != 0) return std::nullopt;
    const std::string settings = font + '\n' + std::to_string(info.st_size) + '\n' +
                                 std::to_string(info.st_mtim.tv_sec) + '.' +
                                 std::to_string(info.st_mtim.tv_nsec) + '\n' +
                                 std::to_string(rate) + '\n' + kRenderVersion;
    char hash[kHashDigits + 1];
    std::snprintf(
        hash, sizeof hash, "%016llx",
        static_cast<unsigned long long>(state::fingerprint(settings, state::fingerprint(midi))));
    return (std::filesystem::path(*folder) /
            ("music-" + piece + '-' + hash + std::string(kRendering)))
        .string();
}

std::optional<double> midiSeconds(const std::string& midi) {
    if (midi.size() < 14 || midi.compare(0, 4, "MThd") != 0) return std::nullopt;
    const std::uint32_t division = bigEndian(midi, 12, 2);
    std::multimap<std::uint64_t, std::uint32_t> tempos;
    std::uint64_t ticks = 0;
    for (std::size_t at = 8 + bigEndian(midi, 4, 4); at + 8 <= midi.size();) {
        const std::size_t end = at + 8 + bigEndian(midi, at + 4, 4);
        if (end > midi.size()) return std::nullopt;
        if (midi.compare(at, 4, "MTrk") == 0) {
            const auto track = trackTicks(midi, at + 8, end, tempos);
            if (!track) return std::nullopt;
            ticks = std::max(ticks, *track);
        }
        at = end;
    }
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

std::unique_ptr<Recording> Recording::open(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (fd < 0) return nullptr;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size == 0) {
        ::close(fd);
        return nullptr;
    }
    const auto frames = static_cast<std::size_t>(info.st_size) / kFrameBytes;
    return std::unique_ptr<Recording>(new Recording(fd, frames, true));
}

namespace {

// The writer's process of a part `rest` of a rendering (".PID.XXXXXX.part"); nothing when it is
// none.
std::optional<long> partWriter(std::string_view rest) {
    const std::size_t tail = kUnique.size() + kPart.size();
    if (rest.size() <= 1 + tail || rest[0] != '.' || !rest.ends_with(kPart) ||
        rest[rest.size() - tail] != '.') {
        return std::nullopt;
    }
    const std::string pid(rest.substr(1, rest.size() - 1 - tail));
    char* end = nullptr;
    const long writer = std::strtol(pid.c_str(), &end, 10);
    if (!std::isdigit(static_cast<unsigned char>(pid[0])) || *end != '\0' || writer <= 0) {
        return std::nullopt;
    }
    return writer;
}

// Calls `each` with every file of the cache folder that holds a rendering of the piece that
// `path` renders, or a part of one: the file, and the part's writer (0 for a whole rendering).
void forEachOfPiece(const std::string& path,
                    const std::function<void(const std::filesystem::path&, long)>& each) {
    const std::filesystem::path whole(path);
    const std::string own = whole.filename().string();
    const std::size_t tail = kHashDigits + kRendering.size();
    if (own.size() <= tail) return;
    const std::string_view prefix = std::string_view(own).substr(0, own.size() - tail);
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(whole.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        std::string_view rest(name);
        if (!rest.starts_with(prefix) || rest.size() < prefix.size() + tail) continue;
        rest.remove_prefix(prefix.size());
        const std::string_view hash = rest.substr(0, kHashDigits);
        rest.remove_prefix(kHashDigits);
        if (!std::all_of(hash.begin(), hash.end(), [](char c) { return std::isxdigit(c); }) ||
            !rest.starts_with(kRendering)) {
            continue;
        }
        rest.remove_prefix(kRendering.size());
        const std::optional<long> writer = rest.empty() ? 0L : partWriter(rest);
        if (writer) each(entry.path(), *writer);
    }
}

bool writerGone(long writer) {
    return ::kill(static_cast<pid_t>(writer), 0) != 0 && errno == ESRCH;
}

// Parts of the piece's renderings left by a game that ended while writing them.
void removeStaleParts(const std::string& path) {
    forEachOfPiece(path, [](const std::filesystem::path& file, long writer) {
        std::error_code ec;
        if (writer > 0 && writerGone(writer)) std::filesystem::remove(file, ec);
    });
}

}  // namespace

void removeOlderRenderings(const std::string& path) {
    forEachOfPiece(path, [&](const std::filesystem::path& file, long writer) {
        std::error_code ec;
        if (writer == 0 ? file != path : writerGone(writer)) std::filesystem::remove(file, ec);
    });
}

std::unique_ptr<Recording> Recording::render(std::unique_ptr<Synthesiser>& synth, std::string midi,
                                             const std::string& path, int chunkFrames) {
    removeStaleParts(path);
    // A new file of a name no one can have made before, not a link nor a file put there by
    // someone else, as a saved game's temporary file is made.
    std::string part =
        path + '.' + std::to_string(::getpid()) + std::string(kUnique) + std::string(kPart);
    const int fd = ::mkostemps(part.data(), static_cast<int>(kPart.size()), O_CLOEXEC);
    if (fd < 0) return nullptr;
    std::unique_ptr<Recording> recording(new Recording(fd, 0, false));
    recording->renderer_ = std::thread(&Recording::renderAll, recording.get(), std::move(synth),
                                       std::move(midi), path, std::move(part), chunkFrames);
    return recording;
}

Recording::Recording(int fd, std::size_t frames, bool finished)
    : fd_(fd), frames_(frames), finished_(finished) {}

Recording::~Recording() {
    {
        std::lock_guard lock(lock_);
        quit_ = true;
    }
    if (renderer_.joinable()) renderer_.join();
    ::close(fd_);
}

void Recording::renderAll(std::unique_ptr<Synthesiser> synth, const std::string& midi,
                          const std::string& path, const std::string& part, int chunkFrames) {
    std::vector<std::int16_t> chunk(static_cast<std::size_t>(chunkFrames) * kChannels);
    const std::size_t chunkBytes = chunk.size() * sizeof(std::int16_t);
    synth->start(midi);
    bool whole = false;
    for (std::size_t at = 0;; at += static_cast<std::size_t>(chunkFrames)) {
        {
            std::lock_guard lock(lock_);
            if (quit_) break;
        }
        const bool more = synth->write(chunkFrames, chunk.data());
        const bool written =
            ::pwrite(fd_, chunk.data(), chunkBytes, static_cast<off_t>(at * kFrameBytes)) ==
            static_cast<ssize_t>(chunkBytes);
        const bool done = !more || !written;  // a full disk ends the piece where it stands
        {
            std::lock_guard lock(lock_);
            if (written) frames_ += static_cast<std::size_t>(chunkFrames);
            finished_ = done;
        }
        grown_.notify_all();
        if (done) {
            whole = written;
            break;
        }
    }
    synth.reset();  // the synthesiser and its sound font are freed at once
    {
        std::lock_guard lock(lock_);
        finished_ = true;
    }
    grown_.notify_all();
    if (whole && std::rename(part.c_str(), path.c_str()) == 0) {
        removeOlderRenderings(path);
        return;
    }
    std::remove(part.c_str());
}

std::size_t Recording::read(std::size_t at, std::size_t count, void* out) {
    std::size_t available = 0;
    {
        std::unique_lock lock(lock_);
        grown_.wait(lock, [&] { return finished_ || frames_ >= at + count; });
        available = frames_ > at ? std::min(count, frames_ - at) : 0;
    }
    const ssize_t bytes =
        ::pread(fd_, out, available * kFrameBytes, static_cast<off_t>(at * kFrameBytes));
    return bytes > 0 ? static_cast<std::size_t>(bytes) / kFrameBytes : 0;
}

bool Recording::endsAt(std::size_t frame) {
    std::lock_guard lock(lock_);
    return finished_ && frames_ <= frame;
}

}  // namespace qtui
