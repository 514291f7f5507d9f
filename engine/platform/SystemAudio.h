// The platform's sound system, chosen by the build: SDL2_mixer on the
// desktop (SdlAudioBackend), Web Audio in the browser (WebAudioBackend).
#pragma once

#include "engine/platform/AudioBackend.h"

namespace engine {

// A new backend for the engine to own, or null (logged) when the platform
// has no sound; the engine then stays silent.
AudioBackend* openSystemAudioBackend();

}  // namespace engine
