#!/usr/bin/env bash
# Installs the Debian packages that are missing for building and playing the
# game (and, with --test, for running its tests, the Windows build of the
# rules under Wine among them; with --windows, for that build alone; with
# --style, for checking the code's style).
# Uses sudo when not root.
set -euo pipefail

packages=(cmake g++ make pkgconf qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools
          libsdl2-mixer-dev fonts-ipafont-gothic python3)
if [ "${1:-}" = "--style" ]; then
  packages+=(clang-format clang-tidy-16)
fi
if [ "${1:-}" = "--test" ]; then
  packages+=(libgtest-dev libgmock-dev xvfb xauth xdotool imagemagick x11-utils
            dbus-x11 at-spi2-core python3-pyatspi gir1.2-atspi-2.0 python3-xlib python3-numpy
            desktop-file-utils appstream dpkg-dev file pulseaudio pulseaudio-utils
            sway wtype grim qt6-wayland reuse lintian fonts-nanum locales
            python3-fonttools fonts-noto-core fonts-noto-cjk)
fi
# The Windows build of the rules and their tests: MinGW-w64, GoogleTest's
# sources, and Wine to run them.
if [ "${1:-}" = "--test" ] || [ "${1:-}" = "--windows" ]; then
  packages+=(g++-mingw-w64-x86-64-posix googletest wine wine64)
fi

bash "$(dirname "$0")/install-missing.sh" "${packages[@]}"

# The desktops in other languages the tests play on: their locales.
if [ "${1:-}" = "--test" ]; then
  for locale in en_US ko_KR ar_EG yi_US; do
    if ! locale -a | grep -qx "$locale.utf8"; then
      sudo=""
      [ "$(id -u)" -eq 0 ] || sudo="sudo"
      $sudo localedef -i "$locale" -f UTF-8 "$locale.UTF-8"
    fi
  done
fi
