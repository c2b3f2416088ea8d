// The tests' one temporary folder: a fresh empty folder under the system's temporary folder,
// `zubrix-TAG-` and a part of its own (mkdtemp), so that test programs, their parallel cases and
// other builds never share one; removed with everything in it when the object goes. enter()
// makes it the current directory until then.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace testfiles {

class TempFolder {
public:
    explicit TempFolder(const std::string& tag) {
        std::string name =
            (std::filesystem::temp_directory_path() / ("zubrix-" + tag + "-XXXXXX")).string();
        if (!::mkdtemp(name.data())) throw std::runtime_error("cannot make a folder " + name);
        path_ = name;
    }
    ~TempFolder() {
        std::error_code ec;
        if (before_) std::filesystem::current_path(*before_, ec);
        // A test may have taken its own rights to the folder away.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    // The current directory from now until the folder goes.
    void enter() {
        if (!before_) before_ = std::filesystem::current_path();
        std::filesystem::current_path(path_);
    }
    // Removes everything in the folder.
    void clear() const {
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            std::filesystem::remove_all(entry.path());
        }
    }

private:
    std::filesystem::path path_;
    std::optional<std::filesystem::path> before_;
};

}  // namespace testfiles
