# enemies/: the sources compiled into the game library.
set(SOURCES
  Monster.cpp
  MonsterCreater.cpp
)
