#!/bin/sh
# A suite's run as test.sh and stress-tests.sh make it (suite_tests in
# suites.sh), in a tree of its own under a folder with a blank and "$", with a
# stand-in for ctest that writes a report or none: a test that skipped is
# listed after the tests; with no report from this run (a report left by an
# earlier run does not count) the suite fails, as it does when ctest fails.
#
#   SuiteListingTest.sh <scripts folder>
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree="$work/sp ace\$x"
mkdir -p "$tree/scripts" "$tree/build-test" "$work/bin"
cp "$1/suites.sh" "$1/list-skipped.py" "$tree/scripts/"
# The stand-in runs in the suite's build folder, as ctest does: REPORT=yes
# writes a report with one skipped test, CTEST_EXIT is its exit code.
cat >"$work/bin/ctest" <<'EOF'
#!/bin/sh
if [ "$REPORT" = yes ]; then
  mkdir -p test-reports
  printf '%s\n' '<testsuites><testsuite name="S"><testcase name="T" classname="S">' \
    '<skipped message="a.cpp:1&#x0A;why it skipped"/></testcase></testsuite></testsuites>' >test-reports/test_a.xml
fi
exit "$CTEST_EXIT"
EOF
chmod +x "$work/bin/ctest"
failed=0

# suite <report: yes|no> <ctest's exit code>: runs the normal suite's tests,
# its output in out; exits as suite_tests does.
suite() {
  REPORT=$1 CTEST_EXIT=$2 PATH="$work/bin:$PATH" bash -c '
    root=$1
    . "$root/scripts/suites.sh"
    suite_tests normal 1' suite "$tree" >"$work/out" 2>&1
}
# case_failed <what>: says what went wrong, with the suite's output.
case_failed() { echo "FAIL: $1"; cat "$work/out"; failed=1; }

suite yes 0 || case_failed "a suite whose tests passed and wrote a report fails"
grep -qxF "skipped: test_a: S.T: why it skipped" "$work/out" || case_failed "the skipped test is not listed"

mkdir -p "$tree/build-test/test-reports"
printf '<testsuites/>\n' >"$tree/build-test/test-reports/test_old.xml"
if suite no 0; then case_failed "a suite whose tests wrote no report passes"; fi
grep -qF "no test report" "$work/out" || case_failed "a suite without reports does not say so"

if suite yes 1; then case_failed "a suite whose ctest failed passes"; fi

[ $failed -eq 0 ] && echo "suite listing: all cases passed"
exit $failed
