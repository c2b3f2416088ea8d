#include "qt/SoundLibrary.h"

#include <dlfcn.h>

#include <future>
#include <thread>

namespace qtui::sound {

namespace {

// The name the alsa library gives its error reporter (its header is not needed for this alone).
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err,
                                  const char* format, ...);
constexpr const char* kAlsaLibrary = "libasound.so.2";

void silentAlsa(const char*, int, const char*, int, const char*, ...) {}
void silentSdl(void*, int, SDL_LogPriority, const char*) {}

// The symbol `name` of `library` (or of the libraries it needs) as a function pointer.
template <class Pointer>
bool bind(Pointer& pointer, void* library, const char* name) {
    pointer = reinterpret_cast<Pointer>(dlsym(library, name));
    return pointer != nullptr;
}

// ALSA reports a missing card on standard error before SDL hears of it; the library is shared
// with SDL's ALSA driver, so its reporter is silenced here for both.
void silenceAlsa() {
    void* alsa = dlopen(kAlsaLibrary, RTLD_LAZY | RTLD_LOCAL);
    int (*setHandler)(AlsaErrorHandler) = nullptr;
    if (alsa && bind(setHandler, alsa, "snd_lib_error_set_handler")) setHandler(silentAlsa);
}

bool openSdl(Sdl& api) {
    void* mixer = dlopen(kMixerLibrary, RTLD_LAZY | RTLD_LOCAL);  // opens kSdlLibrary with it
    if (!mixer) return false;
    bool whole = true;
#define ZUBRIX_BIND(name) whole = bind(api.name, mixer, #name) && whole;
    ZUBRIX_SDL_FUNCTIONS(ZUBRIX_BIND)
#undef ZUBRIX_BIND
    if (whole) api.SDL_LogSetOutputFunction(silentSdl, nullptr);
    return whole;
}

bool openSynth(Synth& api) {
    void* synth = dlopen(kSynthLibrary, RTLD_LAZY | RTLD_LOCAL);
    if (!synth) return false;
    bool whole = true;
#define ZUBRIX_BIND(name) whole = bind(api.name, synth, #name) && whole;
    ZUBRIX_SYNTH_FUNCTIONS(ZUBRIX_BIND)
#undef ZUBRIX_BIND
    if (!whole) return false;
    for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level) {
        api.fluid_set_log_function(level, nullptr, nullptr);
    }
    return true;
}

// Opens SDL with SDL_mixer on a thread of its own. The libraries stay open for the life of the
// process.
class Loader {
public:
    Loader()
        : thread_([this] {
              silenceAlsa();
              ready_.set_value(openSdl(sdl_) ? &sdl_ : nullptr);
          }) {}
    ~Loader() { thread_.join(); }
    Loader(const Loader&) = delete;
    Loader& operator=(const Loader&) = delete;

    const Sdl* sdl() const { return open_.get(); }

private:
    Sdl sdl_;
    std::promise<const Sdl*> ready_;
    std::shared_future<const Sdl*> open_ = ready_.get_future().share();
    std::thread thread_;  // last: it uses every member above
};

Loader& loader() {
    static Loader once;
    return once;
}

}  // namespace

void preload() { loader(); }

const Sdl* sdl() { return loader().sdl(); }

// Only when a piece has to be synthesised: music rendered before needs none of it.
const Synth* synth() {
    static Synth api;
    static const bool open = openSynth(api);
    return open ? &api : nullptr;
}

}  // namespace qtui::sound
