#!/usr/bin/env python3
"""Lists the test cases a run skipped, with their reasons, from what the test programs
printed: GoogleTest ("[  SKIPPED ] Suite.Name", the reason after "Skipped" before it) and
Qt Test ("SKIP   : Class::function(tag) reason"). Reads ctest's JUnit file (--junit) or
plain logs. Exits 1 when --strict is given and a skip matches none of the --allow
patterns (regular expressions matched against "name: reason"), and 2 when a file cannot
be read.

  skipped-tests.py --junit build/dev/ctest.xml --label "tests" [--strict --allow RE ...]
  skipped-tests.py --log run.log --label "core tests under Wine" ...
"""
import argparse
import re
import sys
import xml.etree.ElementTree as ET

GTEST_RUN = re.compile(r"^\[ RUN      \] (\S+)$")
GTEST_SKIPPED = re.compile(r"^\[  SKIPPED \] (\S+) \(\d+ ms\)$")
GTEST_SKIP_REASON = re.compile(r"^.*(?:\:\d+|\(\d+\)): Skipped$")
QT_SKIP = re.compile(r"^SKIP   : (\S+?\(.*?\)|\S+) ?(.*)$")


def skips_in(text):
    """(name, reason) of every skip a test program's output reports."""
    found = []
    reason = []
    in_reason = False
    for raw in text.splitlines():
        line = raw.rstrip("\r")
        if GTEST_RUN.match(line):
            reason, in_reason = [], False
            continue
        if GTEST_SKIP_REASON.match(line):
            in_reason = True
            continue
        m = GTEST_SKIPPED.match(line)
        if m:
            found.append((m.group(1), " ".join(r for r in reason if r).strip()))
            reason, in_reason = [], False
            continue
        if in_reason:
            reason.append(line.strip())
            continue
        m = QT_SKIP.match(line)
        if m:
            found.append((m.group(1), m.group(2).strip()))
    return found


def outputs_of_junit(path):
    root = ET.parse(path).getroot()
    for case in root.iter("testcase"):
        out = case.find("system-out")
        text = out.text if out is not None and out.text else ""
        skipped = case.get("status") == "skipped" or case.find("skipped") is not None
        yield case.get("name", "?"), text, skipped


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--junit", action="append", default=[])
    parser.add_argument("--log", action="append", default=[])
    parser.add_argument("--label", default="tests")
    parser.add_argument("--strict", action="store_true")
    parser.add_argument("--allow", action="append", default=[])
    args = parser.parse_args()

    skips = []
    try:
        for path in args.junit:
            for test, text, skipped in outputs_of_junit(path):
                found = skips_in(text)
                if skipped and not found:
                    # Skipped by ctest itself (a missing program, a failed dependency).
                    found = [(test, "not run by ctest")]
                skips += found
        for path in args.log:
            with open(path, encoding="utf-8", errors="replace") as f:
                skips += skips_in(f.read())
    except (OSError, ET.ParseError) as error:
        print(f"skipped-tests: {error}", file=sys.stderr)
        return 2
    skips = list(dict.fromkeys(skips))  # a ctest entry and its program can both report one

    allowed = [re.compile(a) for a in args.allow]
    unexpected = []
    print(f"{args.label}: {len(skips)} skipped")
    for name, reason in skips:
        entry = f"{name}: {reason or '(no reason given)'}"
        known = any(a.search(entry) for a in allowed)
        if not known:
            unexpected.append(entry)
        print(f"  {'' if known or not args.strict else 'NOT ALLOWED HERE: '}{entry}")
    if args.strict and unexpected:
        print(f"{args.label}: {len(unexpected)} skipped that must run here", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
