# attacks/: the sources compiled into the game library.
set(SOURCES
  ActorSpecialMoves.cpp
  DiYuTanKeBody.cpp
  DogSkill.cpp
  GeLingJiQiangBody.cpp
  MuzzleShot.cpp
  PlayerCannonBody.cpp
  PlayerSimpleBody.cpp
  Shot.cpp
  ShotBuilders.cpp
  SpecialMoveCast.cpp
  SpecialMoves.cpp
)

# Read-only views of the staffs and the firing bodies for scripts (module Attacks).
set(BINDING_PACKAGES
  lua/Attacks.pkg
)
