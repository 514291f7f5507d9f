# engine/platform: the sources compiled into the engine library.
set(SOURCES
  AudioDeviceOpener.cpp
  AudioEngine.cpp
  AudioRequestQueue.cpp
  FileUtils.cpp
  NotificationCenter.cpp
  PropertyList.cpp
  RecordingAudioBackend.cpp
  SdlAudioBackend.cpp
  SettingsStore.cpp
)
