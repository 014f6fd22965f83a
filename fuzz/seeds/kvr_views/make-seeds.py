#!/usr/bin/env python3
"""Writes the seed .kvr files of fuzz_kvr_views beside this script.

Laid out by hand from the file format (little-endian numbers, counted 8-bit
texts, 14-byte reading records), not by the program, so that a misreading
shared by the writer and the reader still shows. Over-range readings are
stored as the value 0. Run it again after changing a seed:

    python3 fuzz/seeds/kvr_views/make-seeds.py
"""
import os
import struct


def text(s):
    b = s.encode("cp1252")
    assert len(b) < 255
    return bytes([len(b)]) + b


def kvr(readings, extended=0, serial="S12345678", storage=1, display=1, date_order=1, clock=1,
        language=0, high=0, suspect=0, checks=0, controls=0, first="", last="", comments=""):
    head = struct.pack("<IiIiiiii", 30, 0, len(readings), 20000315, 1135, 20000316, 905, extended)
    texts = text(first) + text(last) + text(comments) + text(serial)
    tail = struct.pack("<IIIIiiiiiIIII", 80, 120, 44, 66, language, storage, date_order, clock,
                       display, high, suspect, checks, controls)
    records = b"".join(struct.pack("<BiiIB", *r) for r in readings)
    return head + texts + tail + records


SEEDS = {
    # mg/dL, month first, A.M./P.M.: two over-range readings among three.
    "over-range-mgdl.kvr": kvr([(3, 20000315, 1130, 145, 2), (2, 20000314, 0, 0, 0),
                                (1, 20000313, 2215, 0, 9), (0, 20000312, 1200, 85, 15)], high=2),
    # mmol/L, day first, 24 hour, Dutch days, shown in mg/dL: one over range.
    "over-range-mmol.kvr": kvr([(4, 19991231, 2359, 67, 1), (3, 19991230, 5, 0, 10)], storage=0, display=1,
                               date_order=0, clock=0, language=4, high=1, first="Zoë"),
    # Nothing but over-range readings, extended events.
    "all-over-range.kvr": kvr([(6, 20791231, 1259, 0, 14), (5, 19800101, 100, 0, 13)], extended=1, high=2,
                              checks=3),
    # A serial number with a line break of its own (CR LF) and a lone LF:
    # the exports write it as it is.
    "serial-with-line-breaks.kvr": kvr([(1, 20000315, 830, 120, 0), (0, 20000314, 1745, 95, 3)],
                                       serial="S12\r\n45\n78"),
}

here = os.path.dirname(os.path.abspath(__file__))
for name, data in SEEDS.items():
    with open(os.path.join(here, name), "wb") as f:
        f.write(data)
