#!/usr/bin/env python3
"""Runs every tallyvane-cli command that the documents show in a code block.

Usage: cli_examples.py --cli PATH --registry FILE DOCUMENT...

A command is a line of a fenced (```) or indented code block that starts with
"tallyvane-cli " (a line ending in a backslash goes on in the next one). Each runs
through bash with pipefail, in a fresh temporary folder of its own (so files the
command writes land there; HOME points there too), with the folder of PATH's
tallyvane-cli first on PATH and TALLYVANE_REGISTRY naming the demo's registry file.
Every command must end with exit code 0, and every document must show at least one.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

COMMAND = "tallyvane-cli "


def code_lines(text):
    """The lines of the code blocks of a Markdown text, in order."""
    fence = None
    indented = False
    previous_blank = True
    for line in text.splitlines():
        stripped = line.strip()
        if fence is not None:
            if stripped.startswith(fence):
                fence = None
            else:
                yield line
            previous_blank = False
            continue
        if stripped.startswith("```") or stripped.startswith("~~~"):
            fence = stripped[:3]
            indented = False
            previous_blank = False
            continue
        if not stripped:
            previous_blank = True
            continue
        is_indented = line.startswith("    ") or line.startswith("\t")
        indented = is_indented and (indented or previous_blank)
        if indented:
            yield line
        previous_blank = False


def commands(text):
    """The tallyvane-cli commands of a Markdown text's code blocks."""
    found = []
    pending = None
    for line in code_lines(text):
        stripped = line.strip()
        if pending is not None:
            pending += " " + stripped
        elif stripped.startswith(COMMAND):
            pending = stripped
        else:
            continue
        if pending.endswith("\\"):
            pending = pending[:-1].rstrip()
        else:
            found.append(pending)
            pending = None
    if pending is not None:
        found.append(pending)
    return found


def run(command, cli, registry):
    """Runs one command in a temporary folder; its exit code and output."""
    folder = tempfile.mkdtemp(prefix="tallyvane-example-")
    try:
        env = dict(os.environ)
        env["PATH"] = os.path.dirname(os.path.abspath(cli)) + os.pathsep + env.get("PATH", "")
        env["TALLYVANE_REGISTRY"] = os.path.abspath(registry)
        env["HOME"] = folder
        env["XDG_CONFIG_HOME"] = os.path.join(folder, ".config")
        env["XDG_CACHE_HOME"] = os.path.join(folder, ".cache")
        try:
            done = subprocess.run(
                ["bash", "-c", "set -o pipefail\n" + command],
                cwd=folder,
                env=env,
                stdin=subprocess.DEVNULL,
                capture_output=True,
                timeout=300,
            )
        except subprocess.TimeoutExpired:
            return None, b"", b"timed out after 300 s"
        return done.returncode, done.stdout, done.stderr
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", required=True)
    parser.add_argument("--registry", required=True)
    parser.add_argument("documents", nargs="+")
    args = parser.parse_args()

    if os.path.basename(args.cli) not in ("tallyvane-cli", "tallyvane-cli.exe"):
        print(f"--cli must name tallyvane-cli, not {args.cli}", file=sys.stderr)
        return 1
    if not os.path.isfile(args.registry):
        print(f"no registry file {args.registry}", file=sys.stderr)
        return 1

    failed = 0
    total = 0
    for document in args.documents:
        with open(document, encoding="utf-8") as f:
            shown = commands(f.read())
        if not shown:
            print(f"{document}: shows no tallyvane-cli command in a code block")
            failed += 1
            continue
        for command in shown:
            total += 1
            code, out, err = run(command, args.cli, args.registry)
            if code == 0:
                print(f"ok    {os.path.basename(document)}: {command}")
                continue
            failed += 1
            print(f"FAIL  {os.path.basename(document)}: {command}")
            print(f"      exit code {code}")
            for line in err.decode("utf-8", "replace").splitlines()[:10]:
                print(f"      {line}")
    print(f"{total} commands, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
