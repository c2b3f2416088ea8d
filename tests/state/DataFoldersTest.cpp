// Where the shipped files are looked for: beside the executable, the install relative to it, then
// $XDG_DATA_DIRS as the XDG base directory rules read it.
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
    state::setProgramDirectory("/opt/z/bin");
    std::vector<std::string> want = {"/opt/z/bin", "/opt/z/share/zubrix"};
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
        XdgCase{"RelativeAndEmptySkipped", "rel::/c:", {"/c/zubrix"}}),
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
}

}  // namespace
