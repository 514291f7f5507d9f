# tests/scene: the test sources of this folder's test program.
set(SOURCES
  MyGameTest.cpp
)
