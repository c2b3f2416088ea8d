/*
 * Runs the text file reader and writer against real files, in a temporary folder made for each
 * test. Reads are checked for the encoding they settle on, for what they refuse and for the size
 * bound. Saves are checked for their exact bytes and for the mode, owner and links of what they
 * replace. Input is laid down as raw bytes and results are examined on the disk directly, so a
 * mistake in the reader cannot hide one in the writer. The tests that need another user's files
 * are skipped unless run by the superuser.
 */
#include "state/TextFile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>

#include "FileBytes.h"
#include "TempFolder.h"
#include "TestNames.h"

namespace fs = std::filesystem;

namespace {

using testfiles::bytesOf;

// Binary mode and an explicit length keep line ends and zero bytes as given. The stream closes on
// return, so the next read sees the whole content.
void putBytes(const fs::path& p, std::string_view bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Follows links, so for a link this is the mode of its target. The mask drops the file type and
// keeps the permission, set-id and sticky bits.
mode_t modeOf(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    return st.st_mode & 07777;
}

// An empty folder of its own for each test, removed afterwards.
class TextFiles : public testing::Test {
protected:
    // The names in the folder: a save leaves no temporary file behind, done or failed.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir_.path()))
            out.push_back(e.path().filename());
        // A folder is listed in no particular order; sorting lets the result be compared with a
        // fixed list.
        std::sort(out.begin(), out.end());
        return out;
    }
    testfiles::TempFolder dir_{"textfile"};
};

// One text in both forms: UTF-8 lines in memory, and on disk Windows-1251 with CR LF after each
// line, the last included. The six Cyrillic letters take six bytes there instead of twelve.
const std::vector<std::string> kGame{"Memo1", "100", "Зорвик"};
const std::string kGameBytes = "Memo1\r\n100\r\n\xC7\xEE\xF0\xE2\xE8\xEA\r\n";

// Decoding: valid UTF-8 as RFC 3629 defines it is kept; anything else is Windows-1251.
struct DecodeCase {
    const char* what;
    std::string bytes;
    bool utf8;
};

class Decoding : public TextFiles, public testing::WithParamInterface<DecodeCase> {};

TEST_P(Decoding, TakesOnlyStrictUtf8ForUtf8) {
    const DecodeCase& c = GetParam();
    putBytes(dir_ / "news.txt", c.bytes);
    std::optional<std::string> text = state::readTextFile((dir_ / "news.txt").string());
    ASSERT_TRUE(text);
    // A refused row is compared with the Windows-1251 decoder's own answer, so this tests the
    // choice of encoding and not the decoder's table.
    EXPECT_EQ(*text, c.utf8 ? c.bytes : state::decodeWindows1251(c.bytes)) << c.what;
}

// The rows sit on both sides of the UTF-8 limits: F4 8F BF BF is U+10FFFF, the last code point,
// and F4 90 80 80 would be one more. In the row cut short, the first letter is whole, yet the
// entire file is taken as Windows-1251. Plain ASCII reads the same either way, so its flag does
// not matter.
INSTANTIATE_TEST_SUITE_P(
    Cases, Decoding,
    testing::Values(DecodeCase{"Cyrillic", "\xD0\x90\xD0\xB1", true},
                    DecodeCase{"four bytes, the last plane", "a\xF4\x8F\xBF\xBF", true},
                    DecodeCase{"a noncharacter is still UTF-8", "\xEF\xBF\xBF", true},
                    DecodeCase{"Windows-1251 \"А»\": an overlong lead byte", "\xC0\xBB", false},
                    DecodeCase{"overlong lead C1", "\xC1\xBF", false},
                    DecodeCase{"overlong three bytes", "\xE0\x80\xAF", false},
                    DecodeCase{"overlong four bytes", "\xF0\x8F\xBF\xBF", false},
                    DecodeCase{"a surrogate", "\xED\xA0\x80", false},
                    DecodeCase{"above U+10FFFF", "\xF4\x90\x80\x80", false},
                    DecodeCase{"lead F5", "\xF5\x80\x80\x80", false},
                    DecodeCase{"cut short at the end", "\xD0\x90\xD0", false},
                    DecodeCase{"a lone continuation byte", "\x80", false},
                    DecodeCase{"plain ASCII", "abc", false}),
    [](const testing::TestParamInfo<DecodeCase>& info) {
        return testnames::camel(info.param.what);
    });

// A byte order mark is dropped, and what follows it is judged as a file without one: a mark
// before Windows-1251 text does not make it UTF-8.
TEST_F(TextFiles, AByteOrderMarkIsDroppedAndTheRestJudgedOnItsOwn) {
    struct Case {
        const char* what;
        std::string after;
        std::string text;
    };
    const std::string bom = "\xEF\xBB\xBF";
    // Only the first mark is dropped; a second one stays as text. Its literal is split before the
    // "a" because that letter is a hexadecimal digit and would be taken into the escape.
    const Case cases[] = {
        {"UTF-8 after it", "\xD0\x91\xD0\xBE\xD1\x81\xD1\x81", "Босс"},
        {"Windows-1251 after it", "\xC1\xEE\xF1\xF1 500$/\xF7\xE0\xF1", "Босс 500$/час"},
        {"ASCII after it", "Memo1\r\n", "Memo1\r\n"},
        {"nothing after it", "", ""},
        {"a second mark after it", bom + "a",
         "\xEF\xBB\xBF"
         "a"},
    };
    for (const Case& c : cases) {
        putBytes(dir_ / "game.sav", bom + c.after);
        // The optional itself is compared, so a file holding only a mark must read as an empty
        // text and not as a failure.
        EXPECT_EQ(state::readTextFile((dir_ / "game.sav").string()), c.text) << c.what;
    }
}

TEST_F(TextFiles, ShippedUtf8FilesReadAsTheyAre) {
    for (const char* name : {"news.txt", "help.txt"}) {
        const fs::path shipped = fs::path(ZUBRIX_ASSET_DIR) / name;
        std::optional<std::string> text = state::readTextFile(shipped.string());
        ASSERT_TRUE(text) << name;
        // Equality with the raw bytes also requires the shipped files to be valid UTF-8 without a
        // byte order mark, since either fault would change what is read.
        EXPECT_EQ(*text, bytesOf(shipped)) << name;
    }
    EXPECT_NE(state::readTextFile(fs::path(ZUBRIX_ASSET_DIR).append("news.txt"))->find("НОВОСТИ"),
              std::string::npos);
}

TEST_F(TextFiles, ReadsOnlyRegularFilesWithinTheBound) {
    const fs::path pipe = dir_ / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Opening a pipe for reading normally waits for a writer, so the read runs on a thread of its
    // own and a hang becomes a failure after ten seconds.
    auto read = std::async(std::launch::async, [&pipe] { return state::readTextFile(pipe); });
    if (read.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
        // The future's destructor waits for its thread, so a stuck reader must be released.
        // Opening the write end lets its open finish, and closing it gives end of file.
        ADD_FAILURE() << "reading a pipe with no writer blocks";
        ::close(::open(pipe.c_str(), O_WRONLY | O_NONBLOCK));  // lets the reader go
    }
    EXPECT_FALSE(read.get()) << "a pipe";
    // A device that never ends and whose reported size is 0, so a look at the size alone would not
    // stop the read.
    EXPECT_FALSE(state::readTextFile("/dev/zero"));
    EXPECT_FALSE(state::readTextFile(dir_.path().string())) << "a folder";
    EXPECT_FALSE(state::readTextFile((dir_ / "missing.txt").string()));
    putBytes(dir_ / "big.txt", "");
    // Growing the file fills it with zero bytes, which are accepted as text.
    fs::resize_file(dir_ / "big.txt", state::kMaxTextFileSize);
    EXPECT_TRUE(state::readTextFile((dir_ / "big.txt").string())) << "exactly at the bound";
    fs::resize_file(dir_ / "big.txt", state::kMaxTextFileSize + 1);
    EXPECT_FALSE(state::readTextFile((dir_ / "big.txt").string())) << "one byte over the bound";
}

// A file refused for its size says so on standard error, with the bound: its box only says that
// it cannot be opened.
TEST_F(TextFiles, AFileTooLargeIsSaidToBeSo) {
    const fs::path big = dir_ / "big.sav";
    putBytes(big, "");
    fs::resize_file(big, state::kMaxTextFileSize + 1);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(state::readTextFile(big.string()));
    // The file is sized from the constant but the message is spelled out with its number, so a
    // change of the bound must be made here too.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "zubrix: " + big.string() +
                  " is larger than 16777216 bytes, the most the game reads of a text file\n");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(state::readTextFile((dir_ / "missing.sav").string()));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "only the size is said";
}

