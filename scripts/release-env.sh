# Sourced by the scripts that build what reaches players (the game and its
# .deb, the site, the Windows zip and installer), so that any clone of a
# commit, built anywhere by anyone, gives the same bytes:
#   - every time written into a file (rcc's resource times, the .deb's
#     and the zip's file times, the installer's) is the last commit's,
#     SOURCE_DATE_EPOCH, unless the caller has set one (as Debian's own
#     package builders do);
#   - files and folders are made with the usual modes (umask 022), which the
#     .deb's archives record;
#   - lists are sorted, and the few times tools write in local time are
#     written, the same way everywhere (LC_ALL=C.UTF-8, TZ=UTC).
# Outside a git checkout (a source archive) the time is the build's own.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git -C "$(dirname "${BASH_SOURCE[0]}")" log -1 --format=%ct 2>/dev/null || date +%s)
fi
export SOURCE_DATE_EPOCH
umask 022
export LC_ALL=C.UTF-8 TZ=UTC
