# scene/: the sources compiled into the game library.
set(SOURCES
  MyGame.cpp
)
