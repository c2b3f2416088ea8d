// Text files of the game (the news, the help, saved games). Inside the program texts are UTF-8;
// files are read as UTF-8 when they are valid UTF-8 with non-ASCII text, and as Windows-1251
// otherwise, a leading byte order mark dropped either way; files are written in Windows-1251 with
// CR LF line ends.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace state {

// The largest text file the game reads: its own files are a few kilobytes.
constexpr std::size_t kMaxTextFileSize = std::size_t{16} * 1024 * 1024;

// The whole text of a file, decoded; nothing when it cannot be read, is no regular file (a
// folder, a pipe, a device) or is larger than kMaxTextFileSize (standard error then says so, with
// the bound), with the reason in `why` (the system's error text, or the rule the file breaks)
// when it is given.
std::optional<std::string> readTextFile(const std::string& path, std::string* why = nullptr);

// Writes the lines, each ended by CR LF, in Windows-1251, as a careful editor saves: a new file
// in the target's folder, on the disk, then renamed over the target, the folder's entry on the
// disk too. Through a symbolic link the link's target is written and the link kept (a link the
// system would not follow, one in a sticky folder that anyone may write made by another user than
// this process's or the folder's, is refused); an existing file keeps its permission bits, and,
// for the superuser, its owner and group. False, with the target untouched, when the path names
// no regular file, a file without write permission, or the file cannot be written or replaced.
// True once the new file has replaced the target, even when the folder's entry could not be put
// on the disk (standard error then warns that a crash may lose it).
bool writeTextFile(const std::string& path, const std::vector<std::string>& lines);

// Where the game's writes go. A replay must not change the receiver's files: its writes go to a
// private overlay instead, which sees the real files (a missing folder, a folder in place of the
// file, a file without write permission fail as on disk) and which a later read of the same file
// reads. RealInCurrentFolder writes for real only below the current folder, into the overlay
// elsewhere (a scenario run: the scenario tests check the bytes it writes in its folder).
enum class Writes { Real, Overlay, RealInCurrentFolder };
void setWrites(Writes writes);
Writes writes();
// Puts a file's bytes into the overlay (a recording's embedded file), read instead of the disk's.
void overlayFile(const std::string& path, std::string bytes);
// A folder the overlay takes as made, though the disk may not have it (the saved games' folder,
// which the window's file dialog makes when it opens).
void overlayFolder(const std::string& path);
// Empties the overlay.
void clearOverlay();

// Hears every text file read or written, with its bytes as they are on disk (the recorder).
using FileTap = std::function<void(const std::string& path, bool written, std::string_view bytes)>;
void setFileTap(FileTap tap);

std::string decodeWindows1251(std::string_view bytes);
std::string encodeWindows1251(std::string_view utf8);

// The files the game ships (assets/), which the build copies beside the executable.
constexpr const char* kShippedFiles[] = {"news.txt", "help.txt", "intro.wav", "Utekay.mid",
                                         "zubrix.png"};

// The folders the game's shipped files are looked for in after the current directory, each once:
// the executable's own folder when it holds shipped files (the build tree's copy), ../share/zubrix
// from it (an install under any prefix, or a staged one moved elsewhere; the build sets the
// relative path from its install dirs), then zubrix/ in each folder of $XDG_DATA_DIRS
// (/usr/local/share:/usr/share when it is unset or empty).
std::vector<std::string> dataFolders();
// The current directory first, then dataFolders(), for the texts the player may put beside the
// game where it runs (news.txt, help.txt). Returns the path to open (the bare name when none has
// it).
std::string findDataFile(const std::string& name);
// dataFolders() only, for the files that ship with the program (its sounds, pictures and icon),
// never the current directory. Returns the path to open (the one in the first folder when none
// has it; empty when there is no folder at all).
std::string findProgramFile(const std::string& name);
// The game's own cache folder, $XDG_CACHE_HOME/zubrix (~/.cache/zubrix when that is unset or not
// absolute), made if needed; nothing when there is none to be had.
std::optional<std::string> cacheFolder();
// The text of the shipped file `name` where findDataFile finds it; nothing when it cannot be
// read, with, in `problem`, the path, the reason and, when no folder holds it, where it was
// looked for.
std::optional<std::string> readDataFile(const std::string& name, std::string* problem);
// Set once at start-up from the executable's own path.
void setProgramDirectory(std::string dir);

}  // namespace state
