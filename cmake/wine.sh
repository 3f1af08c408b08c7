#!/usr/bin/env bash
# Runs a Windows program under Wine, the way the Windows build's tests run:
#   cmake/wine.sh PREFIX PROGRAM.exe [ARGUMENTS...]
# (the toolchain file names it as the build's emulator, with PREFIX a folder
# of the build). Wine keeps its Windows tree (its "prefix") in PREFIX, made on
# first use; the DLLs of MinGW-w64's runtime (libstdc++, libgcc, winpthread)
# are found where the compiler keeps them; Wine prints none of its own
# messages (WINEDEBUG=-all unless set), and the program's Windows line ends
# (CR LF) come out as LF, as the tools that read its output expect. Gives the
# program's exit status.
set -euo pipefail

prefix=$1
shift

export WINEPREFIX=$prefix
export WINEARCH=win64
export WINEDEBUG=${WINEDEBUG:--all}
# No offer to install Wine's Mono or Gecko: the programs need neither.
export WINEDLLOVERRIDES="mscoree,mshtml="

# The runtime DLLs, as the Windows side sees them (Z: is the root).
compiler=x86_64-w64-mingw32-g++-posix
path=""
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
  folder=$(dirname "$(realpath "$("$compiler" -print-file-name="$dll")")")
  path+="Z:${folder//\//\\};"
done
export WINEPATH="${path}${WINEPATH:-}"

# A new prefix is made once, while no other run uses it.
mkdir -p "$(dirname "$prefix")"
(
  flock 9
  if [ ! -f "$prefix/system.reg" ]; then
    wine wineboot --init
    wineserver --wait
  fi
) 9>"$prefix.lock"

wine "$@" | sed 's/\r$//'
