# sources/: the sources compiled into the game library.
set(SOURCES
  module/VornModule.cpp
)
