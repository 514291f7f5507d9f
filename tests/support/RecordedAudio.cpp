#include "support/RecordedAudio.h"

#include "engine/platform/AudioEngine.h"

namespace testsupport {

engine::RecordingAudioBackend& recordedAudio()
{
    // Never destroyed: the audio engine may still end() at process exit.
    static auto* recorder = new engine::RecordingAudioBackend();
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    if (audio->getInstalledBackend() != recorder) audio->installBackend(recorder);
    return *recorder;
}

}  // namespace testsupport
