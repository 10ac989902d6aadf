#!/usr/bin/env python3
"""Lists every test that a run skipped, with the reason it gave: ctest counts
a test executable as passed when some of its tests skip, so without this a
part that could not run here would pass unseen.

  list-skipped.py <folder of GoogleTest XML reports>

With no report at all it says so and fails: the tests then wrote none (or did
not run), and an empty list would look like a run where nothing skipped.
"""
import glob
import os
import sys
import xml.etree.ElementTree as ET


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    reports = sorted(glob.glob(os.path.join(glob.escape(sys.argv[1]), "*.xml")))
    if not reports:
        print(f"skipped tests: no test report in {sys.argv[1]}: no test wrote its report", file=sys.stderr)
        return 1
    for report in reports:
        try:
            cases = ET.parse(report).getroot().iter("testcase")
        except ET.ParseError as error:
            print(f"skipped tests: cannot read {report}: {error}")
            continue
        for case in cases:
            skipped = case.find("skipped")
            if skipped is None:
                continue
            # The message is "file:line" and the reason on the lines after it.
            reason = " ".join(skipped.get("message", "").split("\n")[1:]).strip() or "no reason given"
            test = os.path.splitext(os.path.basename(report))[0]
            print(f"skipped: {test}: {case.get('classname')}.{case.get('name')}: {reason}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
