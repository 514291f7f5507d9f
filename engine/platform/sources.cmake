# engine/platform: the sources compiled into the engine library.
set(SOURCES
  AudioEngine.cpp
  FileUtils.cpp
  Mp3Stream.cpp
  NotificationCenter.cpp
  PropertyList.cpp
  RecordingAudioBackend.cpp
  SdlAudioBackend.cpp
  SettingsStore.cpp
)
