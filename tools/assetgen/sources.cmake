# tools/assetgen: the asset generator's machinery (assetgen_core); main.cpp is
# the tool itself.
set(SOURCES
  AtlasPacker.cpp
  Canvas.cpp
  ContactSheet.cpp
  Mp3Encoder.cpp
  Package.cpp
  Png.cpp
  SPXWriter.cpp
  Shape.cpp
  Sound.cpp
  SpxAnimation.cpp
  TextRenderer.cpp
)
