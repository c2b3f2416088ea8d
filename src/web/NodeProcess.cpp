// zubrix.js under Node.js takes the process's file mask before main runs. The engine's own
// starts at 0777, which would give every file the game writes (a saved game) no permissions at
// all, unlike a native run's; under Node.js the files are the real disk's (NODERAWFS).
#include <emscripten.h>
#include <sys/stat.h>

namespace {

[[gnu::constructor]] void takeProcessMask() {
    ::umask(static_cast<mode_t>(EM_ASM_INT({ return process.umask(); })));
}

}  // namespace
