# player/: the sources compiled into the game library.
set(SOURCES
  Actor.cpp
  ActorLooks.cpp
  ActorModes.cpp
  ActorPickups.cpp
  HeroScript.cpp
)

# What the scripts may read of the hero, and the debug prop hand-out (module Hero).
set(BINDING_PACKAGES
  lua/Hero.pkg
)
