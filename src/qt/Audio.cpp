#include "qt/Audio.h"

namespace qtui {

Audio::Audio() = default;
Audio::~Audio() = default;

std::string Audio::command(forms::MediaPlayer&, forms::MediaOp, const std::string&) {
    return "Немогу открыть устройство";
}

void Audio::poll() {}

}  // namespace qtui