TEST_F(TextFiles, SaveWritesWindows1251AndANewFileTakesTheMask) {
    const fs::path save = dir_ / "game.sav";
    ASSERT_TRUE(state::writeTextFile(save.string(), kGame));
    EXPECT_EQ(bytesOf(save), kGameBytes);
    // The mask can only be read by setting it, so it is put back at once. With a mask of 022 the
    // new file's mode is 0644.
    mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(modeOf(save), 0666 & ~mask);
    EXPECT_EQ(names(), std::vector<std::string>{"game.sav"});
}

TEST_F(TextFiles, SaveRefusesWhatItMayNotReplace) {
    fs::create_directory(dir_ / "folder.sav");
    EXPECT_FALSE(state::writeTextFile((dir_ / "folder.sav").string(), kGame));
    EXPECT_TRUE(fs::is_directory(dir_ / "folder.sav"));

    const fs::path locked = dir_ / "locked.sav";
    putBytes(locked, "old");
    // Renaming over a file needs write permission on its folder, not on the file, so the refusal
    // must come from the file's own mode. It is expected of the superuser too, as this test is not
    // skipped for one.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(state::writeTextFile(locked.string(), kGame));
    EXPECT_EQ(bytesOf(locked), "old");
    EXPECT_EQ(modeOf(locked), 0444);

    // A missing folder makes the save fail; the list of names below shows that it is not created.
    EXPECT_FALSE(state::writeTextFile((dir_ / "no-folder" / "game.sav").string(), kGame));
    EXPECT_EQ(names(), (std::vector<std::string>{"folder.sav", "locked.sav"}));
}

