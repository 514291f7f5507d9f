# tutorial/: the sources compiled into the game library.
set(SOURCES
  HelpTestLayer.cpp
  HxTeachLayer.cpp
  JiaoCheng.cpp
  TeachHint.cpp
  TestMonster.cpp
  TutorialProbe.cpp
)

# Read-only view of the guided round for scripts (module Tutorial).
set(BINDING_PACKAGES
  lua/Tutorial.pkg
)
