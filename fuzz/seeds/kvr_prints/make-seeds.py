#!/usr/bin/env python3
"""Writes the seed .kvr files of fuzz_kvr_prints beside this script.

Laid out by hand from the file format (little-endian numbers, counted 8-bit
texts, 14-byte reading records), not by the program. Over-range readings are
stored as the value 0; the others hold values no meter sends. Run it again
after changing a seed:

    python3 fuzz/seeds/kvr_prints/make-seeds.py
"""
import os
import struct


def text(s):
    b = s.encode("cp1252")
    assert len(b) < 255
    return bytes([len(b)]) + b


def kvr(readings, serial="S12345678", storage=1, display=1, date_order=1, clock=1, high=0, first="", last=""):
    head = struct.pack("<IiIiiiii", 30, 0, len(readings), 20261215, 1135, 20261215, 905, 0)
    texts = text(first) + text(last) + text("") + text(serial)
    tail = struct.pack("<IIIIiiiiiIIII", 80, 120, 44, 66, 0, storage, date_order, clock, display, high, 0, 0, 0)
    records = b"".join(struct.pack("<BiiIB", *r) for r in readings)
    return head + texts + tail + records


def week(values, times=(730, 1215, 1730, 2100)):
    """Readings over the days that end on 14 December 2026, newest first."""
    readings = []
    for i, value in enumerate(values):
        day = i // len(times)
        readings.append(((1 - day) % 7, 20261214 - day, times[i % len(times)], value, 0))
    return readings


SEEDS = {
    # Values far beyond the meter's range among ordinary ones, in mg/dL.
    "beyond-range-mgdl.kvr": kvr(week([0xFFFFFFFF, 140, 0x80000000, 95, 100000000, 210, 601, 0, 180, 75, 260, 130]),
                                 high=1, first="Ann", last="Müller"),
    # The same in mmol/L tenths, shown in mg/dL, day first on the 24-hour clock.
    "beyond-range-mmol.kvr": kvr(week([0xFFFFFFFF, 78, 0x80000000, 334, 0, 55, 139, 140]), storage=0, display=1,
                                 date_order=0, clock=0, high=1),
    # Two weeks of four readings a day at the bands' edges, stored in mg/dL.
    "two-weeks.kvr": kvr(week([53, 54, 69, 70, 180, 181, 250, 251] * 7)),
}

here = os.path.dirname(os.path.abspath(__file__))
for name, data in SEEDS.items():
    with open(os.path.join(here, name), "wb") as f:
        f.write(data)
