# tests/world: the test sources of this folder's test program.
set(SOURCES
  GameObjManagerTest.cpp
  GameObjTest.cpp
  PickupsTest.cpp
)
