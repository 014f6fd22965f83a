/*
 * Holds an INI file as a list of raw lines, each tagged with its kind and decoded name, so that a
 * lookup is a linear scan and an edit leaves the other lines alone. The constructor splits the
 * bytes and ParseLine classifies each piece; FindKey then serves both Value and SetValue. Values
 * stay encoded inside their line and are decoded at each read. SetValue encodes the new content,
 * replaces or inserts a line and parses it again, which keeps name and value offset in step with
 * the bytes. Bytes joins the lines back together.
 */
#include "settings/IniText.h"

#include <algorithm>

#include <QList>
#include <QStringDecoder>

#include "framework/Windows1252.h"

namespace {

const QByteArray Utf8Bom("\xEF\xBB\xBF");

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArray TrimBlanks(const QByteArray& bytes)
{
    qsizetype from = 0;
    qsizetype to = bytes.size();
    while (from < to && IsBlank(bytes[from]))
        ++from;
    while (to > from && IsBlank(bytes[to - 1]))
        --to;
    return bytes.mid(from, to - from);
}

QByteArray WithoutCarriageReturn(const QByteArray& line)
{
    return line.endsWith('\r') ? line.chopped(1) : line;
}

// One malformed sequence sends the whole piece to Windows-1252, so a single name or value is never
// decoded half one way and half the other.
QString DecodeBytes(const QByteArray& bytes)
{
    // A byte order mark inside a line is part of the text.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    // The decoder runs when its result is converted to QString, so this has to come before
    // hasError() is asked.
    const QString text = utf8(bytes);
    return utf8.hasError() ? FromWindows1252(bytes) : text;
}

char16_t AsciiLower(char16_t u)
{
    return u >= 'A' && u <= 'Z' ? char16_t(u + ('a' - 'A')) : u;
}

// Only ASCII letters match without regard to case: full Unicode folding would
// let a KELVIN SIGN stand for a 'k' in a key name.
bool SameName(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i].unicode()) != AsciiLower(b[i].unicode()))
            return false;
    }
    return true;
}

int HexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// The number of `digits` hex digits at `from`, or -1 when they are not all there.
int HexNumber(const QString& text, qsizetype from, int digits)
{
    if (from + digits > text.size())
        return -1;
    int value = 0;
    for (int i = 0; i < digits; ++i) {
        const int digit = HexDigitValue(text[from + i]);
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

QString DecodeName(const QByteArray& bytes)
{
    const QString raw = DecodeBytes(bytes);
    QString name;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] == u'%') {
            // All four digits must be there. If not, the two-digit form is tried, which fails on
            // the 'U', and the '%' stays as plain text.
            const int wide = i + 1 < raw.size() && raw[i + 1] == u'U' ? HexNumber(raw, i + 2, 4) : -1;
            if (wide >= 0) {
                name += QChar(char16_t(wide));
                // With the loop's own step this passes the six characters of, say, "%U20AC".
                i += 5;
                continue;
            }
            const int narrow = HexNumber(raw, i + 1, 2);
            if (narrow >= 0) {
                // The two digits are a character number, not a UTF-8 byte: "%E9" is one character,
                // "%C3%A9" is two.
                name += QChar(char16_t(narrow));
                i += 2;
                continue;
            }
        }
        name += raw[i];
    }
    return name;
}

// Works on UTF-16 units, so a character outside the basic plane becomes two %U escapes, which
// DecodeName joins again by appending both. Escaping the brackets, ';', '=' and '%' keeps
// ParseLine from taking part of a name for syntax.
QByteArray EncodeName(const QString& name)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t u = name[i].unicode();
        // A space at either end must be escaped, since ParseLine trims names before decoding them.
        const bool inside = i > 0 && i < name.size() - 1;
        const bool plain = (u > ' ' && u < 0x7F && !QByteArrayView("[]=;%\"\\").contains(char(u)))
            || (u == ' ' && inside);
        if (plain)
            bytes += char(u);
        else if (u <= 0xFF)
            bytes += '%' + QByteArray::number(u, 16).rightJustified(2, '0').toUpper();
        else
            bytes += "%U" + QByteArray::number(u, 16).rightJustified(4, '0').toUpper();
    }
    return bytes;
}

