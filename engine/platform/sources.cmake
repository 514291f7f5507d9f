# engine/platform: the sources compiled into the engine library.
set(SOURCES
  AudioDeviceOpener.cpp
  AudioEngine.cpp
  AudioRequestQueue.cpp
  FileUtils.cpp
  Mp3Stream.cpp
  NotificationCenter.cpp
  PropertyList.cpp
  RecordingAudioBackend.cpp
  SettingsStore.cpp
)
# The system's sound: SDL2_mixer on the desktop, Web Audio in the browser.
set(DESKTOP_SOURCES
  SdlAudioBackend.cpp
)
set(WEB_SOURCES
  WebAudioBackend.cpp
)
