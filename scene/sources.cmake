# scene/: the sources compiled into the game library.
set(SOURCES
  GameLayer.cpp
  HxCMDRuner.cpp
  MyGame.cpp
  RoundAnimations.cpp
  RoundPreload.cpp
  RoundProbe.cpp
  ShakyAction.cpp
  TimerQueue.cpp
)

# Read-only views of the round for scripts (module Round).
set(BINDING_PACKAGES
  lua/Round.pkg
)
