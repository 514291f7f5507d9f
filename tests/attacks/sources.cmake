# tests/attacks: the test sources of this folder's test program.
set(SOURCES
  AttackField.cpp
  AttacksBindingTest.cpp
  DogSkillTest.cpp
  FiringBodiesTest.cpp
  SpecialMovesTest.cpp
)
