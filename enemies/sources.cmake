# enemies/: the sources compiled into the game library.
set(SOURCES
  EnemyProbe.cpp
  Monster.cpp
  MonsterCreater.cpp
  MonsterKinds.cpp
)

# Read-only views of the monsters for scripts (module Enemies).
set(BINDING_PACKAGES
  lua/Enemies.pkg
)
