# SPDX-FileCopyrightText: 2026 The ГЕКСАГРАФ developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=sh
# Sourced by tools/build-windows.sh once Qt and libjpeg are in $PREFIX: builds the program
# into $BUILD, lays out the portable folder, zips it and makes the installer.

if [ ! -f "$ROOT/LICENSE" ]; then
  echo "LICENSE is missing at the top of the clone: the zip and the installer must carry it" >&2
  exit 1
fi

cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
  -DGEKSAGRAF_WINDOWS_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$HOST_CMAKE_DIR" \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DGEKSAGRAF_BENCH=OFF >"$BUILD/configure.log" ||
  { cat "$BUILD/configure.log" >&2; exit 1; }
cmake --build "$BUILD" -j "$JOBS" --target geksagraf

VERSION=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD/CMakeCache.txt")
NAME=geksagraf-$VERSION
STAGE=$BUILD/$NAME
GCC_RUNTIME=$(dirname "$("$MINGW-g++-posix" -print-libgcc-file-name)")
ZIP=$BUILD/$NAME-windows-x64.zip
SETUP=$BUILD/$NAME-setup.exe

# Nothing to do when both are newer than everything they are made of.
if [ -f "$ZIP" ] && [ -f "$SETUP" ] &&
   [ -z "$(find "$BUILD/geksagraf.exe" "$ROOT/LICENSE" "$ROOT/resources/geksagraf.nsi" \
             "$ROOT/tools/package-windows.sh" "$PREFIX/.complete" -newer "$ZIP" 2>/dev/null)" ]; then
  echo "$ZIP"
  echo "$SETUP"
  return 0
fi

# Qt beside the program, so that the user can replace it; qt.conf keeps Qt from looking
# for its plugins where it was built.
rm -rf "$STAGE"
mkdir -p "$STAGE/platforms" "$STAGE/styles" "$STAGE/licences"
cp "$BUILD/geksagraf.exe" "$STAGE/"
for lib in Qt6Core Qt6Gui Qt6Widgets; do cp "$PREFIX/bin/$lib.dll" "$STAGE/"; done
cp "$PREFIX/plugins/platforms/qwindows.dll" "$STAGE/platforms/"
cp "$PREFIX/plugins/styles/qwindowsvistastyle.dll" "$STAGE/styles/"
cp "$GCC_RUNTIME/libgcc_s_seh-1.dll" "$GCC_RUNTIME/libstdc++-6.dll" \
   "/usr/$MINGW/lib/libwinpthread-1.dll" "$STAGE/"
find "$STAGE" -name '*.exe' -o -name '*.dll' | while read -r binary; do
  "$MINGW-strip" --strip-unneeded "$binary"
done
printf '[Paths]\nPrefix = .\nPlugins = .\n' >"$STAGE/qt.conf"

cp "$ROOT/LICENSE" "$STAGE/LICENSE.txt"
cp -r "$PREFIX/licences/qt" "$PREFIX/licences/libjpeg-turbo" "$STAGE/licences/"
# Where the libraries' source is, as their licences ask.
one_line() { printf '%s' "$1" | tr -s ' \n' '  '; }
printf '%s\n' "Qt is built unchanged from Debian's source package qt6-base $QT_VERSION" \
  "(apt-get source qt6-base=$QT_VERSION), configured with" \
  "-xplatform win32-g++ -qt-host-path /usr $(one_line "$QT_SWITCHES")." >"$STAGE/licences/qt/SOURCE.txt"
printf '%s\n' "libjpeg-turbo is built unchanged from Debian's source package libjpeg-turbo $JPEG_VERSION" \
  "(apt-get source libjpeg-turbo=$JPEG_VERSION), configured with $(one_line "$JPEG_SWITCHES")." \
  >"$STAGE/licences/libjpeg-turbo/SOURCE.txt"
mkdir -p "$STAGE/licences/mingw-w64"
cp /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright "$STAGE/licences/mingw-w64/gcc-runtime.txt"
cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$STAGE/licences/mingw-w64/winpthreads.txt"

# The installer is made after the zip; neither stays from an earlier run that failed.
rm -f "$ZIP" "$SETUP"
(cd "$BUILD" && zip -qr -X "$ZIP" "$NAME")

# The uninstaller removes exactly the files the installer put down, deepest first.
# shellcheck disable=SC2016,SC1003 # NSIS's variable, and a backslash for tr
find "$STAGE" -mindepth 1 -depth \( -type d -printf 'RMDir "$INSTDIR/%P"\n' \) \
  -o -printf 'Delete "$INSTDIR/%P"\n' | tr / '\\' >"$BUILD/uninstall-files.nsh"

makensis -V2 -DVERSION="$VERSION" -DSTAGE="$STAGE" -DOUTFILE="$SETUP" \
  -DICON="$ROOT/resources/icons/geksagraf.ico" -DUNINSTALL_FILES="$BUILD/uninstall-files.nsh" \
  "$ROOT/resources/geksagraf.nsi"

echo "$ZIP"
echo "$SETUP"
