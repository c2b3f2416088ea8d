// Where the shipped files are looked for: beside the executable, the install relative to it, then
// $XDG_DATA_DIRS as the XDG base directory rules read it; what a file that cannot be read is said
// to lack.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "state/TextFile.h"

namespace fs = std::filesystem;

namespace {

class DataFolders : public testing::Test {
protected:
    void SetUp() override {
        if (const char* v = std::getenv("XDG_DATA_DIRS")) saved_ = v;
    }
    void TearDown() override {
        if (saved_) {
            setenv("XDG_DATA_DIRS", saved_->c_str(), 1);
        } else {
            unsetenv("XDG_DATA_DIRS");
        }
        state::setProgramDirectory("");
    }
    std::optional<std::string> saved_;
};

struct XdgCase {
    const char* name;
    const char* value;  // nullptr: unset
    std::vector<std::string> after;
};

void PrintTo(const XdgCase& c, std::ostream* os) { *os << c.name; }

class XdgDataDirs : public DataFolders, public testing::WithParamInterface<XdgCase> {};

TEST_P(XdgDataDirs, FollowTheProgramsOwnFolders) {
    const XdgCase& c = GetParam();
    if (c.value != nullptr) {
        setenv("XDG_DATA_DIRS", c.value, 1);
    } else {
        unsetenv("XDG_DATA_DIRS");
    }
    // An installed executable's folder holds no shipped file: it is no data folder.
    state::setProgramDirectory("/opt/z/bin");
    std::vector<std::string> want = {"/opt/z/share/zubrix"};
    want.insert(want.end(), c.after.begin(), c.after.end());
    EXPECT_EQ(state::dataFolders(), want);
}

INSTANTIATE_TEST_SUITE_P(
    All, XdgDataDirs,
    testing::Values(
        XdgCase{"Unset", nullptr, {"/usr/local/share/zubrix", "/usr/share/zubrix"}},
        XdgCase{"Empty", "", {"/usr/local/share/zubrix", "/usr/share/zubrix"}},
        XdgCase{"Two", "/a:/b/", {"/a/zubrix", "/b/zubrix"}},
        // Relative and empty entries would depend on the current folder: they are skipped.
        XdgCase{"RelativeAndEmptySkipped", "rel::/c:", {"/c/zubrix"}},
        // Each folder once: the install's own, and one named twice.
        XdgCase{"EachOnce", "/opt/z/share:/d:/d/:/d//", {"/d/zubrix"}}),
    [](const testing::TestParamInfo<XdgCase>& info) { return std::string(info.param.name); });

// The texts: the current folder, then the program's folder, the install, then $XDG_DATA_DIRS; the
// files shipped with the program: the same without the current folder.
TEST_F(DataFolders, CurrentFolderThenProgramThenInstallThenXdg) {
    testfiles::TempFolder root("data-folders");
    for (const char* d : {"cwd", "prefix/bin", "prefix/share/zubrix", "xdg/zubrix"}) {
        fs::create_directories(root / d);
    }
    root.enter();
    fs::current_path(root / "cwd");
    setenv("XDG_DATA_DIRS", (root / "xdg").c_str(), 1);
    state::setProgramDirectory((root / "prefix/bin").string());
    auto put = [&root](const char* folder, const char* name) {
        std::ofstream(root / folder / name) << "x";
    };
    // Each file is in every folder from its own on: the first of them wins.
    put("cwd", "a");
    for (const char* d : {"cwd", "prefix/bin"}) put(d, "b");
    for (const char* d : {"cwd", "prefix/bin", "prefix/share/zubrix"}) put(d, "c");
    for (const char* d : {"prefix/bin", "prefix/share/zubrix", "xdg/zubrix"}) put(d, "d");
    for (const char* d : {"prefix/share/zubrix", "xdg/zubrix"}) put(d, "e");
    put("xdg/zubrix", "f");
    put("prefix/bin", "help.txt");  // the build tree: the shipped files beside the executable
    EXPECT_EQ(state::findDataFile("a"), "a");
    EXPECT_EQ(state::findDataFile("b"), "b");
    EXPECT_EQ(state::findDataFile("c"), "c");
    EXPECT_EQ(state::findDataFile("d"), (root / "prefix/bin/d").string());
    EXPECT_EQ(state::findDataFile("e"), (root / "prefix/share/zubrix/e").string());
    EXPECT_EQ(state::findDataFile("f"), (root / "xdg/zubrix/f").string());
    EXPECT_EQ(state::findDataFile("none"), "none");
    // A file shipped with the program is never taken from the current folder.
    EXPECT_EQ(state::findProgramFile("a"), (root / "prefix/bin/a").string());
    EXPECT_EQ(state::findProgramFile("c"), (root / "prefix/bin/c").string());
    EXPECT_EQ(state::findProgramFile("e"), (root / "prefix/share/zubrix/e").string());
    EXPECT_EQ(state::findProgramFile("f"), (root / "xdg/zubrix/f").string());
    EXPECT_EQ(state::findProgramFile("none"), (root / "prefix/bin/none").string());
    // Without the shipped files the executable's folder is passed over.
    fs::remove(root / "prefix/bin/help.txt");
    EXPECT_EQ(state::findDataFile("d"), (root / "prefix/share/zubrix/d").string());
}

// A shipped file that cannot be read is named with the system's reason; one that no folder holds,
// with every folder it was looked for in.
TEST_F(DataFolders, AFileThatCannotBeReadIsNamedWithItsReason) {
    testfiles::TempFolder root("data-problem");
    fs::create_directories(root / "cwd");
    fs::create_directories(root / "bin/folder.txt");
    std::ofstream(root / "bin/news.txt") << "news";  // the build tree
    root.enter();
    fs::current_path(root / "cwd");
    setenv("XDG_DATA_DIRS", "/nowhere", 1);
    state::setProgramDirectory((root / "bin").string());
    const std::string bin = (root / "bin").string();
    const std::string share = (root / "share/zubrix").string();
    struct Case {
        const char* name;
        std::optional<std::string> problem;  // nothing: it is read
    };
    const Case cases[] = {
        {"news.txt", std::nullopt},
        {"missing.txt",
         "cannot open missing.txt: No such file or directory (looked in the current folder, " +
             bin + ", " + share + ", /nowhere/zubrix)"},
        {"folder.txt", "cannot open " + bin + "/folder.txt: Is a directory"},
    };
    for (const Case& c : cases) {
        std::string problem;
        const std::optional<std::string> text = state::readDataFile(c.name, &problem);
        EXPECT_EQ(text.has_value(), !c.problem) << c.name;
        if (c.problem) {
            EXPECT_EQ(problem, *c.problem);
        }
    }
}

}  // namespace
