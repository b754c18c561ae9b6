#!/usr/bin/env python3
"""Reads JSON Lines from standard input with Python's own parser and writes every
object back as ASCII JSON, one per line, keys in the order they came; exits 1 with a
message when a line is not a JSON object or the bytes are not UTF-8."""
import json
import sys

data = sys.stdin.buffer.read()
try:
    text = data.decode("utf-8")
except UnicodeDecodeError as error:
    sys.exit(f"not UTF-8: {error}")
if text and not text.endswith("\n"):
    sys.exit("the last line has no line feed")
for number, line in enumerate(text.split("\n")[:-1], 1):
    try:
        value = json.loads(line)
    except json.JSONDecodeError as error:
        sys.exit(f"line {number}: {error}")
    if not isinstance(value, dict) or not all(isinstance(v, str) for v in value.values()):
        sys.exit(f"line {number}: not an object of strings")
    print(json.dumps(value, ensure_ascii=True))
