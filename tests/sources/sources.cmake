# tests/sources: the test sources of this folder's test program.
set(SOURCES
  VornModuleResourcesTest.cpp
  VornModuleTest.cpp
)
