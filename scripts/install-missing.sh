#!/usr/bin/env bash
# Installs those of the given Debian packages that are missing, with sudo
# when not root:  bash scripts/install-missing.sh zip wine64 ...
set -euo pipefail

missing=()
for package in "$@"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
# Another install running on the machine holds dpkg's lock: wait for it.
$sudo apt-get -o DPkg::Lock::Timeout=600 update -q \
  || echo "APT could not refresh its package lists; installing from the lists at hand" >&2
$sudo apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "${missing[@]}" || {
  echo "Could not install: ${missing[*]} (no network, or not in APT's sources?)" >&2
  exit 1
}
