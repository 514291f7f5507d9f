include_guard(GLOBAL)

# The web build's C libraries, built with emcc from Debian's sources by
# web/deps/deps.sh into WEB_DEPS_PREFIX, under the target names the native
# build gets from pkg-config and CMake's find modules. GL ES 2.0 (WebGL 1)
# and EGL are emscripten's own.
set(WEB_DEPS_PREFIX "" CACHE PATH "The prefix web/deps/deps.sh built the web build's libraries into")
if(NOT EXISTS "${WEB_DEPS_PREFIX}/.complete")
  message(FATAL_ERROR "WEB_DEPS_PREFIX ('${WEB_DEPS_PREFIX}') holds no libraries built by web/deps/deps.sh")
endif()

# web_library(<target> <library file> [<include subfolder>])
function(web_library target file)
  set(include_dir ${WEB_DEPS_PREFIX}/include)
  if(ARGC GREATER 2)
    set(include_dir ${include_dir}/${ARGV2})
  endif()
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES
    IMPORTED_LOCATION ${WEB_DEPS_PREFIX}/lib/${file}
    INTERFACE_INCLUDE_DIRECTORIES ${include_dir})
endfunction()

web_library(PkgConfig::LUA liblua5.1.a lua5.1)
web_library(PkgConfig::MINIZIP libminizip.a minizip)
web_library(PNG::PNG libpng16.a)
web_library(JPEG::JPEG libjpeg.a)
web_library(Freetype::Freetype libfreetype.a freetype2)
web_library(SQLite::SQLite3 libsqlite3.a)
web_library(ZLIB::ZLIB libz.a)
web_library(pugixml::pugixml libpugixml.a)
set(TOLUA_LIBRARY ${WEB_DEPS_PREFIX}/lib/libtolua++5.1.a)
set(TOLUA_INCLUDE_DIR ${WEB_DEPS_PREFIX}/include/lua5.1)
# minizip and libpng use zlib.
set_property(TARGET PkgConfig::MINIZIP PNG::PNG APPEND PROPERTY INTERFACE_LINK_LIBRARIES ZLIB::ZLIB)
