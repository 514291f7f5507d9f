# engine/scene: the sources compiled into the engine library.
set(SOURCES
  Component.cpp
  ComponentContainer.cpp
  KeypadDispatcher.cpp
  Layer.cpp
  Node.cpp
  Scene.cpp
  Touch.cpp
  TouchDispatcher.cpp
)