// A backslash escape at `at` (which holds the backslash): appends what it
// stands for and returns the index of its last character, or returns -1 when
// the backslash is an ordinary character.
qsizetype DecodeEscape(const QString& text, qsizetype at, QString& out)
{
    if (at + 1 >= text.size())
        return -1;
    switch (text[at + 1].unicode()) {
    case u'\\': out += u'\\'; return at + 1;
    case u'"': out += u'"'; return at + 1;
    case u'0': out += QChar(u'\0'); return at + 1;
    case u'a': out += u'\a'; return at + 1;
    case u'b': out += u'\b'; return at + 1;
    case u'f': out += u'\f'; return at + 1;
    case u'n': out += u'\n'; return at + 1;
    case u'r': out += u'\r'; return at + 1;
    case u't': out += u'\t'; return at + 1;
    case u'v': out += u'\v'; return at + 1;
    case u'x': {
        // As many hex digits as follow, which is why the writer escapes a hex
        // digit right after a \x escape too.
        qsizetype end = at + 2;
        char32_t code = 0;
        while (end < text.size() && HexDigitValue(text[end]) >= 0) {
            // Capping at the first number past Unicode keeps a long run of digits from wrapping
            // round to a valid character; once reached, the cap holds for the remaining digits.
            code = std::min<char32_t>(code * 16 + char32_t(HexDigitValue(text[end])), 0x110000);
            ++end;
        }
        if (end == at + 2)
            return -1;
        // Surrogates and numbers out of range become the replacement character, but their digits
        // are still consumed.
        const bool valid = code < 0x110000 && (code < 0xD800 || code > 0xDFFF);
        out += valid ? QString::fromUcs4(&code, 1) : QString(QChar::ReplacementCharacter);
        return end - 1;
    }
    default:
        return -1;
    }
}

// The order matters: outer blanks go first, then one pair of quotes, and only then are escapes
// resolved, so blanks inside the quotes and escaped quotes survive. A lone quote is too short to
// be a pair and stays.
QString DecodeValue(const QByteArray& bytes)
{
    QByteArray raw = TrimBlanks(bytes);
    if (raw.size() >= 2 && raw.startsWith('"') && raw.endsWith('"'))
        raw = raw.mid(1, raw.size() - 2);
    const QString text = DecodeBytes(raw);
    QString value;
    value.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\\') {
            const qsizetype last = DecodeEscape(text, i, value);
            if (last >= 0) {
                i = last;
                continue;
            }
        }
        value += text[i];
    }
    // QSettings keeps a leading '@' for its own type marks and doubles one
    // that belongs to the text.
    if (value.startsWith(QLatin1String("@@")))
        value.remove(0, 1);
    return value;
}

QByteArray EncodeValue(const QString& value)
{
    // "@home" is stored as "@@home", and DecodeValue takes one '@' off again.
    const QString text = value.startsWith(u'@') ? u'@' + value : value;
    QString escaped;
    bool afterHexEscape = false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // The flag stays set here, because this digit's own escape is open-ended too: U+0001
        // followed by "bg" becomes \x1\x62g, where a bare 'b' would be read as part of the number.
        if (afterHexEscape && HexDigitValue(c) >= 0) {
            escaped += QStringLiteral("\\x") + QString::number(u, 16);
            continue;
        }
        afterHexEscape = false;
        if (u == u'\\' || u == u'"') {
            escaped += u'\\';
            escaped += c;
        } else if (u < 0x20 || u == 0x7F) {
            // A tab ends up here as \x9, so the quoting test below has to look only for spaces at
            // the ends.
            escaped += QStringLiteral("\\x") + QString::number(u, 16);
            afterHexEscape = true;
        } else {
            escaped += c;
        }
    }
    // Blanks at either end would be trimmed; QSettings would also split an
    // unquoted value at a comma and cut it at a semicolon.
    const bool quoted = text.startsWith(u' ') || text.endsWith(u' ') || text.contains(u',')
        || text.contains(u';') || text.contains(u'=');
    return quoted ? '"' + escaped.toUtf8() + '"' : escaped.toUtf8();
}

} // namespace

IniText::IniText(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return;
    QList<QByteArray> lines = bytes.split('\n');
    // "a\n" splits into "a" and an empty piece. That piece only marks the final line end, so it
    // becomes a flag rather than a line.
    m_endsWithLineEnd = lines.back().isEmpty();
    if (m_endsWithLineEnd)
        lines.pop_back();
    // The first line decides the style for lines written later; existing lines keep their own
    // ends. Some line is left to look at even for "\n", which splits into two empty pieces and
    // loses one.
    m_crlf = lines.front().endsWith('\r');
    m_lines.reserve(size_t(lines.size()));
    for (const QByteArray& line : lines)
        m_lines.push_back(ParseLine(line));
}

