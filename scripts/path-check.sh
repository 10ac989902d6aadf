# shellcheck shell=bash
# Sourced by the scripts that build: refuse_unbuildable_path <path>... stops
# the calling script at once, before it installs or builds anything, when a
# path lies under a folder whose name holds a "#". CMake (3.25) refuses to
# configure there: no custom command, and so none of Qt's generated files, may
# have a "#" in its path. Relative paths are taken from the current folder.

refuse_unbuildable_path() {
  local path head rest
  for path in "$@"; do
    [[ $path == /* ]] || path=$PWD/$path
    [[ $path == *"#"* ]] || continue
    head=${path%%"#"*}
    rest=${path#"$head"}
    echo "${0##*/}: cannot build under \"$head${rest%%/*}\": CMake takes no \"#\" in a folder's name; move the clone to a folder without one" >&2
    exit 1
  done
}
