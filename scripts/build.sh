#!/usr/bin/env bash
# build.sh <build-dir> [cmake options...]: configures (once) and builds
# everything, or only the targets named in TARGETS.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/path-check.sh
. "$root/scripts/path-check.sh"
if [ $# -eq 0 ] || [ -z "$1" ]; then
  echo "usage: $0 <build-dir> [cmake options...]: configures (once) and builds everything, or only the targets named in TARGETS" >&2
  exit 2
fi
dir=$1; shift
refuse_unbuildable_path "$root" "$dir"
# A build folder configured elsewhere (the clone moved, renamed or copied
# since) makes CMake refuse to configure at all. Only CMake's own state goes:
# the program's folder keeps the user's Tamberlo.ini and Poortsettings.dat,
# and whatever else is stale is rebuilt because its commands name new paths.
cache=$dir/CMakeCache.txt
if [ -f "$cache" ]; then
  built_in=$(sed -n 's/^CMAKE_CACHEFILE_DIR:INTERNAL=//p' "$cache")
  built_from=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache")
  # -ef, as CMake asks whether they are the same file, not the same spelling.
  if [ -n "$built_in" ] && { ! [ "$built_in/CMakeCache.txt" -ef "$cache" ] ||
    ! [ "$built_from/CMakeLists.txt" -ef "$root/CMakeLists.txt" ]; }; then
    echo "${0##*/}: \"$dir\" was configured in \"$built_in\" for \"$built_from\"; configuring it afresh here, the settings in its bin folder kept" >&2
    rm -rf "$cache" "$dir/CMakeFiles"
  fi
fi
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
# shellcheck disable=SC2086 # TARGETS is a list of names
cmake --build "$dir" -j "${JOBS:-$(nproc)}" ${TARGETS:+--target $TARGETS}
