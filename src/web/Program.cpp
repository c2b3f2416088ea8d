#include "web/Program.h"

#include <emscripten.h>
#include <sys/stat.h>

#include <string>

namespace web {

void adoptNodeProcess(char** argv) {
    const bool underNode = EM_ASM_INT({ return typeof process == 'object' && !!process.umask; });
    if (!underNode) return;
    // The string the engine returns lives until its next call: the program keeps a copy.
    static std::string script = emscripten_run_script_string("process.argv[1] || ''");
    if (!script.empty()) argv[0] = script.data();
    ::umask(static_cast<mode_t>(EM_ASM_INT({ return process.umask(); })));
}

}  // namespace web
