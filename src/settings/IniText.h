#pragma once
#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>

// The text of an INI file, line by line, read and changed by section and key.
//
// Reading follows the Windows profile files the format comes from: sections in
// brackets, "key=value" to the end of the line, blanks around names and values
// ignored, ';' lines are comments, ASCII letters in names match without regard
// to case, and of two keys of one name in a section (or in two sections of one
// name) the first wins.
// It also reads what earlier versions of this program wrote through QSettings:
// a value in double quotes, the backslash escapes \\ \" \0 \a \b \f \n \r \t \v
// and \x<hex>, a doubled leading '@', and %XX or %UXXXX in names. Any other
// backslash is an ordinary character. Bytes that are not UTF-8 are read as
// Windows-1252, as profiles from the original platform were written.
//
// Changing a key rewrites its line only; every other line, comments and line
// ends included, stays byte for byte. Values are written so that this reader
// and QSettings both read them back exactly.
class IniText
{
public:
    IniText() = default;
    explicit IniText(const QByteArray& bytes);

    std::optional<QString> Value(const QString& section, const QString& key) const;
    // False when the key already held `value`: nothing changed.
    bool SetValue(const QString& section, const QString& key, const QString& value);
    QByteArray Bytes() const;

private:
    enum class LineKind { Other, Section, Key };
    struct Line {
        QByteArray bytes; // as in the file, without its '\n'
        LineKind kind = LineKind::Other;
        QString name;            // the section's or the key's
        qsizetype valueFrom = 0; // where a key's value starts in `bytes`
    };

    static Line ParseLine(const QByteArray& bytes);
    QByteArray MakeLine(const QByteArray& content) const;
    // The line that holds the key, or -1.
    qsizetype FindKey(const QString& section, const QString& key) const;
    void Insert(qsizetype at, const QByteArray& content);

    std::vector<Line> m_lines;
    bool m_endsWithLineEnd = false;
    bool m_crlf = false;
};
