#include "app/Windowed.h"

#include <iostream>

namespace app {

int runWindowed(int, char** argv) {
    std::cerr << argv[0] << ": the window is not built yet\n";
    return 2;
}

}  // namespace app
