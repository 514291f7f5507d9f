# tests/support: the helpers every test program links (test_support);
# TestMain.cpp is each program's main.
set(SOURCES
  EngineFixture.cpp
  HeadlessGL.cpp
  RecordedAudio.cpp
)
