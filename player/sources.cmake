# player/: the sources compiled into the game library.
set(SOURCES
  Actor.cpp
)
