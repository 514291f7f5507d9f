// The platform's sound system, chosen by the build: SDL2_mixer on the
// desktop (SdlAudioBackend), Web Audio in the browser (WebAudioBackend).
#pragma once

#include <string>

#include "engine/platform/AudioBackend.h"

namespace engine {

// A new backend for the engine to own, or null with the reason in `error`
// when the platform has no sound; the engine then stays silent.
AudioBackend* openSystemAudioBackend(std::string& error);
// Whether opening the device is worth a thread of its own: SDL probes its
// drivers for a tenth of a second; the page has no threads and Web Audio
// opens at once.
bool systemAudioOpensOnThread();

}  // namespace engine
