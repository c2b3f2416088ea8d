// zubrix: the game in its window, or `zubrix --headless FILE` to play a scenario.
#include <cstring>
#include <iostream>

#include "app/Startup.h"

#ifdef ZUBRIX_HAS_QT
#include "app/Windowed.h"
#endif

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--headless") == 0) {
        if (argc != 3) {
            std::cerr << "usage: " << argv[0] << " --headless FILE\n";
            return 2;
        }
        std::ios::sync_with_stdio(false);
        return app::runScenario(argv[2], argv[0], std::cout, std::cerr);
    }
#ifdef ZUBRIX_HAS_QT
    return app::runWindowed(argc, argv);
#else
    std::cerr << "this build has no window: use " << argv[0] << " --headless FILE\n";
    return 2;
#endif
}
