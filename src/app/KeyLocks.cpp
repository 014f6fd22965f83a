/*
 * Works out the lock states by listing the LED folders and reading the brightness file of those
 * whose names end in a lock key's suffix; a file that cannot be opened counts as off.
 */
#include "app/KeyLocks.h"

#include <QDir>
#include <QFile>

namespace {
bool LedOn(const QDir& leds, const QString& entry)
{
    QFile brightness(leds.filePath(entry + QStringLiteral("/brightness")));
    if (!brightness.open(QIODevice::ReadOnly))
        return false;
    // Trimming drops the line end, so "1\n" reads as 1, on; text that is no number gives 0, off.
    return brightness.readLine(16).trimmed().toInt() > 0;
}
} // namespace

KeyLocks ReadKeyLocks(const QString& ledsFolder)
{
    KeyLocks locks;
    const QDir leds(ledsFolder);
    // Any keyboard's LED counts: several keyboards share one lock state.
    for (const QString& entry : leds.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System)) {
        if (entry.endsWith(QLatin1String("::capslock")))
            locks.Caps = locks.Caps || LedOn(leds, entry);
        else if (entry.endsWith(QLatin1String("::numlock")))
            locks.Num = locks.Num || LedOn(leds, entry);
        else if (entry.endsWith(QLatin1String("::scrolllock")))
            locks.Scroll = locks.Scroll || LedOn(leds, entry);
    }
    return locks;
}
