# demo/art: the sample package's recipes (demo_art), compiled into assetgen.
set(SOURCES
  Art.cpp
  Fonts.cpp
  Hero.cpp
  Icons.cpp
  Monsters.cpp
  Pictures.cpp
  Preview.cpp
  Screens.cpp
  Skills.cpp
  Sounds.cpp
  Texts.cpp
)
