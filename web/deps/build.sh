#!/usr/bin/env bash
# build.sh <source dir> <prefix>
# Builds the engine's C libraries with emcc from the unpacked Debian
# sources in <source dir> (fetch.sh) into <prefix>/include and
# <prefix>/lib, as static WebAssembly libraries. Small libraries are
# compiled file by file: their own build systems want libtool or run
# test programs, which a cross build cannot.
set -euo pipefail
src=$1
prefix=$2
jobs=${JOBS:-4}
work=$prefix.work
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix/include" "$prefix/lib"
# Third-party code: its warnings are not ours to fix.
cflags=(-O2 -w)

# compile_lib <name> <include flags...> -- <files...>: lib<name>.a
compile_lib() {
  local name=$1
  shift
  local flags=()
  while [ "$1" != "--" ]; do flags+=("$1"); shift; done
  shift
  local out=$work/$name
  mkdir -p "$out"
  printf '%s\n' "$@" | xargs -P "$jobs" -I{} sh -c 'f={}; emcc '"${cflags[*]} ${flags[*]}"' -c "$f" -o "'"$out"'/$(basename "$f").o"'
  emar rcs "$prefix/lib/lib$name.a" "$out"/*.o
}

echo "web deps: zlib"
z=$src/zlib-1.2.13.dfsg
compile_lib z -DHAVE_UNISTD_H -- $(cd "$z" && ls "$z"/{adler32,compress,crc32,deflate,gzclose,gzlib,gzread,gzwrite,infback,inffast,inflate,inftrees,trees,uncompr,zutil}.c)
cp "$z/zlib.h" "$z/zconf.h" "$prefix/include/"

echo "web deps: minizip"
m=$src/minizip-1.1
compile_lib minizip -I"$prefix/include" -DNOCRYPT -DIOAPI_NO_64 -- "$m/ioapi.c" "$m/unzip.c" "$m/zip.c"
mkdir -p "$prefix/include/minizip"
cp "$m"/{ioapi,unzip,zip}.h "$prefix/include/minizip/"

echo "web deps: libpng"
p=$src/libpng1.6-1.6.39
cp "$p/scripts/pnglibconf.h.prebuilt" "$work/pnglibconf.h"
compile_lib png16 -I"$prefix/include" -I"$work" -DPNG_ARM_NEON_OPT=0 -- \
  "$p"/{png,pngerror,pngget,pngmem,pngpread,pngread,pngrio,pngrtran,pngrutil,pngset,pngtrans,pngwio,pngwrite,pngwtran,pngwutil}.c
cp "$p/png.h" "$p/pngconf.h" "$work/pnglibconf.h" "$prefix/include/"
ln -s libpng16.a "$prefix/lib/libpng.a"

echo "web deps: Lua 5.1"
l=$src/lua5.1-5.1.5/src
mkdir -p "$work/lua-include"
echo '#define DEB_HOST_MULTIARCH "wasm32-emscripten"' >"$work/lua-include/lua5.1-deb-multiarch.h"
compile_lib lua5.1 -I"$work/lua-include" -DLUA_USE_POSIX -- \
  $(ls "$l"/*.c | grep -v -e '/lua\.c$' -e '/luac\.c$' -e '/print\.c$')
mkdir -p "$prefix/include/lua5.1"
cp "$l"/{lua.h,luaconf.h,lualib.h,lauxlib.h} "$work/lua-include/lua5.1-deb-multiarch.h" "$prefix/include/lua5.1/"

echo "web deps: tolua++"
t=$src/tolua++-1.0.93
compile_lib tolua++5.1 -I"$prefix/include/lua5.1" -I"$t/include" -- "$t"/src/lib/*.c
cp "$t/include/tolua++.h" "$prefix/include/lua5.1/"

echo "web deps: pugixml"
x=$src/pugixml-1.13/src
(
  cflags=(-O2 -w -std=c++17)
  compile_lib pugixml -- "$x/pugixml.cpp"
)
cp "$x/pugixml.hpp" "$x/pugiconfig.hpp" "$prefix/include/"

echo "web deps: SQLite (its amalgamation made natively first)"
s=$src/sqlite3-3.40.1
mkdir -p "$work/sqlite-native"
(cd "$work/sqlite-native" && "$s/configure" --disable-tcl --disable-readline >configure.log 2>&1 && make -j "$jobs" sqlite3.c >make.log 2>&1) || {
  echo "web deps: making the SQLite amalgamation failed (logs in $work/sqlite-native)" >&2
  exit 1
}
compile_lib sqlite3 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_FOREIGN_KEYS=0 -- "$work/sqlite-native/sqlite3.c"
cp "$work/sqlite-native/sqlite3.h" "$work/sqlite-native/sqlite3ext.h" "$prefix/include/"

echo "web deps: libjpeg-turbo"
j=$src/libjpeg-turbo-2.1.5
# Its size probes would run node with a flag node 20 rejects: the sizes
# are wasm32's.
emcmake cmake -S "$j" -B "$work/jpeg" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF \
  -DHAVE_SIZE_T=TRUE -DSIZE_T=4 -DHAVE_UNSIGNED_LONG=TRUE -DUNSIGNED_LONG=4 >"$work/jpeg.log" 2>&1
cmake --build "$work/jpeg" -j "$jobs" --target jpeg-static >>"$work/jpeg.log" 2>&1
cp "$work/jpeg/libjpeg.a" "$prefix/lib/"
cp "$j/jpeglib.h" "$j/jmorecfg.h" "$j/jerror.h" "$work/jpeg/jconfig.h" "$prefix/include/"

# With the zlib above, as Debian's build does (its own copy would clash).
echo "web deps: FreeType"
f=$src/freetype-2.12.1+dfsg
emcmake cmake -S "$f" -B "$work/freetype" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DBUILD_SHARED_LIBS=OFF -DFT_REQUIRE_ZLIB=TRUE -DZLIB_INCLUDE_DIR="$prefix/include" \
  -DZLIB_LIBRARY="$prefix/lib/libz.a" -DFT_DISABLE_BZIP2=TRUE -DFT_DISABLE_PNG=TRUE \
  -DFT_DISABLE_HARFBUZZ=TRUE -DFT_DISABLE_BROTLI=TRUE >"$work/freetype.log" 2>&1
cmake --build "$work/freetype" -j "$jobs" >>"$work/freetype.log" 2>&1
cmake --install "$work/freetype" >>"$work/freetype.log" 2>&1

rm -rf "$work"
echo "web deps: built into $prefix"
