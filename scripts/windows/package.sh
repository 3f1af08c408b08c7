#!/usr/bin/env bash
# Builds the game for 64-bit Windows on this Debian machine and packs it
# twice: as a portable zip (totepon.exe with its DLLs and platforms/, Sound/
# and Data/, copyright.txt, and licenses/ with the DLLs' licences) and as an
# installer, made with NSIS, that installs the same program for one player
# (scripts/windows/installer.nsi).
#
#   bash scripts/windows/package.sh
#
# Qt 6, SDL2 and SDL2_mixer are built from Debian's own source packages with
# the game's MinGW-w64 toolchain, once, into a cache outside the checkout
# (TOTEPON_WINDOWS_CACHE, by default ~/.cache/totepon-windows). Each of those
# steps leaves a stamp there, so a later run reuses them and builds only the
# game. The zip and the installer go to build-windows/ (or
# TOTEPON_WINDOWS_OUT).
set -euo pipefail
cd "$(dirname "$0")/../.."
checkout=$PWD
source scripts/release-env.sh

cache=${TOTEPON_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/totepon-windows}
out=${TOTEPON_WINDOWS_OUT:-$checkout/build-windows}
prefix=$cache/prefix        # the Windows libraries, as installed
toolchain=$checkout/cmake/windows-x86_64.cmake
triplet=x86_64-w64-mingw32
# The machine is shared: builds run niced on at most two cores.
jobs=${TOTEPON_JOBS:-2}
build() { nice -n 15 cmake --build "$@" --parallel "$jobs"; }
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
zip=""  # the zip made, once made

# Prints how long each stage took, at the end.
timings=()
stage() {
  local name=$1 start=$SECONDS
  shift
  echo "== $name"
  "$@"
  timings+=("$(printf '%-12s %4d s' "$name" $((SECONDS - start)))")
}

# A step is done when its stamp holds the same settings as now; a change of
# settings (or a deleted stamp) builds it again.
done_before() { [ -f "$cache/stamps/$1" ] && [ "$(cat "$cache/stamps/$1")" = "$2" ]; }
stamp() { mkdir -p "$cache/stamps" && printf '%s' "$2" > "$cache/stamps/$1"; }

# The cross compiler, Debian's tools for source packages, the host's Qt (its
# moc, rcc and uic serve the Windows build too; its attributions scanner
# lists the third-party code in Qt's source), and Wine, whose DLLs tell
# which ones Windows has.
install_packages() {
  bash "$checkout/scripts/install-missing.sh" cmake ninja-build pkgconf zip dpkg-dev \
    g++-mingw-w64-x86-64-posix qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools wine64 \
    nsis icoutils qt6-documentation-tools
}

# Debian's source packages of the libraries, unpacked with Debian's patches.
fetch_sources() {
  local binaries=/etc/apt/sources.list.d/debian.sources
  if ! grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    [ -f "$binaries" ] || { echo "no deb-src entry in APT's sources, and no $binaries to copy" >&2; exit 1; }
    # The same archives as the binary packages, for sources.
    echo "Adding deb-src entries: /etc/apt/sources.list.d/debian-src.sources"
    sed 's/^Types: deb$/Types: deb-src/' "$binaries" | $sudo tee /etc/apt/sources.list.d/debian-src.sources > /dev/null
    $sudo apt-get update -q
  fi
  mkdir -p "$cache/src"
  local package
  for package in qt6-base libsdl2 libsdl2-mixer; do
    done_before "source-$package" fetched && continue
    # What an interrupted fetch left goes first: only a whole one is used.
    rm -rf "$cache/src/$package"-[0-9]* "$cache/src/$package"_*
    (cd "$cache/src" && apt-get source -q "$package")
    stamp "source-$package" fetched
  done
}

