#include "framework/Windows1252.h"

#include <QList>
#include <QStringView>

namespace {
// The characters of bytes 0x80 to 0x9F; the rest of the page equals Latin-1.
// The five bytes the code page leaves undefined decode to the C1 control of
// the same number, as Windows does, so that they survive a load and a save.
constexpr char32_t HighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char EncodeCodePoint(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (int i = 0; i < 32; ++i) {
        if (HighControls[i] == c)
            return char(0x80 + i);
    }
    return '?';
}
} // namespace

QString FromWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        const char32_t c = (b >= 0x80 && b <= 0x9F) ? HighControls[b - 0x80] : char32_t(b);
        *out++ = QChar(char16_t(c)); // every character of the page lies in the BMP
    }
    return text;
}

QByteArray ToWindows1252(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (char32_t c : QStringView(text).toUcs4())
        bytes.append(EncodeCodePoint(c));
    return bytes;
}
