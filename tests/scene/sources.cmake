# tests/scene: the test sources of this folder's test program.
set(SOURCES
  GameLayerTest.cpp
  MyGameTest.cpp
  RoundFixture.cpp
  RoundPreloadTest.cpp
  LostTargetsTest.cpp
  RoundProbeTest.cpp
  SameRoundTwiceTest.cpp
  ShakyActionTest.cpp
  TimerQueueTest.cpp
)