TEST_F(TextFiles, SaveKeepsTheFilesModeAndLinks) {
    const fs::path save = dir_ / "private.sav";
    putBytes(save, "old");
    fs::permissions(save, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(state::writeTextFile(save.string(), kGame));
    EXPECT_EQ(modeOf(save), 0600);
    EXPECT_EQ(bytesOf(save), kGameBytes);

    fs::create_directory(dir_ / "real");
    putBytes(dir_ / "real" / "game.sav", "old");
    fs::permissions(dir_ / "real" / "game.sav",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // A relative target counts from the folder that holds the link, not from the current one. The
    // save goes through link-to-link.sav and link.sav to real/game.sav.
    fs::create_symlink("real/game.sav", dir_ / "link.sav");
    fs::create_symlink("link.sav", dir_ / "link-to-link.sav");
    ASSERT_TRUE(state::writeTextFile((dir_ / "link-to-link.sav").string(), kGame));
    // Renaming a new file over the name that was given would have left a regular file in place of
    // the link.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir_ / "link.sav")));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir_ / "link-to-link.sav")));
    EXPECT_EQ(bytesOf(dir_ / "real" / "game.sav"), kGameBytes);
    EXPECT_EQ(modeOf(dir_ / "real" / "game.sav"), 0640);

    // The target does not exist yet: the save must create it where the link points and keep the
    // link.
    fs::create_symlink("real/new.sav", dir_ / "dangling.sav");
    ASSERT_TRUE(state::writeTextFile((dir_ / "dangling.sav").string(), kGame));
    EXPECT_EQ(bytesOf(dir_ / "real" / "new.sav"), kGameBytes);
    EXPECT_EQ(names(), (std::vector<std::string>{"dangling.sav", "link-to-link.sav", "link.sav",
                                                 "private.sav", "real"}));
}

// In a sticky folder that anyone may write, a link is followed only as the system follows one:
// when this process's user or the folder's owner made it. Only the superuser can make a link of
// another user to show it.
TEST_F(TextFiles, SaveFollowsNoLinkOfAStrangerInAStickyFolder) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser, to make a stranger's link";
    const fs::path shared = dir_ / "shared";
    fs::create_directory(shared);
    // Mode 1777, as shared temporary folders usually have.
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
    putBytes(dir_ / "victim", "kept");
    struct Case {
        const char* what;
        uid_t linkOwner;
        uid_t folderOwner;
        bool followed;
    };
    // The process runs as user 0 here. In the first row the link's owner, 4242, is neither that
    // user nor the folder's owner; each later row meets exactly one of the two conditions.
    const Case cases[] = {
        {"a stranger's link", 4242, 0, false},
        {"my own link", 0, 4242, true},
        {"the folder owner's link", 4242, 4242, true},
    };
    for (const Case& c : cases) {
        // A followed link overwrites the target, so its content is put back before each case.
        putBytes(dir_ / "victim", "kept");
        ASSERT_EQ(::chown(shared.c_str(), c.folderOwner, 0), 0);
        const fs::path link = shared / "game.sav";
        fs::remove(link);
        fs::create_symlink(dir_ / "victim", link);
        // Changes the owner of the link itself; chown would follow it and change the victim
        // instead.
        ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, 0), 0);
        EXPECT_EQ(state::writeTextFile(link.string(), kGame), c.followed) << c.what;
        EXPECT_EQ(bytesOf(dir_ / "victim"), c.followed ? kGameBytes : "kept") << c.what;
        // Whether followed or refused, the link must survive; a refused save may not replace it
        // with a file either.
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link))) << c.what;
    }
}

