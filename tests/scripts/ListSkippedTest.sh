#!/bin/sh
# The skipped-test list of the test command, over reports as GoogleTest writes
# them: a skipped test is listed with its reason (the lines after "file:line"),
# a passed one is not, and a report cut short is named rather than passed over.
#
#   ListSkippedTest.sh <list-skipped.py>
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/test_files.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<testsuites tests="2" failures="0" disabled="0" errors="0" time="0" name="AllTests">
  <testsuite name="FileReplacement" tests="2" failures="0" disabled="0" skipped="1" errors="0" time="0">
    <testcase name="Runs" file="x.cpp" line="70" status="run" result="completed" time="0" classname="FileReplacement" />
    <testcase name="Skips" file="x.cpp" line="79" status="run" result="skipped" time="0" classname="FileReplacement">
      <skipped message="x.cpp:85&#x0A;this user may not give a file to nobody: Operation not permitted"><![CDATA[x.cpp:85
this user may not give a file to nobody: Operation not permitted]]></skipped>
    </testcase>
  </testsuite>
</testsuites>
XML
printf '<testsuites><testsuite name="Cut"' >"$work/test_cut.xml"
out=$(python3 "$1" "$work")
# The parser's own words for the cut report are Python's; the rest is ours.
cut=$(printf '%s\n' "$out" | sed -n 1p)
skipped=$(printf '%s\n' "$out" | sed -n '2,$p')
case $cut in
    "skipped tests: cannot read $work/test_cut.xml: "?*) ;;
    *) echo "FAIL: the cut report is not named: $cut"; exit 1 ;;
esac
expected="skipped: test_files: FileReplacement.Skips: this user may not give a file to nobody: Operation not permitted"
if [ "$skipped" != "$expected" ]; then
    printf 'FAIL: listed\n%s\nexpected\n%s\n' "$skipped" "$expected"
    exit 1
fi
