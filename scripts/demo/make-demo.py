#!/usr/bin/python3
"""Makes the demo installation in demo/: simulator versions 15 and 17 (KVZ15, KVZ17)
and the model-catalogue pictures (Katalog). The same script always makes the same
bytes, so the committed demo can be checked against it.

    scripts/demo/make-demo.py           rewrite demo/KVZ15, demo/KVZ17 and demo/Katalog
    scripts/demo/make-demo.py --check   compare them with what the script makes; exit 1
                                   and name the differences when they differ
    scripts/demo/make-demo.py --check --sample N
                                   the same, but draws only every N-th picture
                                   (the list of files and all other files in full)
    scripts/demo/make-demo.py --out DIR write the demo into DIR instead
"""

import argparse
import os
import shutil
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from demogen.build import build  # noqa: E402

GENERATED = ("KVZ15", "KVZ17", "Katalog")


def existing_files(root):
    found = {}
    for top in GENERATED:
        for folder, _, names in os.walk(os.path.join(root, top)):
            for name in names:
                path = os.path.join(folder, name)
                found[os.path.relpath(path, root).replace(os.sep, "/")] = path
    return found


def made(data):
    return data() if callable(data) else data


def check(root, files, sample):
    present = existing_files(root)
    problems = []
    drawn = 0
    for path in sorted(set(files) | set(present)):
        if path not in present:
            problems.append(f"missing: {path}")
        elif path not in files:
            problems.append(f"not made by the script: {path}")
        else:
            data = files[path]
            if callable(data):
                drawn += 1
                if drawn % sample:
                    continue
            with open(present[path], "rb") as f:
                if f.read() != made(data):
                    problems.append(f"differs: {path}")
    for line in problems:
        print(line)
    if problems:
        print(f"make-demo: {len(problems)} differences; run scripts/demo/make-demo.py to remake "
              "the demo", file=sys.stderr)
        return 1
    print(f"make-demo: demo matches ({len(files)} files)")
    return 0


def write(root, files):
    for top in GENERATED:
        shutil.rmtree(os.path.join(root, top), ignore_errors=True)
    total = 0
    for path, data in files.items():
        target = os.path.join(root, *path.split("/"))
        os.makedirs(os.path.dirname(target), exist_ok=True)
        data = made(data)
        total += len(data)
        with open(target, "wb") as f:
            f.write(data)
    print(f"make-demo: wrote {len(files)} files, {total / 1e6:.1f} MB, into {root}")


def main():
    repo = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    parser.add_argument("--sample", type=int, default=1, metavar="N",
                        help="with --check: draw only every N-th picture")
    parser.add_argument("--out", default=os.path.join(repo, "demo"), help="target folder")
    args = parser.parse_args()
    start = time.monotonic()
    files = build()
    if args.check:
        status = check(args.out, files, max(1, args.sample))
    else:
        write(args.out, files)
        status = 0
    print(f"make-demo: {time.monotonic() - start:.1f} s", file=sys.stderr)
    return status


if __name__ == "__main__":
    sys.exit(main())
