#include "audio/SoundLibrary.h"

#include <dlfcn.h>

#include <future>
#include <thread>

namespace audio::sound {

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

// Opens SDL with SDL_mixer on a thread of its own, and with `startDriver` starts SDL's sound
// driver there too (its first start is the slow one: a sound server's or D-Bus's answer), so that
// the player's own start of it, later, finds it running. The libraries stay open for the life of
// the process.
class Loader {
public:
    explicit Loader(bool startDriver)
        : thread_([this, startDriver] {
              silenceAlsa();
              const bool open = openSdl(sdl_);
              if (open && startDriver) {
                  // Left to SDL, SIGINT and SIGTERM would become quit events nobody reads.
                  sdl_.SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
                  driverStarted_ = sdl_.SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
              }
              ready_.set_value(open ? &sdl_ : nullptr);
          }) {}
    ~Loader() {
        thread_.join();
        if (driverStarted_) sdl_.SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Loader(const Loader&) = delete;
    Loader& operator=(const Loader&) = delete;

    const Sdl* sdl() const { return open_.get(); }

private:
    Sdl sdl_;
    bool driverStarted_ = false;
    std::promise<const Sdl*> ready_;
    std::shared_future<const Sdl*> open_ = ready_.get_future().share();
    std::thread thread_;  // last: it uses every member above
};

Loader& loader(bool startDriver = false) {
    static Loader once(startDriver);
    return once;
}

}  // namespace

void preload() { loader(true); }

const Sdl* sdl() { return loader().sdl(); }

// Only when a piece has to be synthesised: music rendered before needs none of it.
const Synth* synth() {
    static Synth api;
    static const bool open = openSynth(api);
    return open ? &api : nullptr;
}

}  // namespace audio::sound
