# tests/app: the test sources of this folder's test program.
set(SOURCES
  CurTimeTest.cpp
  GameDataCountTest.cpp
  GlobalObjTest.cpp
  HostBridgeTest.cpp
  HxScreenChangerTest.cpp
  LifecycleTest.cpp
  LinkTest.cpp
)
