# tests/player: the test sources of this folder's test program.
set(SOURCES
  ActorCoreTest.cpp
  ActorModesTest.cpp
  ActorPickupsTest.cpp
  HeroFixture.cpp
  HeroScriptTest.cpp
)
