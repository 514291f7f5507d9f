# engine/base: the sources compiled into the engine library.
set(SOURCES
  AutoreleasePool.cpp
  Dictionary.cpp
  Log.cpp
  MappedAllocator.cpp
  Mat4.cpp
  ObjectArray.cpp
  Ref.cpp
  ScriptEngine.cpp
  StringObject.cpp
)
