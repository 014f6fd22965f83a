#!/usr/bin/env python3
# Makes the seeds of fuzz_link from the captures in tests/data/meter:
#   fuzz/seeds/link/make-seeds.py tests/data/meter fuzz/seeds/link
# Each capture is cut into the meter's three answers (the prompt lines; the
# clock reply with the next prompt; the datalog), paced in chunks of eight
# bytes; the other seeds add the faults their names say.
import sys, os
src, dst = sys.argv[1], sys.argv[2]
def esc(b):
    out = bytearray()
    for i, c in enumerate(b):
        if c >= 0xF0: out += bytes([0xFF, c])
        else: out.append(c)
        if i % 8 == 7: out.append(0xF0)
    return bytes(out)
def parts(cap):
    clock = cap.index(b'F  ')
    if cap[clock-1:clock] == b'*': clock -= 1
    header = cap.index(b'\r\nP ', clock) + 2
    return cap[:clock], cap[clock:header], cap[header:]
def write(name, data):
    open(os.path.join(dst, name), 'wb').write(data)
for cap in ['english-mgdl-12h', 'deutsch-mmol-24h', 'italiano-extended-mgdl']:
    p, c, d = parts(open(os.path.join(src, cap + '.cap'), 'rb').read())
    write(cap + '.link', esc(p) + b'\xf9' + esc(c) + b'\xf9' + esc(d))
p, c, d = parts(open(os.path.join(src, 'english-mgdl-12h.cap'), 'rb').read())
# The header's tail after a silence longer than a receive's limit.
write('english-silence-in-header.link', esc(p) + b'\xf9' + esc(c) + b'\xf9' + esc(d[:81]) + b'\xf8\x46' + esc(d[81:]))
# The cable pulled in the third entry; a zero byte in the clock reply.
write('english-cable-pulled.link', esc(p) + b'\xf9' + esc(c) + b'\xf9' + esc(d[:82 + 51 * 2 + 20]) + b'\xfe')
write('english-zero-in-clock.link', esc(p) + b'\xf9' + esc(c[:10] + b'\0' + c[11:]) + b'\xf9' + esc(d))
# Back-to-back prompt lines, all at once, and line ends that keep coming.
line = p.split(b'\r\n')[0] + b'\r\n'
write('english-back-to-back-prompts.link', esc(line * 3).replace(b'\xf0', b'') + b'\xf9' + c.replace(b'\xf0', b'') + line * 2 + b'\xf9' + esc(d))
write('line-ends-forever.link', line + (b'\r\n\0\xf0' * 300) + b'\xf9' + esc(c) + b'\xf9' + esc(d))
