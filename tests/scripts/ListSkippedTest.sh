#!/bin/sh
# The skipped-test list of the test command, over reports as GoogleTest writes
# them: every skipped test is listed with its reason (the lines after
# "file:line"), two in one report included, a passed one is not, and a report
# cut short is named rather than passed over. With no report at all, the
# folder missing or empty, the listing says so and fails. The reports lie in a
# folder whose name holds a blank, "$" and brackets.
#
#   ListSkippedTest.sh <list-skipped.py>
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
reports="$work/re ports\$[1]"
mkdir "$reports"
failed=0
cat >"$reports/test_files.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<testsuites tests="3" failures="0" disabled="0" errors="0" time="0" name="AllTests">
  <testsuite name="FileReplacement" tests="3" failures="0" disabled="0" skipped="2" errors="0" time="0">
    <testcase name="Skips" file="x.cpp" line="79" status="run" result="skipped" time="0" classname="FileReplacement">
      <skipped message="x.cpp:85&#x0A;this user may not give a file to nobody: Operation not permitted"><![CDATA[x.cpp:85
this user may not give a file to nobody: Operation not permitted]]></skipped>
    </testcase>
    <testcase name="Runs" file="x.cpp" line="70" status="run" result="completed" time="0" classname="FileReplacement" />
    <testcase name="SkipsToo" file="x.cpp" line="90" status="run" result="skipped" time="0" classname="FileReplacement">
      <skipped message="x.cpp:95&#x0A;no file system of its own"><![CDATA[x.cpp:95
no file system of its own]]></skipped>
    </testcase>
  </testsuite>
</testsuites>
XML
printf '<testsuites><testsuite name="Cut"' >"$reports/test_cut.xml"
out=$(python3 "$1" "$reports") || { echo "FAIL: the listing of two reports exits $?"; failed=1; }
# The parser's own words for the cut report are Python's; the rest is ours.
cut=$(printf '%s\n' "$out" | sed -n 1p)
skipped=$(printf '%s\n' "$out" | sed -n '2,$p')
case $cut in
    "skipped tests: cannot read $reports/test_cut.xml: "?*) ;;
    *) echo "FAIL: the cut report is not named: $cut"; failed=1 ;;
esac
expected="skipped: test_files: FileReplacement.Skips: this user may not give a file to nobody: Operation not permitted
skipped: test_files: FileReplacement.SkipsToo: no file system of its own"
if [ "$skipped" != "$expected" ]; then
    printf 'FAIL: listed\n%s\nexpected\n%s\n' "$skipped" "$expected"
    failed=1
fi

# No report: a folder that is missing, then one that is empty.
rm "$reports"/*.xml
for folder in "$work/missing" "$reports"; do
    if python3 "$1" "$folder" >"$work/out" 2>&1 || ! grep -qF "no test report in $folder" "$work/out"; then
        echo "FAIL: no report in $folder, and the listing does not say so and fail:"
        cat "$work/out"
        failed=1
    fi
done
exit $failed
