# host/: the player's pieces (host_core); main.cpp is the player itself.
set(SOURCES
  FramePacer.cpp
  FrameStats.cpp
  GameLibrary.cpp
  HeadlessGLContext.cpp
  InputTimeline.cpp
  InterruptSignals.cpp
  OptionsParser.cpp
  Player.cpp
  PlayerArgsTable.cpp
  PrintableText.cpp
  ScreenshotWriter.cpp
  SdlGLContext.cpp
  TiltModel.cpp
  WindowInput.cpp
)
