/*
 * Turns link events into text lines and back, and writes them out one link at a time. One table of
 * kinds serves both directions, so a line that is formatted here parses to an equal event. The
 * writer gathers formatted lines in memory from Add, and EndLink moves them to the file in one go.
 * Open must come first in a link, because later times are counted from it. After a failed write
 * the writer stays shut and drops what it is given.
 */
#include "meter/transport/LinkTrace.h"

#include <QFileDevice>
#include <QIODevice>

#include <array>
#include <utility>

#include "meter/transport/MilliClock.h"

namespace {

struct KindName {
    TraceKind kind;
    const char* name;
    // Decides whether a quoted text follows the name; the formatter writes it and the parser
    // demands it by this flag alone.
    bool hasBytes;
};

constexpr std::array<KindName, 10> KindNames = {{
    {TraceKind::Open, "open", false},
    {TraceKind::Arrived, "arrived", true},
    {TraceKind::Read, "read", true},
    {TraceKind::Wrote, "wrote", true},
    {TraceKind::PurgeIn, "purge-in", false},
    {TraceKind::PurgeOut, "purge-out", false},
    {TraceKind::Lost, "lost", true},
    {TraceKind::TimedOut, "timed-out", true},
    {TraceKind::Cancelled, "cancelled", false},
    {TraceKind::Quit, "quit", false},
}};

// A linear search is enough for so short a table. A kind without an entry would come out under the
// first entry's name, so a new kind needs its own row.
const KindName& NameOf(TraceKind kind)
{
    for (const KindName& k : KindNames) {
        if (k.kind == kind)
            return k;
    }
    return KindNames[0];
}

// Appends `bytes` in quotes, with C escapes for what is not printable.
void AppendQuoted(QByteArray& text, const QByteArray& bytes)
{
    static constexpr char HexDigits[] = "0123456789abcdef";
    text += '"';
    for (const char c : bytes) {
        switch (c) {
        case '\r': text += "\\r"; break;
        case '\n': text += "\\n"; break;
        case '\t': text += "\\t"; break;
        case '"': text += "\\\""; break;
        case '\\': text += "\\\\"; break;
        default:
            // The casts matter where char is signed: byte 0xE9 would otherwise be negative, and
            // its shift would index outside the digits. As unsigned it gives 14 and 9, written
            // \xe9.
            if (uint8_t(c) >= 0x20 && uint8_t(c) < 0x7F) {
                text += c;
            } else {
                const char escape[] = {'\\', 'x', HexDigits[uint8_t(c) >> 4], HexDigits[uint8_t(c) & 0xF]};
                text.append(escape, sizeof escape);
            }
        }
    }
    text += '"';
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The reverse of AppendQuoted. The first and last characters must be quotes, and the loop stops
// short of the closing one. A lone quote fails the size test, since it cannot be both. A bare
// quote inside is taken as it is.
std::optional<QByteArray> Unquoted(QByteArrayView text)
{
    if (text.size() < 2 || text.front() != '"' || text.back() != '"')
        return std::nullopt;
    QByteArray bytes;
    bytes.reserve(text.size() - 2);
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        const char c = text[i];
        if (c != '\\') {
            bytes += c;
            continue;
        }
        // Steps onto the character after the backslash, which must not be the closing quote. For
        // the three characters "\" the index becomes 2, and 2 + 1 reaches the size, so the text is
        // refused.
        if (++i + 1 >= text.size())
            return std::nullopt;
        switch (text[i]) {
        case 'r': bytes += '\r'; break;
        case 'n': bytes += '\n'; break;
        case 't': bytes += '\t'; break;
        case '"': bytes += '"'; break;
        case '\\': bytes += '\\'; break;
        case 'x': {
            // Both hex digits must lie before the closing quote. In "\x4" the x is at index 2 of 5
            // characters, and 2 + 3 reaches the size, so a single digit is refused.
            if (i + 3 >= text.size())
                return std::nullopt;
            const int high = HexDigit(text[i + 1]);
            const int low = HexDigit(text[i + 2]);
            if (high < 0 || low < 0)
                return std::nullopt;
            bytes += char(high * 16 + low);
            i += 2;
            break;
        }
        default: return std::nullopt;
        }
    }
    return bytes;
}

} // namespace

