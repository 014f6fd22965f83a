#pragma once
#include <QString>

// Which of the keyboard's lock keys are on, for the status bar's "CAP",
// "NUM" and "SCRL". Qt has no portable way to ask; on Linux the keyboard
// LEDs under /sys/class/leds say it ("input3::capslock/brightness"). A
// system without them reads as all off.
struct KeyLocks {
    bool Caps = false;
    bool Num = false;
    bool Scroll = false;
};

KeyLocks ReadKeyLocks(const QString& ledsFolder = QStringLiteral("/sys/class/leds"));
