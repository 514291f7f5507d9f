# tests/script: the test sources of this folder's test program.
set(SOURCES
  LuaBehaviourTest.cpp
  LuaExTest.cpp
  LuaParamTest.cpp
  ScriptFixture.cpp
  VariantTest.cpp
)
