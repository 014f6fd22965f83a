#!/usr/bin/env python3
"""Writes the .kvg fixtures of this folder, field by field, from the file
layout alone (not from the program's code): run it here to make them again.

    python3 make-fixtures.py
"""
import struct


def i32(v):
    return struct.pack('<i', v)


def u32(v):
    return struct.pack('<I', v)


def f32(v):
    return struct.pack('<f', v)


def text(s):
    b = s.encode('cp1252')
    assert len(b) < 255
    return bytes([len(b)]) + b


def head(kind, count, low, high, first, last, serial, order, clock, unit, meter_date, dates=None):
    out = i32(30) + i32(kind) + u32(count) + u32(low) + u32(high)
    out += text(first) + text(last) + text('') + text(serial)
    out += i32(order) + i32(clock) + i32(unit) + i32(meter_date)
    if dates is not None:
        out += i32(dates[0]) + i32(dates[1])
    return out


RANGES = [630, 830, 1100, 1300, 1600, 1859, 1900, 2100]
BANDS_MGDL = [10, 60, 61, 110, 111, 160, 161, 250]

files = {}

# Main chart, 4 readings, names of 3 characters, a 9-character serial:
# 20 + 4 + 4 + 1 + 10 + 16 + 8 + 16 = 79 bytes.
files['main-4.kvg'] = (head(5, 4, 80, 120, 'Ann', 'Lee', '123456789', 1, 1, 1, 19990413, (19990401, 19990412))
                       + b''.join(f32(v) for v in [75.0, 80.0, 120.5, 121.0]))

# Main chart in mmol/L, names with a character beyond ASCII.
files['main-mmol.kvg'] = (head(5, 2, 44, 66, 'Zo\u00eb', 'M\u00fcller', '987654321', 0, 0, 0, 20010203, (20010101, 20010131))
                          + f32(5.5) + f32(6.6))

# Undated main chart: no first and last date; the data follows the meter date.
files['undated-main.kvg'] = head(0, 3, 80, 120, 'Ann', 'Lee', '123456789', 1, 1, 1, 19990413) + f32(90) + f32(100) + f32(110)

# Target chart: the three counts.
files['target.kvg'] = head(6, 5, 80, 120, 'Ann', 'Lee', '123456789', 1, 1, 1, 19990413, (19990401, 19990412)) \
    + f32(1) + f32(3) + f32(1)
files['undated-target.kvg'] = head(1, 4, 44, 66, '', '', '', 0, 0, 0, 0) + f32(1) + f32(2) + f32(1)

# Day of week: language, then average and count per day: 4 + 7 * 8 = 60 bytes.
dow = i32(4)
for d, (avg, n) in enumerate([(0.0, 0), (100.0, 2), (6.05, 2), (0.0, 0), (150.5, 4), (99.0, 1), (200.0, 3)]):
    dow += f32(avg) + u32(n)
files['day-of-week.kvg'] = head(7, 12, 80, 120, 'Ann', 'Lee', '123456789', 1, 1, 1, 19990413, (19990401, 19990412)) + dow

# Time range: language, 5 averages and counts, 8 times: 4 + 5 * 8 + 32 = 76 bytes.
tr = i32(0)
for avg, n in [(110.0, 2), (0.0, 0), (140.0, 1), (95.5, 2), (180.0, 3)]:
    tr += f32(avg) + u32(n)
tr += b''.join(i32(t) for t in RANGES)
files['time-range.kvg'] = head(8, 8, 80, 120, 'Ann', 'Lee', '123456789', 0, 0, 1, 19990413, (19990401, 19990412)) + tr
# Kind 3 has no dates: its data section follows the meter date directly.
files['undated-time-range.kvg'] = head(3, 8, 80, 120, 'Ann', 'Lee', '123456789', 0, 0, 1, 19990413) + tr

# XY scatter: language, then x and y of each point.
xy = i32(0) + f32(13.75) + f32(100) + f32(0.0) + f32(55) + f32(23 + 59 / 60) + f32(250)
files['xy-3.kvg'] = head(9, 3, 80, 120, 'Ann', 'Lee', '123456789', 1, 1, 1, 19990413, (19990401, 19990412)) + xy
files['undated-xy-1.kvg'] = head(4, 1, 44, 66, 'A', 'B', '1', 0, 0, 0, 19990413) + i32(0) + f32(6.5) + f32(4.4)

# Stacked bar by events, 16 groups: 12 + 32 + 320 = 364 bytes of data.
counts16 = [float((b * 16 + g) % 7) for b in range(5) for g in range(16)]
files['stacked-events-16.kvg'] = (head(10, 90, 80, 120, 'Ann', 'Lee', '123456789', 1, 1, 1, 19990413, (19990401, 19990412))
                                  + i32(0) + i32(1) + i32(16) + b''.join(i32(v) for v in BANDS_MGDL)
                                  + b''.join(f32(v) for v in counts16))
# Stacked bar by time ranges, 5 groups: 12 + 32 + 32 + 100 = 176 bytes of data.
counts5 = [float(b + g) for b in range(5) for g in range(5)]
files['stacked-ranges-5.kvg'] = (head(10, 50, 80, 120, 'Ann', 'Lee', '123456789', 1, 1, 1, 19990413, (19990401, 19990412))
                                 + i32(0) + i32(0) + i32(5) + b''.join(i32(v) for v in RANGES)
                                 + b''.join(i32(v) for v in BANDS_MGDL) + b''.join(f32(v) for v in counts5))

# A kind without a chart: its head and one more number.
files['unknown-kind-11.kvg'] = head(11, 0, 80, 120, 'Ann', 'Lee', '123456789', 1, 1, 1, 19990413, None) + i32(12345)
# The same document saved: a kind above 10 writes its head alone (no dates,
# no data section, not the number after the head): 20 + 4 + 4 + 1 + 10 + 16.
files['unknown-kind-11-saved.kvg'] = head(11, 0, 80, 120, 'Ann', 'Lee', '123456789', 1, 1, 1, 19990413, None)

for name, data in files.items():
    with open(name, 'wb') as f:
        f.write(data)
    print(f'{name}: {len(data)} bytes')
