# engine/render: the sources compiled into the engine library.
set(SOURCES
  AtlasNode.cpp
  BMFontConfiguration.cpp
  ClipVolume.cpp
  DrawPrimitives.cpp
  SolidRect.cpp
  FontLocator.cpp
  FontRasterizer.cpp
  GLContextRecovery.cpp
  GLStateCache.cpp
  Image.cpp
  LabelBMFont.cpp
  LabelTTF.cpp
  MatrixStack.cpp
  ParticleSystem.cpp
  ParticleSystemQuad.cpp
  PictureDecodeAhead.cpp
  PngRowReader.cpp
  ProgressTimer.cpp
  ShaderCache.cpp
  ShaderProgram.cpp
  Sprite.cpp
  SpriteBatcher.cpp
  SpriteFrame.cpp
  SpriteFrameCache.cpp
  TextWrap.cpp
  Texture2D.cpp
  TextureAtlas.cpp
  TextureCache.cpp
)
# The system's fonts: fontconfig on the desktop; a page has only the
# fonts its package brings. The off-screen context is Mesa's surfaceless
# EGL (headless runs and pixel tests); a page draws into its canvas.
set(DESKTOP_SOURCES
  FontconfigMatch.cpp
  OffscreenGLContext.cpp
)
set(WEB_SOURCES
  NoSystemFontMatch.cpp
)
