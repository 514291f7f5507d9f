# script/: the sources compiled into the game library.
set(SOURCES
  LuaBehaviour.cpp
  LuaEx.cpp
  LuaIntent.cpp
  LuaParam.cpp
  LuaTableWalk.cpp
  Variant.cpp
  VariantInt.cpp
  VariantLess.cpp
  VariantMap.cpp
)
