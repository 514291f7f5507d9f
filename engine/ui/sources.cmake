# engine/ui: the sources compiled into the engine library.
set(SOURCES
  Menu.cpp
  MenuItem.cpp
  MenuItemImage.cpp
  MenuItemLabel.cpp
  MenuItemSprite.cpp
  ScriptErrorScreen.cpp
)
