# engine/script: the sources compiled into the engine library.
set(SOURCES
  LuaAllocator.cpp
  LuaBindingSupport.cpp
  LuaEngine.cpp
  LuaManualBindings.cpp
  LuaStack.cpp
  MemoryZipReader.cpp
  ModuleLoader.cpp
  ScriptErrors.cpp
  ScriptTimer.cpp
  Xxtea.cpp
  lua/ActionsManual.cpp
  lua/BaseManual.cpp
  lua/PlatformManual.cpp
  lua/RenderManual.cpp
  lua/SceneManual.cpp
  lua/UIManual.cpp
)

# The engine's tolua++ binding: Engine.pkg first, then the packages it
# pulls in.
set(BINDING_PACKAGES
  lua/Engine.pkg
  lua/Actions.pkg
  lua/Base.pkg
  lua/Director.pkg
  lua/Platform.pkg
  lua/Render.pkg
  lua/Scene.pkg
  lua/Support.pkg
  lua/UI.pkg
)
