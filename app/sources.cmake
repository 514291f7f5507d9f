# app/: the sources compiled into the game library.
set(SOURCES
  AppDelegate.cpp
  CurTime.cpp
  GameBindings.cpp
  GameDataCount.cpp
  GlobalObj.cpp
  HxScreenChanger.cpp
  JniEntry.cpp
  Link.cpp
  MissionProgress.cpp
  LinkBinding.cpp
  NativeEntry.cpp
  ProjectConfig.cpp
  StartupCall.cpp
  host/PlayerArgsBuilder.cpp
  host/PlayerBridge.cpp
)

# The game's tolua++ binding (Link and its helpers).
set(BINDING_PACKAGES
  lua/Link.pkg
)
