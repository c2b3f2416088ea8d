#include "state/TextFile.h"

#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <system_error>
#include <utility>

// The installed data folder as seen from the installed executable's folder.
#ifndef ZUBRIX_DATA_FROM_BIN
#define ZUBRIX_DATA_FROM_BIN "../share/zubrix"
#endif

namespace state {

namespace {

std::string programDirectory;
FileTap fileTap;
Writes currentWrites = Writes::Real;
// The overlay's files by their absolute path, links followed.
std::map<std::string, std::string> overlay;
std::vector<std::string> overlayFolders;

// Chains of symbolic links longer than this are taken for loops, as the system takes them.
constexpr int kMaxLinkHops = 40;

std::string convert(std::string_view bytes, const char* to, const char* from) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(bytes);
    std::string out(bytes.size() * 4 + 16, '\0');
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1)) break;
        if (errno != EILSEQ && errno != EINVAL) break;
        // A byte or character the other side cannot hold: write "?" and go on.
        ++in;
        --inLeft;
        if (outLeft > 0) {
            *outPtr++ = '?';
            --outLeft;
        }
    }
    iconv_close(cd);
    out.resize(out.size() - outLeft);
    return out;
}

// Valid UTF-8 as RFC 3629 has it (no overlong forms, no surrogates, nothing above U+10FFFF),
// with at least one character outside ASCII. The C library's decoder is the judge.
bool isUtf8WithNonAscii(std::string_view s) {
    if (std::all_of(s.begin(), s.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        return false;
    }
    iconv_t cd = iconv_open("UTF-32LE", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    char* in = const_cast<char*>(s.data());
    std::size_t inLeft = s.size();
    bool valid = true;
    std::array<char, 4096> buffer{};
    while (valid && inLeft > 0) {
        char* out = buffer.data();
        std::size_t outLeft = buffer.size();
        valid = iconv(cd, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1) ||
                errno == E2BIG;
    }
    iconv_close(cd);
    return valid;
}

// A file descriptor closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now; false when closing reports an error (a write that did not reach the disk).
    bool close() {
        int fd = std::exchange(fd_, -1);
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Says on standard error that a file is refused for its size: its box only says it cannot be
// opened.
std::nullopt_t tooLarge(const std::string& path) {
    std::cerr << "zubrix: " << path << " is larger than " << kMaxTextFileSize
              << " bytes, the most the game reads of a text file\n";
    return std::nullopt;
}

// The whole contents of a regular file of at most kMaxTextFileSize bytes; nothing when it cannot
// be read, with the reason in `why` (a file too large is told of on standard error at once).
std::optional<std::string> readRegularFile(const std::string& path, std::string& why) {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat st {};
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0) {
        why = std::strerror(errno);
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        why = S_ISDIR(st.st_mode) ? std::strerror(EISDIR) : "not a regular file";
        return std::nullopt;
    }
    const std::string tooLargeWhy = "larger than " + std::to_string(kMaxTextFileSize) + " bytes";
    if (st.st_size > static_cast<off_t>(kMaxTextFileSize)) {
        why = tooLargeWhy;
        return tooLarge(path);
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    std::array<char, 65536> chunk{};
    for (;;) {
        ssize_t n = ::read(fd.get(), chunk.data(), chunk.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = std::strerror(errno);
            return std::nullopt;
        }
        if (n == 0) return bytes;
        // A file that has grown past the bound since it was measured is refused all the same.
        if (bytes.size() + static_cast<std::size_t>(n) > kMaxTextFileSize) {
            why = tooLargeWhy;
            return tooLarge(path);
        }
        bytes.append(chunk.data(), static_cast<std::size_t>(n));
    }
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Whether the system would follow the link for this process: in a sticky folder that anyone may
// write (/tmp), only a link of the process's own user or of the folder's owner is followed.
bool mayFollow(const std::filesystem::path& link) {
    std::filesystem::path folder = link.parent_path();
    if (folder.empty()) folder = ".";
    struct stat linkInfo {};
    struct stat folderInfo {};
    if (::lstat(link.c_str(), &linkInfo) != 0 || ::stat(folder.c_str(), &folderInfo) != 0) {
        return false;
    }
    const bool shared = (folderInfo.st_mode & S_ISVTX) != 0 && (folderInfo.st_mode & S_IWOTH) != 0;
    return !shared || linkInfo.st_uid == ::geteuid() || linkInfo.st_uid == folderInfo.st_uid;
}

// The file a path names after following its symbolic links (a link to a missing file names
// that file): saving through a link writes the link's target and keeps the link. Nothing for a
// link the system would not follow.
std::optional<std::filesystem::path> followLinks(std::filesystem::path path) {
    for (int hops = 0; hops < kMaxLinkHops; ++hops) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec))) return path;
        if (!mayFollow(path)) return std::nullopt;
        std::filesystem::path target = std::filesystem::read_symlink(path, ec);
        if (ec) return std::nullopt;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return std::nullopt;
}

// The permission bits a new file gets from the process's mask.
mode_t newFileMode() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// What the saved file keeps of the file it replaces: its permission bits and, for the superuser
// (whose new files would be its own), its owner and group.
struct Kept {
    mode_t mode;
    std::optional<std::pair<uid_t, gid_t>> owner;
};

// What the saved file is to keep: the existing file's, or a new file's bits. Nothing when the path
// names something that is no regular file or a file that may not be written.
std::optional<Kept> keptOf(const std::filesystem::path& target) {
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0) {
        if (errno == ENOENT) return Kept{newFileMode(), std::nullopt};
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) return std::nullopt;
    // A file without any write permission is refused even where the system would allow it (to
    // its superuser), as a careful editor refuses it.
    if ((st.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0) return std::nullopt;
    Kept kept{st.st_mode & 07777, std::nullopt};
    if (::geteuid() == 0) kept.owner = std::pair(st.st_uid, st.st_gid);
    return kept;
}

bool syncFolder(const std::filesystem::path& folder) {
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) return false;
    // A file system that cannot sync a folder has nothing more to make durable.
    return ::fsync(fd.get()) == 0 || errno == EINVAL;
}

