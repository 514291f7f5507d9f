# world/: the sources compiled into the game library.
set(SOURCES
  GameObj.cpp
  GameObjManager.cpp
  Money.cpp
  MoneyCreater.cpp
  PickupProbe.cpp
  Prop.cpp
  PropCreater.cpp
  SkillLevel.cpp
  SpawnPoint.cpp
  SuperObj.cpp
)

# Read-only views of coins and props for scripts (module Pickups).
set(BINDING_PACKAGES
  lua/Pickups.pkg
)