IniText::Line IniText::ParseLine(const QByteArray& bytes)
{
    Line line;
    line.bytes = bytes;
    const QByteArray content = WithoutCarriageReturn(bytes);
    // The mark is skipped for parsing only and remains in the stored bytes.
    qsizetype at = content.startsWith(Utf8Bom) ? Utf8Bom.size() : 0;
    while (at < content.size() && IsBlank(content[at]))
        ++at;
    if (at == content.size() || content[at] == ';')
        return line;
    if (content[at] == '[') {
        // A missing ']' still opens the section, as QSettings read it.
        const qsizetype close = content.indexOf(']', at + 1);
        const qsizetype end = close < 0 ? content.size() : close;
        line.kind = LineKind::Section;
        line.name = DecodeName(TrimBlanks(content.mid(at + 1, end - at - 1)));
        return line;
    }
    // The first '=' divides key and value. A line without one, or with nothing before it, stays
    // Other: it is kept in the text but lookups pass over it.
    const qsizetype equals = content.indexOf('=', at);
    const QByteArray key = equals < 0 ? QByteArray() : TrimBlanks(content.mid(at, equals - at));
    if (key.isEmpty())
        return line;
    line.kind = LineKind::Key;
    line.name = DecodeName(key);
    // Counted from the start of the raw line, mark and indentation included, so Value can apply it
    // to the stored bytes directly.
    line.valueFrom = equals + 1;
    return line;
}

// Each section line sets the flag anew, so the search goes on into a later section of the same
// name. Keys above the first section are not found.
qsizetype IniText::FindKey(const QString& section, const QString& key) const
{
    bool inSection = false;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const Line& line = m_lines[i];
        if (line.kind == LineKind::Section)
            inSection = SameName(line.name, section);
        else if (inSection && line.kind == LineKind::Key && SameName(line.name, key))
            return qsizetype(i);
    }
    return -1;
}

// A missing key gives nullopt, while "key=" gives an empty string.
std::optional<QString> IniText::Value(const QString& section, const QString& key) const
{
    const qsizetype at = FindKey(section, key);
    if (at < 0)
        return std::nullopt;
    const Line& line = m_lines[size_t(at)];
    return DecodeValue(WithoutCarriageReturn(line.bytes).mid(line.valueFrom));
}

bool IniText::SetValue(const QString& section, const QString& key, const QString& value)
{
    const QByteArray content = EncodeName(key) + '=' + EncodeValue(value);
    const qsizetype at = FindKey(section, key);
    if (at >= 0) {
        // Compares decoded values, so a line that spells the same value differently, with quotes
        // for example, is left as it is.
        if (Value(section, key) == value)
            return false;
        // The whole line is replaced: indentation goes, and the key takes the caller's spelling.
        m_lines[size_t(at)] = ParseLine(MakeLine(content));
        return true;
    }
    for (size_t i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].kind != LineKind::Section || !SameName(m_lines[i].name, section))
            continue;
        // After the section's last line that is not blank, so that the blank
        // lines before the next section stay where they are.
        size_t after = i + 1;
        // For "[A]", "x=1", a blank line and "[B]", `after` moves from 1 to 2, so the new key
        // lands right below "x=1". Comment lines count as content here.
        for (size_t j = i + 1; j < m_lines.size() && m_lines[j].kind != LineKind::Section; ++j) {
            if (!TrimBlanks(WithoutCarriageReturn(m_lines[j].bytes)).isEmpty())
                after = j + 1;
        }
        Insert(qsizetype(after), content);
        return true;
    }
    // Sets a new section off with a blank line, unless the text is empty or already ends in one.
    if (!m_lines.empty() && !TrimBlanks(WithoutCarriageReturn(m_lines.back().bytes)).isEmpty())
        Insert(qsizetype(m_lines.size()), QByteArray());
    Insert(qsizetype(m_lines.size()), '[' + EncodeName(section) + ']');
    Insert(qsizetype(m_lines.size()), content);
    return true;
}

// Adds no '\n', since Bytes supplies it when joining.
QByteArray IniText::MakeLine(const QByteArray& content) const
{
    return m_crlf ? content + '\r' : content;
}

// `at` may run from 0 to the number of lines. Insertion shifts the later lines, so indexes found
// earlier no longer hold past that point.
void IniText::Insert(qsizetype at, const QByteArray& content)
{
    if (at == qsizetype(m_lines.size())) {
        // The last line gets the line end it may lack, and so does the new one.
        if (!m_endsWithLineEnd && !m_lines.empty() && m_crlf && !m_lines.back().bytes.endsWith('\r'))
            m_lines.back().bytes += '\r';
        m_endsWithLineEnd = true;
    }
    m_lines.insert(m_lines.begin() + at, ParseLine(MakeLine(content)));
}

// Without changes this gives back the input: the '\n' between lines was removed by the split, any
// '\r' is still in the line, and the flag restores the last line end.
QByteArray IniText::Bytes() const
{
    QByteArray bytes;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        if (i > 0)
            bytes += '\n';
        bytes += m_lines[i].bytes;
    }
    if (m_endsWithLineEnd)
        bytes += '\n';
    return bytes;
}
