#!/usr/bin/env python3
"""Every test of a build that runs a test executable built there (each is a
GoogleTest one) writes its report where the test command's listing of skipped
tests reads it, a report of its own: GTEST_OUTPUT=xml:<build>/test-reports/<test>.xml.
Without it, the tests that skip there would pass unseen.

ctest lists the tests from copies of the build's test files in a folder of
this test's own: ctest writes its log beside the files it reads, and the
ctest that runs this test is writing that same log.

  TestReportsTest.py <ctest> <build folder>
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile


def main():
    ctest, build = sys.argv[1], sys.argv[2]  # as CMake writes it into the test files
    with tempfile.TemporaryDirectory() as copy:
        for folder, _, files in os.walk(build):
            if "CTestTestfile.cmake" in files:
                target = os.path.join(copy, os.path.relpath(folder, build))
                os.makedirs(target, exist_ok=True)
                shutil.copy(os.path.join(folder, "CTestTestfile.cmake"), target)
        listing = subprocess.run([ctest, "--show-only=json-v1"], cwd=copy, check=True, capture_output=True, text=True)
    failed, executables = [], 0
    for test in json.loads(listing.stdout)["tests"]:
        if not test["command"][0].startswith(build + "/"):
            continue  # a script, which writes no GoogleTest report
        executables += 1
        environment = [v for p in test.get("properties", []) if p["name"] == "ENVIRONMENT" for v in p["value"]]
        expected = f"GTEST_OUTPUT=xml:{build}/test-reports/{test['name']}.xml"
        if expected not in environment:
            failed.append(f"{test['name']}: no {expected} (has {environment})")
    if executables == 0:
        failed.append(f"no test runs an executable built in {build}")
    for line in failed:
        print("FAIL:", line)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
