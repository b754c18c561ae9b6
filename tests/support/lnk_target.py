#!/usr/bin/env python3
"""Prints what a Windows shortcut (.lnk, the Shell Link format) starts: the target's
local path, then the working folder, one a line ("-" where the link has none). Exits 1
on a file that is not a shell link or is cut short."""
import struct
import sys

HAS_ID_LIST, HAS_LINK_INFO, HAS_NAME, HAS_RELATIVE_PATH, HAS_WORKING_DIR = 1, 2, 4, 8, 0x10
IS_UNICODE = 0x80
LINK_CLSID = bytes.fromhex("0114020000000000c000000000000046")


class Broken(Exception):
    pass


def field(data, fmt, offset):
    size = struct.calcsize(fmt)
    if offset < 0 or offset + size > len(data):
        raise Broken("cut short at %d" % offset)
    return struct.unpack_from(fmt, data, offset)[0]


def c_string(data, offset, wide):
    if offset >= len(data):
        raise Broken("string beyond the end")
    if wide:
        end = offset
        while end + 1 < len(data) and data[end:end + 2] != b"\0\0":
            end += 2
        return data[offset:end].decode("utf-16-le", "replace")
    end = data.find(b"\0", offset)
    if end < 0:
        raise Broken("unterminated string")
    return data[offset:end].decode("cp1252", "replace")


def parse(data):
    if field(data, "<I", 0) != 0x4C or data[4:20] != LINK_CLSID:
        raise Broken("not a shell link")
    flags = field(data, "<I", 20)
    at = 76
    if flags & HAS_ID_LIST:
        at += 2 + field(data, "<H", at)
    target = None
    if flags & HAS_LINK_INFO:
        size = field(data, "<I", at)
        header = field(data, "<I", at + 4)
        info_flags = field(data, "<I", at + 8)
        if info_flags & 1:  # VolumeIDAndLocalBasePath
            if header >= 0x24:
                target = c_string(data, at + field(data, "<I", at + 0x1C), True)
            else:
                target = c_string(data, at + field(data, "<I", at + 0x10), False)
        at += size
    strings = {}
    wide = bool(flags & IS_UNICODE)
    for flag in (HAS_NAME, HAS_RELATIVE_PATH, HAS_WORKING_DIR):
        if flags & flag:
            count = field(data, "<H", at)
            length = count * (2 if wide else 1)
            if at + 2 + length > len(data):
                raise Broken("string cut short")
            raw = data[at + 2:at + 2 + length]
            strings[flag] = raw.decode("utf-16-le" if wide else "cp1252", "replace").rstrip("\0")
            at += 2 + length
    return target, strings.get(HAS_WORKING_DIR)


def main():
    with open(sys.argv[1], "rb") as f:
        data = f.read(1 << 20)
    try:
        target, working = parse(data)
    except Broken as error:
        print("lnk_target: %s: %s" % (sys.argv[1], error), file=sys.stderr)
        return 1
    print(target or "-")
    print(working or "-")
    return 0


if __name__ == "__main__":
    sys.exit(main())
