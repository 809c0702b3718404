#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2027 The Vorlat developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes a copy of one face of a font collection under other names, for the
tests that need a machine with Windows' Chinese faces: the face of SOURCE
whose family is FAMILY (a .ttc of Debian's Noto CJK, say), with its naming
table replaced by one that calls it NAME in English and LOCAL in Simplified
Chinese (as SimSun is 宋体; - for no Chinese name), all its glyphs and metrics
as they are.

  renamefont.py SOURCE FAMILY NAME LOCAL OUT
"""

import struct
import sys


def tables_of(data, offset):
    count = struct.unpack_from(">H", data, offset + 4)[0]
    tables = {}
    for k in range(count):
        tag, _, start, length = struct.unpack_from(">4sIII", data, offset + 12 + 16 * k)
        tables[tag] = data[start:start + length]
    return struct.unpack_from(">I", data, offset)[0], tables


def family_of(name):
    fmt, count, strings = struct.unpack_from(">HHH", name, 0)
    for k in range(count):
        platform, encoding, language, name_id, length, start = struct.unpack_from(">6H", name, 6 + 12 * k)
        if name_id == 1 and platform == 3 and language == 0x409:
            return name[strings + start:strings + start + length].decode("utf-16-be")
    return None


def naming(name, local):
    names = {1: name, 2: "Regular", 3: name + " Regular", 4: name, 6: name.replace(" ", "")}
    records = [(0x409, k, v) for k, v in names.items()]
    if local != "-":
        records += [(0x804, 1, local), (0x804, 4, local)]
    records.sort()
    head = struct.pack(">HHH", 0, len(records), 6 + 12 * len(records))
    body, strings = b"", b""
    for language, name_id, text in records:
        encoded = text.encode("utf-16-be")
        body += struct.pack(">6H", 3, 1, language, name_id, len(encoded), len(strings))
        strings += encoded
    return head + body + strings


def checksum(data):
    data += b"\0" * (-len(data) % 4)
    return sum(struct.unpack(">%dI" % (len(data) // 4), data)) & 0xFFFFFFFF


def write(version, tables, out):
    tags = sorted(tables)
    count = len(tags)
    power = 1 << (count.bit_length() - 1)
    header = struct.pack(">IHHHH", version, count, power * 16, power.bit_length() - 1, count * 16 - power * 16)
    offset = 12 + 16 * count
    directory, body = b"", b""
    for tag in tags:
        table = tables[tag]
        if tag == b"head":   # its whole-file checksum, worked out below
            table = table[:8] + b"\0\0\0\0" + table[12:]
            tables[tag] = table
        directory += struct.pack(">4sIII", tag, checksum(table), offset + len(body), len(table))
        body += table + b"\0" * (-len(table) % 4)
    font = bytearray(header + directory + body)
    head_at = 12 + 16 * count + sum(len(tables[t]) + (-len(tables[t]) % 4) for t in tags[:tags.index(b"head")])
    struct.pack_into(">I", font, head_at + 8, (0xB1B0AFBA - checksum(bytes(font))) & 0xFFFFFFFF)
    with open(out, "wb") as f:
        f.write(font)


def main():
    source, family, name, local, out = sys.argv[1:6]
    with open(source, "rb") as f:
        data = f.read()
    offsets = [0]
    if data[:4] == b"ttcf":
        count = struct.unpack_from(">I", data, 8)[0]
        offsets = list(struct.unpack_from(">%dI" % count, data, 12))
    for offset in offsets:
        version, tables = tables_of(data, offset)
        if family_of(tables[b"name"]) == family:
            tables[b"name"] = naming(name, local)
            write(version, tables, out)
            return 0
    print("renamefont: no face %s in %s" % (family, source), file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
