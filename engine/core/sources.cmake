# engine/core: the sources compiled into the engine library.
set(SOURCES
  Application.cpp
  Director.cpp
  GLView.cpp
  Scheduler.cpp
)
