# engine/core: the sources compiled into the engine library.
set(SOURCES
  Application.cpp
  Director.cpp
  GLView.cpp
  HeapTuning.cpp
  Scheduler.cpp
)
