# tests/enemies: the test sources of this folder's test program.
set(SOURCES
  EnemyProbeTest.cpp
  MonsterCreaterTest.cpp
  MonsterTest.cpp
)
