// The recording audio backend every engine-fixture test runs with: what the
// audio engine was asked, oldest first, since the last clearRequests().
#pragma once

#include "engine/platform/RecordingAudioBackend.h"

namespace testsupport {

// Installed in the audio engine on first use; kept for the process.
engine::RecordingAudioBackend& recordedAudio();

}  // namespace testsupport
