#pragma once
#include <cstdio>

class VirtualMeter;

// Serves the meter on a new pseudo-terminal. Prints the device path of the
// far side (the one a program opens as its serial port) as the first line of
// `out`, then carries characters both ways until a termination signal, or
// until the other side hangs up after it had opened the terminal (unless
// `keepServing`). With `pace`, sends at 9600 baud 8N1: one character every
// 10 bit times, about 1.04 ms. Returns the exit status; problems go to stderr.
int ServeOnPty(VirtualMeter& meter, bool pace, bool keepServing, std::FILE* out);
