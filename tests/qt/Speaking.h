// The window's language for a test: taken with the build's English texts before the real
// window's platform is made, as the game takes it; Russian again afterwards. The build's folder is
// ZUBRIX_BUILD_DIR, where the game's data files lie.
#pragma once

#include "qt/Translation.h"
#include "state/TextFile.h"

namespace qttest {

struct Speaking {
    explicit Speaking(qtui::Language language) {
        state::setProgramDirectory(ZUBRIX_BUILD_DIR);
        loaded = qtui::setLanguage(language);
    }
    ~Speaking() { qtui::setLanguage(qtui::Language::Russian); }
    Speaking(const Speaking&) = delete;
    Speaking& operator=(const Speaking&) = delete;

    bool loaded;
};

}  // namespace qttest
