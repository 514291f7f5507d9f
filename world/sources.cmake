# world/: the sources compiled into the game library.
set(SOURCES
  GameObj.cpp
  GameObjManager.cpp
  Money.cpp
  MoneyCreater.cpp
  Prop.cpp
  PropCreater.cpp
  SkillLevel.cpp
  SuperObj.cpp
)
