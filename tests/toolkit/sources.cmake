# tests/toolkit: the test sources of this folder's test program.
set(SOURCES
  DataInputStreamTest.cpp
  DrawingNodesTest.cpp
  HxSpriteXTest.cpp
  ResourcesManagerTest.cpp
  SPXDataTest.cpp
  SPXWriterTest.cpp
  SmallPiecesTest.cpp
  SpriteXRenderTest.cpp
  SpxFuzzTest.cpp
  TestPackage.cpp
)
