# host/: the player's pieces (host_core); main.cpp is the player itself.
set(SOURCES
  FrameStats.cpp
  GameLibrary.cpp
  HeadlessGLContext.cpp
  InputTimeline.cpp
  OptionsParser.cpp
  Player.cpp
  PlayerArgsTable.cpp
  ScreenshotWriter.cpp
  SdlGLContext.cpp
  TiltModel.cpp
  WindowInput.cpp
)
