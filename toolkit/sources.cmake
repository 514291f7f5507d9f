# toolkit/: the game's helpers, compiled into the game library.
set(SOURCES
  AudioManager.cpp
  HxAccelerateManager.cpp
  HxAtlasLabel.cpp
  HxColorUtils.cpp
  HxConvert.cpp
  HxData.cpp
  HxDrawNode.cpp
  HxExtendSprite.cpp
  HxPaEffect.cpp
  HxValue.cpp
  HxWallClock.cpp
  HxXml.cpp
  ResourcesManager.cpp
  ShapeData.cpp
)

# The SPX animation format: the byte reader, the animation data and the node
# that draws it. A library of its own (spx_format) that the game links and
# the SPX reader's sanitizer test builds again.
set(SPX_SOURCES
  DataInputStream.cpp
  HxSpriteX.cpp
  SPXData.cpp
)