# The one unpacked source folder of a package.
source_dir() {
  local dirs=("$cache/src/$1"-[0-9]*/)
  if [ ${#dirs[@]} -ne 1 ] || [ ! -d "${dirs[0]}" ]; then
    echo "expected one $1 source folder in $cache/src" >&2
    exit 1
  fi
  echo "${dirs[0]%/}"
}

# Configures, builds and installs the CMake project of one source package
# into the prefix, unless done before with the same settings. The build
# folder goes once installed: other settings build afresh anyway. A library
# is dated, as Debian dates its own builds, at its source package's last
# changelog entry, and names the cache's folder as "." where its file names
# are built in: its DLLs come out the same on any machine.
build_library() {
  local name=$1 src epoch
  src=$(source_dir "$2")
  shift 2
  epoch=$(dpkg-parsechangelog -l "$src/debian/changelog" -STimestamp)
  local map="-ffile-prefix-map=$cache=."
  local settings="$src $* SOURCE_DATE_EPOCH=$epoch $map"
  if done_before "$name" "$settings"; then
    echo "(built before)"
    return
  fi
  rm -rf "$cache/build/$name"
  (
    export SOURCE_DATE_EPOCH=$epoch
    nice -n 15 cmake -S "$src" -B "$cache/build/$name" -G Ninja --toolchain "$toolchain" \
      -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
      -DCMAKE_C_FLAGS_INIT="$map" -DCMAKE_CXX_FLAGS_INIT="$map" -DTOTEPON_WINDOWS_PREFIX="$prefix" "$@"
    build "$cache/build/$name"
    cmake --install "$cache/build/$name"
  )
  stamp "$name" "$settings"
  rm -rf "$cache/build/$name"
}

# SDL2 as the game uses it: audio, without rendering, joysticks and the like
# (Qt owns the windows and the keys). SDL's video stays: on Windows the rest
# of SDL does not link without it. Without SDL2main, whose pkg-config flags
# would rename the game's main().
build_sdl2() {
  build_library sdl2 libsdl2 \
    -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON \
    -DSDL_RENDER=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF \
    -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF
}

# SDL2_mixer for WAV clips only: every other format off, so it needs nothing
# beyond SDL2.
build_sdl2_mixer() {
  build_library sdl2-mixer libsdl2-mixer \
    -DBUILD_SHARED_LIBS=ON -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_WAVE=ON \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF
}

# Qt's Core, Gui and Widgets, the Windows platform plugin, its native style
# and the ICO image plugin (the About dialog shows the icon file), with the
# host's Qt 6 for moc, rcc and uic. Qt's own copies of zlib, libpng, PCRE2 and
# HarfBuzz are built in, so the DLLs need nothing beyond Windows and the
# compiler's runtime. Qt 6.4.2 traps:
#   - Debian's tarball has no wintab.h: no tablet events;
#   - without OpenGL the platform plugin does not build: it stays (dynamic);
#   - without Direct2D (a second platform plugin, not needed) the platform
#     plugin does not link unless the DirectWrite 3 font database, which it
#     only uses when asked to, is off too.
build_qt() {
  # Debian keeps the host Qt's CMake packages under the multiarch folder,
  # where a cross build does not look by itself.
  local host_cmake
  host_cmake=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake
  build_library qt qt6-base \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_testlib=OFF \
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_freetype=OFF -DFEATURE_vulkan=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF \
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_doubleconversion=OFF \
    -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF
}

# The game itself, Release, with its icon and version resource; the tests
# and benchmarks are Linux-side.
build_game() {
  nice -n 15 cmake -S "$checkout" -B "$out/build" -G Ninja --toolchain "$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DTOTEPON_WINDOWS_PREFIX="$prefix" \
    -DTOTEPON_TESTS=OFF -DTOTEPON_BENCH=OFF
  build "$out/build"
}

# Where the DLLs the game may need come from: the libraries built above and
# the compiler's runtime (libstdc++, libgcc, winpthread). Wine's own DLLs
# stand for those that Windows has.
dll_folders=()
windows_dlls=""
find_dll_folders() {
  dll_folders=("$prefix/bin")
  local runtime
  for runtime in libstdc++-6.dll libwinpthread-1.dll; do
    dll_folders+=("$(dirname "$("$triplet-g++-posix" -print-file-name="$runtime")")")
  done
  windows_dlls=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/wine/x86_64-windows
}

# Copies into the folder every DLL that the given files need, and those
# that they need in turn, unless Windows has it. Fails on one found nowhere.
copy_dlls() {
  local folder=$1 queue=("${@:2}") file name found
  while [ ${#queue[@]} -gt 0 ]; do
    file=${queue[0]}
    queue=("${queue[@]:1}")
    for name in $("$triplet-objdump" -p "$file" | sed -n 's/^\s*DLL Name: //p'); do
      [ -e "$folder/$name" ] && continue
      # API sets are names that Windows (and Wine) map to its own DLLs.
      case ${name,,} in api-ms-win-* | ext-ms-win-*) continue ;; esac
      found=$(find "${dll_folders[@]}" -maxdepth 1 -iname "$name" -print -quit)
      if [ -n "$found" ]; then
        cp "$found" "$folder/$name"
        queue+=("$folder/$name")
      elif [ -z "$(find "$windows_dlls" -maxdepth 1 -iname "$name" -print -quit)" ]; then
        echo "$(basename "$file") needs $name, which is neither built here nor part of Windows" >&2
        exit 1
      fi
    done
  done
}

# The portable folder: the game, its DLLs, Qt's plugins (the platform, the
# native style, ICO pictures), the clips and a best score of 0; then zipped.
lay_out() {
  local version name folder plugin
  version=$(sed -n 's/^project(totepon VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
  name=totepon-$version-windows-x86_64
  folder=$out/$name
  zip=$out/$name.zip
  rm -rf "$folder" "$zip"
  mkdir -p "$folder"
  cp "$out/build/app/totepon.exe" "$folder/"
  cp -r "$checkout/assets/Sound" "$folder/"
  # Who made what, under which licence (the voices' credits among them):
  # the .deb's copyright file, as the build writes it.
  cp "$out/build/dist/copyright" "$folder/copyright.txt"
  cmake -DSCORE_FILE="$folder/Data/score.dat" -P "$checkout/cmake/StartingScore.cmake"
  for plugin in platforms/qwindows.dll styles/qwindowsvistastyle.dll imageformats/qico.dll; do
    mkdir -p "$folder/$(dirname "$plugin")"
    cp "$prefix/plugins/$plugin" "$folder/$plugin"
  done
  # The voice's libraries, which the game loads itself once its window shows
  # (so no import of the executable names them).
  cp "$prefix/bin/SDL2.dll" "$prefix/bin/SDL2_mixer.dll" "$folder/"
  find_dll_folders
  copy_dlls "$folder" "$folder/totepon.exe" "$folder/SDL2.dll" "$folder/SDL2_mixer.dll" "$folder"/*/*.dll
  find "$folder" \( -iname '*.exe' -o -iname '*.dll' \) -exec "$triplet-strip" --strip-unneeded {} +
  # Every DLL's licence texts, copyright notices and source, in licenses/
  # (scripts/windows/third-party.tsv); a DLL with no entry stops the build.
  /usr/bin/python3 "$checkout/scripts/licenses.py" --windows "$checkout/scripts/windows/third-party.tsv" "$folder" "$cache/src"
  # The same zip from any build: every file dated at the last commit, the
  # members in one order, no owner or extra times.
  find "$folder" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
  (cd "$out" && find "$name" | sort | zip -qX9 -@ "$zip")
}

# The installer: the same program laid out as installed (the clips under
# share\totepon\, so the game keeps its best score in the player's
# %APPDATA%\totepon; no Data folder), with the icon of every size for its
# shortcut and Apps & features, packed by NSIS.
setup=""  # the installer made, once made
make_installer() {
  local folder=${zip%.zip} work=$out/installer
  local root=$work/root files=$work/files.nsh
  setup=${folder}-setup.exe
  rm -rf "$work" "$setup"
  mkdir -p "$root/share/totepon"
  cp -r "$folder"/. "$root/"
  rm -r "$root/Data"
  mv "$root/Sound" "$root/share/totepon/Sound"
  cp "$checkout/assets/icon/totepon-windows.ico" "$root/totepon.ico"
  # What the uninstaller removes: every file installed, then every folder,
  # deepest first (each only once empty).
  {
    (cd "$root" && find . -type f | sort) | sed 's|^\./||; s|/|\\|g; s|.*|Delete "$INSTDIR\\&"|'
    (cd "$root" && find . -mindepth 1 -type d | sort -r) | sed 's|^\./||; s|/|\\|g; s|.*|RMDir "$INSTDIR\\&"|'
  } >"$files"
  find "$root" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
  local version
  version=$(sed -n 's/^project(totepon VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
  makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DROOT="$root" -DFILES="$files" \
    -DSIZE_KB="$(du -sk --apparent-size "$root" | cut -f1)" -DICON="$checkout/assets/icon/totepon-windows.ico" \
    -DOUTFILE="$setup" "$checkout/scripts/windows/installer.nsi"
}

stage packages install_packages
stage sources fetch_sources
stage SDL2 build_sdl2
stage SDL2_mixer build_sdl2_mixer
stage Qt build_qt
stage game build_game
stage zip lay_out
stage installer make_installer

echo
echo "Built $zip ($(du -h "$zip" | cut -f1)), from the folder ${zip%.zip}:"
ls "${zip%.zip}"
echo "Built $setup ($(du -h "$setup" | cut -f1))"
echo "Time taken:"
printf '  %s\n' "${timings[@]}"