// The superuser saving over another user's file leaves it that user's, in that user's group.
TEST_F(TextFiles, SaveKeepsTheOwnerAndGroupForTheSuperuser) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can save as another user's file";
    const fs::path save = dir_ / "theirs.sav";
    putBytes(save, "old");
    // User and group get different numbers, so that swapping them would show. Neither needs an
    // account on the system.
    ASSERT_EQ(::chown(save.c_str(), 4242, 4343), 0);
    ASSERT_EQ(::chmod(save.c_str(), 0640), 0);
    ASSERT_TRUE(state::writeTextFile(save.string(), kGame));
    struct stat st {};
    ASSERT_EQ(::stat(save.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4242u);
    EXPECT_EQ(st.st_gid, 4343u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(bytesOf(save), kGameBytes);
}

TEST_F(TextFiles, SaveTakesTheLongestNameAndIgnoresStrayFolders) {
    // 127 Cyrillic letters and a full stop: 255 bytes, the longest name a folder can hold.
    std::string longName;
    for (int i = 0; i < 127; ++i) longName += "ж";
    longName += ".";
    ASSERT_EQ(longName.size(), 255u);
    // The name leaves no room for a suffix, so a temporary file named by adding one to it could
    // not be created.
    ASSERT_TRUE(state::writeTextFile((dir_ / longName).string(), kGame));
    EXPECT_EQ(bytesOf(dir_ / longName), kGameBytes);

    // A folder occupies a name that a temporary file might want; the save must succeed all the
    // same and leave it there.
    fs::create_directory(dir_ / "game.sav.zubrix-tmp");
    ASSERT_TRUE(state::writeTextFile((dir_ / "game.sav").string(), kGame));
    EXPECT_EQ(bytesOf(dir_ / "game.sav"), kGameBytes);
    // Names sort by byte, so the Cyrillic one, starting with D0, comes after the ASCII ones.
    EXPECT_EQ(names(), (std::vector<std::string>{"game.sav", "game.sav.zubrix-tmp", longName}));
}

}  // namespace