// Both build each line in place, without a string for every piece: a trace
// has an event for every character the prompt wait takes.
QByteArray FormatTraceEvent(const TraceEvent& event)
{
    const KindName& kind = NameOf(event.kind);
    // The time's digits, last first: at most ten for 32 bits.
    char digits[10];
    int count = 0;
    // The test on count lets the body run once for time 0, which would otherwise leave no digit at
    // all.
    for (uint32_t rest = event.atMs; count == 0 || rest > 0; rest /= 10)
        digits[count++] = char('0' + rest % 10);
    QByteArray line;
    // Four characters per byte is the longest escape, \x00, and the 3 are a space and two quotes.
    // The 16 covers the other space, the newline and the longest name, nine letters.
    line.reserve(count + 16 + (kind.hasBytes ? 4 * event.bytes.size() + 3 : 0));
    while (count > 0)
        line += digits[--count];
    line += ' ';
    line += kind.name;
    if (kind.hasBytes) {
        line += ' ';
        AppendQuoted(line, event.bytes);
    }
    line += '\n';
    return line;
}

std::optional<QList<TraceEvent>> ParseTrace(const QByteArray& text)
{
    QList<TraceEvent> events;
    const QByteArrayView all(text);
    // The bound includes the size itself, so text ending in a newline gives one last empty line,
    // which is skipped. The step past the end then finishes the loop.
    for (qsizetype start = 0; start <= all.size();) {
        qsizetype end = all.indexOf('\n', start);
        if (end < 0)
            end = all.size();
        const QByteArrayView line = all.sliced(start, end - start);
        start = end + 1;
        if (line.isEmpty() || line.front() == '#')
            continue;
        const qsizetype timeEnd = line.indexOf(' ');
        // Refuses a line without a space as well as one that begins with a space and so has no
        // time.
        if (timeEnd <= 0)
            return std::nullopt;
        bool number = false;
        TraceEvent event;
        event.atMs = line.first(timeEnd).toUInt(&number);
        if (!number)
            return std::nullopt;
        const QByteArrayView rest = line.sliced(timeEnd + 1);
        const qsizetype nameEnd = rest.indexOf(' ');
        const QByteArrayView name = nameEnd < 0 ? rest : rest.first(nameEnd);
        const KindName* kind = nullptr;
        for (const KindName& k : KindNames) {
            if (name == QByteArrayView(k.name))
                kind = &k;
        }
        // The second space must be there exactly when the kind carries bytes: "12 purge-in" is an
        // event, while "12 read" and "12 purge-in " with a trailing space are not.
        if (!kind || kind->hasBytes != (nameEnd >= 0))
            return std::nullopt;
        event.kind = kind->kind;
        if (kind->hasBytes) {
            std::optional<QByteArray> bytes = Unquoted(rest.sliced(nameEnd + 1));
            if (!bytes)
                return std::nullopt;
            event.bytes = std::move(*bytes);
        }
        events.append(std::move(event));
    }
    return events;
}

void LinkTraceWriter::Add(TraceKind kind, const QByteArray& bytes)
{
    const uint32_t now = m_clock.NowMs();
    if (kind == TraceKind::Open)
        m_start = now;
    // Unsigned subtraction stays right when the clock wraps: a start of 4294967290 and a reading
    // of 4 give 10. An Open has just set the start, so its own time is 0.
    m_link += FormatTraceEvent({now - m_start, kind, bytes});
}

void LinkTraceWriter::EndLink()
{
    // Emptied before any early return, so the next link starts clean and lines cannot pile up
    // after a failure.
    const QByteArray lines = std::exchange(m_link, QByteArray());
    if (lines.isEmpty() || !m_ok)
        return;
    auto* file = qobject_cast<QFileDevice*>(&m_file);
    // The length before this link is the place to cut back to. A device that is not a file has no
    // such place and gets -1.
    const qint64 before = file ? file->size() : -1;
    const char* data = lines.constData();
    qint64 left = lines.size();
    // A device may take only part of the data per call, so the rest is offered again until none is
    // left or a call makes no progress.
    while (left > 0) {
        const qint64 written = m_file.write(data, left);
        if (written <= 0)
            break;
        data += written;
        left -= written;
    }
    if (left == 0 && (!file || file->flush()))
        return;
    // A cut link would replay as a different one: better none.
    if (file && before >= 0)
        file->resize(before);
    Failed();
}

void LinkTraceWriter::Failed()
{
    // EndLink returns early once this is false, which is why the note is called at most once.
    m_ok = false;
    if (m_failureNote)
        m_failureNote();
}
