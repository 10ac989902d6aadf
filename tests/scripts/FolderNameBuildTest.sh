#!/bin/sh
# The build under folders whose names the shell or CMake treat specially.
# Under a folder with "#" in its name, which CMake refuses, each script that
# builds stops at once with one line on stderr that names the folder, before
# it installs or builds anything (stand-ins for the install, cmake, ctest and
# ninja say whether they ran); the same scripts under a folder with a blank
# and "$" go on to them. Under such a folder the real tree configures, its
# pictures are copied into the build tree and nowhere else, and every command
# in its ninja files takes the folder's "$" escaped for the shell. That tree,
# moved to another folder, builds again with build.sh, which says in one line
# that it configures it afresh and keeps the program folder's Tamberlo.ini,
# and builds there again without a word.
# build.sh without a build folder gives its usage and exit code 2.
#
#   FolderNameBuildTest.sh <source-dir>
set -u
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

mkdir -p "$work/bin"
for tool in cmake ctest ninja; do
  printf '#!/bin/sh\necho %s >>"%s/ran"\nexit 1\n' "$tool" "$work" >"$work/bin/$tool"
  chmod +x "$work/bin/$tool"
done
scripts="scripts/run.sh scripts/test.sh scripts/build.sh scripts/stress-tests.sh tests/control/tsan/run-tsan.sh"
# tree <folder>: a copy of the scripts under <folder>/src, the install a stand-in.
tree() {
  mkdir -p "$1/src/scripts" "$1/src/tests/control/tsan"
  for s in $scripts scripts/suites.sh scripts/path-check.sh; do cp "$src/$s" "$1/src/$s"; done
  printf '#!/bin/sh\necho install >>"%s/ran"\nexit 1\n' "$work" >"$1/src/scripts/install-deps.sh"
  chmod +x "$1/src/scripts/install-deps.sh"
}
# start <script> <args...>: runs it with the stand-ins first on the PATH.
start() {
  rm -f "$work/ran"
  script=$1; shift
  PATH="$work/bin:$PATH" bash "$script" "$@" >"$work/out" 2>"$work/err" </dev/null
}
# refused <what> <folder>: the run stopped with one line naming the folder, nothing ran.
refused() {
  rc=$1; what=$2; folder=$3
  if [ "$rc" -eq 0 ] || [ -s "$work/out" ] || [ -e "$work/ran" ] || [ "$(wc -l <"$work/err")" -ne 1 ] ||
    ! grep -qF "\"$folder\"" "$work/err" || ! grep -qF "move the clone" "$work/err"; then
    fail "$what: not stopped at once with one line naming $folder (exit $rc, ran: $(cat "$work/ran" 2>/dev/null))"
    cat "$work/out" "$work/err"
  fi
}

hash="$work/x#y"
tree "$hash"
plain="$work/sp ace\$l"
tree "$plain"
for s in $scripts; do
  for folder in "$hash" "$plain"; do
    if [ "$s" = scripts/build.sh ]; then start "$folder/src/$s" "$folder/src/build"; else start "$folder/src/$s"; fi
    rc=$?
    if [ "$folder" = "$hash" ]; then
      refused $rc "$s under $folder" "$folder"
    elif [ ! -e "$work/ran" ]; then
      fail "$s under $folder stopped before the install or build"; cat "$work/err"
    fi
  done
done
start "$plain/src/scripts/build.sh" "$work/b#d"
refused $? "build.sh into $work/b#d" "$work/b#d"
for given in none empty; do
  if [ $given = none ]; then start "$plain/src/scripts/build.sh"; else start "$plain/src/scripts/build.sh" ""; fi
  rc=$?
  if [ $rc -ne 2 ] || [ -e "$work/ran" ] || [ "$(wc -l <"$work/err")" -ne 1 ] || ! grep -q '^usage: .*<build-dir>' "$work/err"; then
    fail "build.sh with $given build folder: no usage line and exit code 2 (exit $rc, ran: $(cat "$work/ran" 2>/dev/null))"
    cat "$work/err"
  fi
done

# The real tree, reached through a folder with "$" and a blank in its name.
dollar="$work/d\$l x"
mkdir "$dollar"
ln -s "$src" "$dollar/src"
build="$dollar/build"
if ! cmake -S "$dollar/src" -B "$build" -G Ninja -DTAMBERLO_BENCHMARKS=OFF >"$work/log" 2>&1 ||
  ! cmake --build "$build" --target tamberlo_assets >>"$work/log" 2>&1; then
  fail "the tree under $dollar does not configure or copy its pictures:"; tail -n 20 "$work/log"
fi
diff -r "$src/assets/Afbeeldingen" "$build/bin/Afbeeldingen" >/dev/null 2>&1 ||
  fail "the pictures did not arrive in $build/bin/Afbeeldingen"
outside=""
for f in "$work"/* "$dollar"/*; do
  case ${f#"$work"/} in
    bin | ran | out | err | log | "x#y" | "sp ace\$l" | "d\$l x" | "d\$l x/src" | "d\$l x/build") ;;
    *) outside="$outside $f" ;;
  esac
done
[ -z "$outside" ] || fail "the build wrote outside its tree: $outside"
# In ninja's files a "$" that the shell must keep reads \$$; any other form is
# lost or changed on its way to the command. Left out: the depfiles of Qt's
# generated files, which CMake (3.25) itself writes unescaped and ninja only reads.
# shellcheck disable=SC2016 # the $ are the folder's, not the shell's
bad=$(grep -hE '^  [A-Za-z_]+ = ' "$build/build.ninja" "$build/CMakeFiles/rules.ninja" | grep -v '^  depfile = ' |
  sed 's/d\\\$\$l/d_l/g' | grep -E 'd\\?\$')
[ -z "$bad" ] || { fail "commands that take the folder's \"\$\" unescaped:"; echo "$bad" | cut -c1-300 | head -n 5; }

# The same tree moved, as a clone moved after its first build.
moved="$work/moved d\$l"
mkdir -p "$build/bin"
printf 'x\r\n 1 \r\n\351\r\n' >"$build/bin/Tamberlo.ini"
cp "$build/bin/Tamberlo.ini" "$work/ini"
mv "$dollar" "$moved"
if ! TARGETS=tamberlo_assets bash "$moved/src/scripts/build.sh" "$moved/build" >"$work/log" 2>"$work/err"; then
  fail "the moved tree does not build:"; tail -n 20 "$work/log" "$work/err"
fi
if [ "$(wc -l <"$work/err")" -ne 1 ] || ! grep -qF "\"$build\"" "$work/err" || ! grep -q afresh "$work/err"; then
  fail "build.sh did not say in one line that it configures the moved tree afresh:"; cat "$work/err"
fi
cmp -s "$work/ini" "$moved/build/bin/Tamberlo.ini" || fail "the moved tree's Tamberlo.ini was not kept byte for byte"
[ -d "$moved/build/bin/Afbeeldingen" ] || fail "the moved tree's pictures did not arrive"
TARGETS=tamberlo_assets bash "$moved/src/scripts/build.sh" "$moved/build" >"$work/log" 2>"$work/err"
[ -s "$work/err" ] && { fail "a tree built where it is, configured afresh again:"; cat "$work/err"; }

[ $failed -eq 0 ] && echo "folder names: all cases passed"
exit $failed
