# attacks/: the sources compiled into the game library.
set(SOURCES
  DogSkill.cpp
  Shot.cpp
  ShotBuilders.cpp
  SpecialMoves.cpp
)
