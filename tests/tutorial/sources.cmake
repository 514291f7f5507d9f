# tests/tutorial: the test sources of this folder's test program.
set(SOURCES
  HelpTestLayerTest.cpp
  JiaoChengTest.cpp
  TestMonsterTest.cpp
  TutorialFixture.cpp
)
