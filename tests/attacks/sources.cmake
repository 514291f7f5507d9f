# tests/attacks: the test sources of this folder's test program.
set(SOURCES
  AttackField.cpp
  AttacksBindingTest.cpp
  DaZhaoTest.cpp
  DogSkillTest.cpp
  FiringBodiesTest.cpp
  ShotBuilderTest.cpp
  ShotFixture.cpp
  ShotHitTest.cpp
  ShotMoveTest.cpp
  ShotScriptTest.cpp
)
