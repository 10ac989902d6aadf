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
configure_afresh_if_moved "$root" "$dir"
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
# shellcheck disable=SC2086 # TARGETS is a list of names
cmake --build "$dir" -j "${JOBS:-$(nproc)}" ${TARGETS:+--target $TARGETS}
