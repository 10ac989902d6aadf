# shellcheck shell=bash
# Sourced by the scripts that build.
#
# refuse_unbuildable_path <path>... stops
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

# configure_afresh_if_moved <source-dir> <build-dir>: a build folder
# configured elsewhere (the clone moved, renamed or copied since) makes CMake
# refuse to configure at all, so its cache goes, with one line on stderr. Only
# CMake's own state goes: the program's folder keeps the user's Tamberlo.ini
# and Poortsettings.dat, and whatever else is stale is rebuilt because its
# commands name the new paths.
configure_afresh_if_moved() {
  local source=$1 dir=$2 cache=$2/CMakeCache.txt built_in built_from
  [ -f "$cache" ] || return 0
  built_in=$(sed -n 's/^CMAKE_CACHEFILE_DIR:INTERNAL=//p' "$cache")
  built_from=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache")
  # -ef, as CMake asks whether they are the same file, not the same spelling.
  if [ -n "$built_in" ] && { ! [ "$built_in/CMakeCache.txt" -ef "$cache" ] ||
    ! [ "$built_from/CMakeLists.txt" -ef "$source/CMakeLists.txt" ]; }; then
    echo "${0##*/}: \"$dir\" was configured in \"$built_in\" for \"$built_from\"; configuring it afresh here, the settings in its bin folder kept" >&2
    rm -rf "$cache" "$dir/CMakeFiles"
  fi
}