// Writes the bytes to a new file in the target's folder, with the given mode, on the disk.
// Returns its name, or nothing (and no file left) when it could not be written.
std::optional<std::filesystem::path> writeTemporary(const std::filesystem::path& folder,
                                                    std::string_view bytes, const Kept& kept) {
    std::string name = (folder / ".zubrix-save-XXXXXX").string();
    Descriptor fd(::mkostemp(name.data(), O_CLOEXEC));
    if (fd.get() < 0) return std::nullopt;
    // The owner first: a change of owner clears the set-user and set-group bits.
    bool ok = (!kept.owner || ::fchown(fd.get(), kept.owner->first, kept.owner->second) == 0) &&
              ::fchmod(fd.get(), kept.mode) == 0 && writeAll(fd.get(), bytes) &&
              ::fsync(fd.get()) == 0;
    ok = fd.close() && ok;
    if (!ok) {
        ::unlink(name.c_str());
        return std::nullopt;
    }
    return std::filesystem::path(name);
}

// The overlay's name of the file a path names: absolute, its links followed.
std::string overlayKey(const std::string& path) {
    std::optional<std::filesystem::path> target = followLinks(path);
    std::error_code ec;
    std::filesystem::path absolute =
        std::filesystem::absolute(target ? *target : std::filesystem::path(path), ec);
    return absolute.lexically_normal().string();
}

// Whether `folder` (which exists) lies in the current folder or below it.
bool inCurrentFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    const std::filesystem::path here = std::filesystem::canonical(".", ec);
    const std::filesystem::path there = std::filesystem::canonical(folder, ec);
    if (ec) return false;
    auto [end, _] = std::mismatch(here.begin(), here.end(), there.begin(), there.end());
    return end == here.end();
}

// A write kept in the overlay: it would succeed on disk, as far as the folder and the file tell.
bool writeOverlay(const std::filesystem::path& target, const std::filesystem::path& folder,
                  std::string text) {
    struct stat st {};
    const bool made = std::find(overlayFolders.begin(), overlayFolders.end(),
                                overlayKey(folder.string())) != overlayFolders.end();
    if (!made && (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) ||
                  ::access(folder.c_str(), W_OK | X_OK) != 0)) {
        return false;
    }
    overlay[overlayKey(target.string())] = std::move(text);
    return true;
}

}  // namespace

void setWrites(Writes w) { currentWrites = w; }

Writes writes() { return currentWrites; }

void overlayFile(const std::string& path, std::string bytes) {
    overlay[overlayKey(path)] = std::move(bytes);
}

void overlayFolder(const std::string& path) { overlayFolders.push_back(overlayKey(path)); }

void clearOverlay() {
    overlay.clear();
    overlayFolders.clear();
}

std::string decodeWindows1251(std::string_view bytes) { return convert(bytes, "UTF-8", "CP1251"); }

std::string encodeWindows1251(std::string_view utf8) { return convert(utf8, "CP1251", "UTF-8"); }

void setFileTap(FileTap tap) { fileTap = std::move(tap); }

std::optional<std::string> readTextFile(const std::string& path, std::string* why) {
    std::optional<std::string> read;
    std::string reason;
    if (auto kept = overlay.empty() ? overlay.end() : overlay.find(overlayKey(path));
        kept != overlay.end()) {
        read = kept->second;
    } else {
        read = readRegularFile(path, reason);
    }
    if (!read && why) *why = reason;
    if (!read) return std::nullopt;
    std::string& bytes = *read;
    if (fileTap) fileTap(path, false, bytes);
    // A byte order mark says UTF-8, but only the bytes after it can show it is.
    std::string_view text = bytes;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    if (isUtf8WithNonAscii(text)) return std::string(text);
    return decodeWindows1251(text);
}

