# attacks/: the sources compiled into the game library.
set(SOURCES
  ActorDaZhao.cpp
  DaZhao.cpp
  DaZhaoCast.cpp
  DaZhaoShotBuilders.cpp
  DiYuTanKeBody.cpp
  DogSkill.cpp
  FlyingShotBuilders.cpp
  GeLingJiQiangBody.cpp
  GunShotBuilders.cpp
  MonsterPositions.cpp
  MoonRabbitShotBuilders.cpp
  MuzzleShot.cpp
  PlayerCannonBody.cpp
  PlayerSimpleBody.cpp
  RingShotBuilders.cpp
  Shot.cpp
  ShotBuilders.cpp
  ShotPictures.cpp
  StraightFlyer.cpp
)

# Read-only views of the staffs and the firing bodies for scripts (module Attacks).
set(BINDING_PACKAGES
  lua/Attacks.pkg
)

# The script view of every shot (module Shot).
set(SHOT_BINDING_PACKAGES
  lua/Shot.pkg
)
