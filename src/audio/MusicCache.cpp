#include "audio/MusicCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "state/Fingerprint.h"
#include "state/TextFile.h"

namespace audio {

namespace {

constexpr std::size_t kFrameBytes = kChannels * sizeof(std::int16_t);
// How long a read waits for the rendering to reach it; a rendering stalled longer leaves a gap.
constexpr std::chrono::seconds kLongestWait{2};
// Changes whenever the synthesiser's settings above do, so that an old rendering is not reused.
constexpr const char* kRenderVersion = "fluidsynth s16 stereo, gain 1, 64 voices, no fx, tail 3";
// A rendering is music-PIECE-HASH.pcm, written as music-PIECE-HASH.pcm.PID.XXXXXX.part (a name of
// its own that mkostemps makes).
constexpr std::size_t kHashDigits = 16;
constexpr std::string_view kRendering = ".pcm";
constexpr std::string_view kPart = ".part";
constexpr std::string_view kUnique = ".XXXXXX";

}  // namespace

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
        grown_.wait_for(lock, kLongestWait, [&] { return finished_ || frames_ >= at + count; });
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

}  // namespace audio