bool writeTextFile(const std::string& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += encodeWindows1251(line);
        text += "\r\n";
    }
    std::optional<std::filesystem::path> target = followLinks(path);
    if (!target) return false;
    std::optional<Kept> kept = keptOf(*target);
    if (!kept) return false;
    std::filesystem::path folder = target->parent_path();
    if (folder.empty()) folder = ".";
    if (currentWrites == Writes::Overlay ||
        (currentWrites == Writes::RealInCurrentFolder && !inCurrentFolder(folder))) {
        if (!writeOverlay(*target, folder, text)) return false;
        if (fileTap) fileTap(path, true, text);
        return true;
    }
    std::optional<std::filesystem::path> temp = writeTemporary(folder, text, *kept);
    if (!temp) return false;
    if (::rename(temp->c_str(), target->c_str()) != 0) {
        ::unlink(temp->c_str());
        return false;
    }
    // The new file is whole and in place: only whether a crash now would keep it is unknown.
    if (!syncFolder(folder)) {
        std::cerr << "zubrix: " << path
                  << " is saved, but its folder could not be synced to the disk: a crash now "
                     "may lose the save\n";
    }
    if (fileTap) fileTap(path, true, text);
    return true;
}

void setProgramDirectory(std::string dir) { programDirectory = std::move(dir); }

namespace {

// The build tree's executable has the shipped files beside it (the build copies them there); an
// installed one's folder (/usr/games) holds none of them and is no data folder.
bool holdsShippedFiles(const std::filesystem::path& folder) {
    std::error_code ec;
    return std::any_of(std::begin(kShippedFiles), std::end(kShippedFiles), [&](const char* name) {
        return std::filesystem::exists(folder / name, ec);
    });
}

}  // namespace

std::vector<std::string> dataFolders() {
    std::vector<std::string> folders;
    // Each folder once (the install's folder is often one of $XDG_DATA_DIRS too).
    auto add = [&folders](const std::filesystem::path& folder) {
        std::string name = folder.lexically_normal().string();
        if (name.size() > 1 && name.ends_with('/')) name.pop_back();
        if (std::find(folders.begin(), folders.end(), name) == folders.end()) {
            folders.push_back(std::move(name));
        }
    };
    if (!programDirectory.empty()) {
        const std::filesystem::path program(programDirectory);
        if (holdsShippedFiles(program)) add(program);
        add(program / ZUBRIX_DATA_FROM_BIN);
    }
    const char* xdg = std::getenv("XDG_DATA_DIRS");
    std::string_view dirs = xdg != nullptr && *xdg != '\0' ? xdg : "/usr/local/share:/usr/share";
    while (!dirs.empty()) {
        const std::size_t colon = std::min(dirs.find(':'), dirs.size());
        // Relative entries are not allowed there: they would depend on the current folder.
        if (dirs.starts_with('/')) add(std::filesystem::path(dirs.substr(0, colon)) / "zubrix");
        dirs.remove_prefix(std::min(colon + 1, dirs.size()));
    }
    return folders;
}

std::optional<std::string> cacheFolder() {
    std::filesystem::path base;
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache == '/') {
        base = cache;
    } else if (const char* home = std::getenv("HOME"); home && *home == '/') {
        base = std::filesystem::path(home) / ".cache";
    } else {
        return std::nullopt;
    }
    std::error_code ec;
    std::filesystem::create_directories(base / "zubrix", ec);
    if (ec || !std::filesystem::is_directory(base / "zubrix", ec)) return std::nullopt;
    return (base / "zubrix").string();
}

std::optional<std::string> readDataFile(const std::string& name, std::string* problem) {
    const std::string path = findDataFile(name);
    std::string why;
    std::optional<std::string> text = readTextFile(path, &why);
    if (text || !problem) return text;
    *problem = "cannot open " + path + ": " + why;
    std::error_code ec;
    if (path == name && !std::filesystem::exists(name, ec)) {
        *problem += " (looked in the current folder";
        for (const std::string& folder : dataFolders()) *problem += ", " + folder;
        *problem += ')';
    }
    return text;
}

std::string findDataFile(const std::string& name) {
    std::error_code ec;
    if (std::filesystem::exists(name, ec)) return name;
    const std::string shipped = findProgramFile(name);
    return std::filesystem::exists(shipped, ec) ? shipped : name;
}

std::string findProgramFile(const std::string& name) {
    const std::vector<std::string> folders = dataFolders();
    std::error_code ec;
    for (const std::string& folder : folders) {
        std::filesystem::path candidate = std::filesystem::path(folder) / name;
        if (std::filesystem::exists(candidate, ec)) return candidate.string();
    }
    return folders.empty() ? std::string()
                           : (std::filesystem::path(folders.front()) / name).string();
}

}  // namespace state
