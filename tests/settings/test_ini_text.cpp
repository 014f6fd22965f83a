/*
 * Checks that IniText reads profiles written by hand, by Windows or by QSettings, and that it
 * changes them with as little disturbance as possible. The reading tests go from bytes to a value.
 * The writing tests call SetValue, compare the resulting bytes and parse them again. One list of
 * awkward texts runs three ways: through IniText alone, from QSettings to IniText, and from
 * IniText to QSettings. A missing key is an empty optional, which is kept apart from a key whose
 * value is an empty text.
 */
#include <QtTest>

#include <QSettings>
#include <QTemporaryDir>

#include "settings/IniText.h"

using OptionalText = std::optional<QString>;
// Makes the optional usable as a column type, so that a row can expect "no such key" as well as an
// empty value.
Q_DECLARE_METATYPE(OptionalText)

namespace {

// Texts that INI files, QSettings or the Windows profile functions give a
// meaning to. Each must come back exactly as it was written.
void AddAwkwardTexts()
{
    // The only column is named text, and the three tests that use this list fetch it by that name.
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << "20260115";
    QTest::newRow("empty") << "";
    QTest::newRow("path") << "/home/ann/readings/March.kvr";
    QTest::newRow("comma") << "Smith,John.kvr";
    QTest::newRow("comma and blank") << "Smith, John";
    QTest::newRow("semicolon") << "a;b";
    QTest::newRow("semicolon first") << ";not a comment";
    QTest::newRow("equals") << "a=b";
    QTest::newRow("hash") << "#2";
    QTest::newRow("quotes") << "the \"March\" download";
    QTest::newRow("quoted whole") << "\"x\"";
    QTest::newRow("lone quote") << "\"";
    QTest::newRow("backslashes") << "C:\\new\\x.kvr";
    // Written carelessly, a final backslash would join with whatever follows it, such as a closing
    // quote.
    QTest::newRow("trailing backslash") << "a\\";
    QTest::newRow("brackets") << "[Target]";
    QTest::newRow("percent") << "100% %41";
    // Percent escapes belong to section and key names only. If values were decoded too, %41 would
    // come back as A.
    QTest::newRow("blanks around") << "  both  ";
    QTest::newRow("blank only") << " ";
    QTest::newRow("tab") << "a\tb";
    QTest::newRow("line ends") << "one\ntwo\r\nthree";
    // Built from a QChar because a plain literal would end at the zero character. The digit behind
    // it must not be taken as part of the escape.
    QTest::newRow("nul") << QString(QChar(u'\0')) + "0";
    // The literal is split because a hex escape takes in every hex digit that follows. The file
    // has the same problem: the control character written as \x1 directly before 5f would read
    // back as one other character.
    QTest::newRow("control then hex digit") << "\x01" "5f";
    QTest::newRow("delete") << "a\x7f";
    // QSettings marks special values with a leading @, so a text that starts with one needs the
    // sign doubled in the file.
    QTest::newRow("at") << "@Invalid()";
    QTest::newRow("two ats") << "@@x";
    QTest::newRow("non-ASCII") << QString::fromUtf8("M\xc3\xbcller \xe2\x82\xac");
    QTest::newRow("byte order mark first") << QString(QChar(0xFEFF)) + "x";
    // This character takes two UTF-16 units in a QString, and they must stay together on the way
    // through the file.
    QTest::newRow("beyond the BMP") << QString::fromUtf8("\xf0\x9f\x98\x80");
}

} // namespace

class TestIniText : public QObject
{
    Q_OBJECT

private slots:
    void readsValues_data();
    void readsValues();
    void findsNames_data();
    void findsNames();
    void changesOnlyTheKeysLine_data();
    void changesOnlyTheKeysLine();
    void textsRoundTrip_data();
    void textsRoundTrip();
    void readsWhatQSettingsWrote_data();
    void readsWhatQSettingsWrote();
    void qsettingsReadsWhatWeWrite_data();
    void qsettingsReadsWhatWeWrite();
    void unchangedValueLeavesTheBytes();
};

void TestIniText::readsValues_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("expected");

    // Written by hand, as a Windows profile: the value runs to the end of the line.
    QTest::newRow("plain") << QByteArray("k=20260115") << "20260115";
    QTest::newRow("empty") << QByteArray("k=") << "";
    // Blanks and tabs are dropped around the key and around the value, but the blank between a and
    // b stays.
    QTest::newRow("blanks around") << QByteArray("  k \t=  a b \t") << "a b";
    QTest::newRow("comma") << QByteArray("k=a,b") << "a,b";
    QTest::newRow("trailing comma") << QByteArray("k=a,") << "a,";
    // A semicolon starts a comment only at the beginning of a line, so inside a value it is
    // ordinary text.
    QTest::newRow("semicolon") << QByteArray("k=a;b") << "a;b";
    QTest::newRow("equals") << QByteArray("k=a=b") << "a=b";
    QTest::newRow("hash") << QByteArray("k=x # y") << "x # y";
    QTest::newRow("quotes inside") << QByteArray("k=say \"hi\" now") << "say \"hi\" now";
    // The outer quotes are removed after trimming, which is how a value can keep blanks at its
    // ends.
    QTest::newRow("quoted") << QByteArray("k=\" padded \"") << " padded ";
    // Only the first and the last character are taken as the enclosing pair. The two quotes
    // between them stay, which leaves an odd-looking but predictable text.
    QTest::newRow("quoted twice") << QByteArray("k=\"a\" and \"b\"") << "a\" and \"b";
    // A backslash that starts no known escape is kept. Here \U and \K are unknown, and \x is
    // followed by a dot instead of a hex digit.
    QTest::newRow("Windows path") << QByteArray("k=C:\\Users\\Kelvora\\x.kvr") << "C:\\Users\\Kelvora\\x.kvr";
    QTest::newRow("lone backslash") << QByteArray("k=a\\") << "a\\";
    // A lone 0xFC is not valid UTF-8, so the bytes are read as Windows-1252, where it is u with
    // diaeresis and 0x80 is the euro sign. The next row has valid UTF-8 and is read as such.
    QTest::newRow("Windows-1252") << QByteArray("k=M\xfcller \x80") << QString::fromUtf8("M\xc3\xbcller \xe2\x82\xac");
    QTest::newRow("UTF-8") << QByteArray("k=M\xc3\xbcller") << QString::fromUtf8("M\xc3\xbcller");
    QTest::newRow("carriage return") << QByteArray("k=v\r") << "v";
    // The forms QSettings wrote.
    QTest::newRow("quoted comma") << QByteArray("k=\"a,b\"") << "a,b";
    QTest::newRow("escaped quote") << QByteArray("k=q\\\"uote") << "q\"uote";
    QTest::newRow("escaped backslash") << QByteArray("k=back\\\\slash") << "back\\slash";
    // The zero character is appended separately to the expected text, so that it is a plain
    // character beside the literal.
    QTest::newRow("named escapes") << QByteArray("k=\\a\\b\\f\\n\\r\\t\\v\\0") << QStringLiteral("\a\b\f\n\r\t\v") + QChar(u'\0');
    // Each escape ends where its hex digits end, so this gives the character 1 followed by the
    // digit 5, which is 0x35.
    QTest::newRow("hex escapes") << QByteArray("k=\\x1\\x35") << "\x01" "5";
    QTest::newRow("hex escape, no digits") << QByteArray("k=\\xyz") << "\\xyz";
    // Two leading signs stand for one. A single sign, as in the next row, is taken as it is.
    QTest::newRow("doubled at") << QByteArray("k=@@at") << "@at";
    QTest::newRow("at") << QByteArray("k=@at") << "@at";
}

void TestIniText::readsValues()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, expected);
    // Wrapping the line in a section makes it a complete file, since a key outside any section is
    // not found.
    const IniText ini("[S]\n" + line + "\n");
    QCOMPARE(ini.Value("S", "k"), OptionalText(expected));
}

void TestIniText::findsNames_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<OptionalText>("expected");

    const QByteArray target("[Target]\nMGDL_Low=90\n");
    QTest::newRow("exact") << target << "Target" << "MGDL_Low" << OptionalText("90");
    QTest::newRow("case of key") << target << "Target" << "mgdl_low" << OptionalText("90");
    QTest::newRow("case of section") << QByteArray("[TARGET]\nmgdl_low=91\n") << "Target" << "MGDL_Low"
                                     << OptionalText("91");
    // The bytes are the Kelvin sign, which full Unicode case folding turns into k. Names fold
    // ASCII letters only, so it must not match Key. The literal is split because the e after it is
    // also a hex digit.
    QTest::newRow("only ASCII letters fold") << QByteArray("[S]\n\xe2\x84\xaa" "ey=2\n") << "S"
                                             << "Key" << OptionalText();
    QTest::newRow("other section") << target << "DocLoad" << "MGDL_Low" << OptionalText();
    QTest::newRow("missing") << target << "Target" << "MGDL_High" << OptionalText();
    QTest::newRow("empty file") << QByteArray() << "Target" << "MGDL_Low" << OptionalText();
    QTest::newRow("before any section") << QByteArray("MGDL_Low=1\n[Target]\n") << "Target" << "MGDL_Low"
                                        << OptionalText();
    QTest::newRow("commented out") << QByteArray("[Target]\n;MGDL_Low=1\n  ; MGDL_Low=2\n") << "Target"
                                   << "MGDL_Low" << OptionalText();
    QTest::newRow("blanks in brackets") << QByteArray(" [ Target ] \n MGDL_Low = 92 \n") << "Target"
                                        << "MGDL_Low" << OptionalText("92");
    // A header without its closing bracket still opens the section, and the name runs to the end
    // of the line.
    QTest::newRow("no closing bracket") << QByteArray("[Target\nMGDL_Low=93\n") << "Target" << "MGDL_Low"
                                        << OptionalText("93");
    QTest::newRow("CR LF") << QByteArray("[Target]\r\nMGDL_Low=94\r\n") << "Target" << "MGDL_Low"
                           << OptionalText("94");
    QTest::newRow("no last line end") << QByteArray("[Target]\nMGDL_Low=95") << "Target" << "MGDL_Low"
                                      << OptionalText("95");
    // The mark has to be skipped before parsing, or the first line would not start with a bracket
    // and its section would be lost.
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF[Target]\r\nMGDL_Low=96\r\n") << "Target"
                                     << "MGDL_Low" << OptionalText("96");
    // The names differ only in case, so they are the same key and the earlier line counts.
    QTest::newRow("first key wins") << QByteArray("[Target]\nMGDL_Low=1\nmgdl_low=2\n") << "Target" << "MGDL_Low"
                                    << OptionalText("1");
    // The first Target section lacks the key, so the search has to go on to a later section of the
    // same name.
    QTest::newRow("section twice") << QByteArray("[Target]\nMGDL_High=1\n[Log]\n[target]\nMGDL_Low=2\n")
                                   << "Target" << "MGDL_Low" << OptionalText("2");
    // Without an equals sign the line is no key at all, so the result is "absent" and not an empty
    // value.
    QTest::newRow("line without equals") << QByteArray("[Target]\nMGDL_Low\n") << "Target" << "MGDL_Low"
                                         << OptionalText();
    // QSettings writes the blanks in a section name as %20. Both this spelling and the plain one
    // in the next row must lead to the same section.
    QTest::newRow("escaped by QSettings") << QByteArray("[Recent%20File%20List]\nFile1=a\n") << "Recent File List"
                                          << "File1" << OptionalText("a");
    QTest::newRow("as Windows wrote it") << QByteArray("[Recent File List]\nFile1=b\n") << "recent file list"
                                         << "file1" << OptionalText("b");
    // %U takes four hex digits, so 00FC becomes one character and the r after it is a plain
    // letter.
    QTest::newRow("wide escape") << QByteArray("[S]\nK%U00FCr=c\n") << "S" << QString::fromUtf8("K\xc3\xbcr")
                                 << OptionalText("c");
}

void TestIniText::findsNames()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(OptionalText, expected);
    QCOMPARE(IniText(file).Value(section, key), expected);
}

void TestIniText::changesOnlyTheKeysLine_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");

    // Holds comments, an indented line, uneven blanks and an empty line, so a writer that rebuilt
    // the whole file would fail the comparisons below.
    const QByteArray profile("; my settings\n[Target]\nMGDL_Low=90\n ; keep this\nMGDL_High = 140\n\n[Log]\nL0=20260115\n");
    // Only the changed line is written anew, and it loses the blanks around its equals sign. All
    // other bytes stay.
    QTest::newRow("the line in place") << profile << "Target" << "MGDL_High" << "150"
                                       << QByteArray("; my settings\n[Target]\nMGDL_Low=90\n ; keep this\n"
                                                     "MGDL_High=150\n\n[Log]\nL0=20260115\n");
    // The rewritten line takes the key as the caller spells it, but the section header is not
    // touched and keeps its own spelling.
    QTest::newRow("key spelt otherwise") << profile << "target" << "mgdl_low" << "85"
                                         << QByteArray("; my settings\n[Target]\nmgdl_low=85\n ; keep this\n"
                                                       "MGDL_High = 140\n\n[Log]\nL0=20260115\n");
    // The new line goes behind the last line with content, ahead of the empty line that separates
    // the sections.
    QTest::newRow("new key ends its section") << profile << "Target" << "MMOLL_Low" << "44"
                                              << QByteArray("; my settings\n[Target]\nMGDL_Low=90\n ; keep this\n"
                                                            "MGDL_High = 140\nMMOLL_Low=44\n\n[Log]\nL0=20260115\n");
    QTest::newRow("new section at the end") << profile << "Init" << "Width" << "800"
                                            << profile + "\n[Init]\nWidth=800\n";
    // A key found in neither section is added to the first one, even though a later section has
    // the same name.
    QTest::newRow("into the first of two") << QByteArray("[Log]\nL0=1\n[Init]\n[Log]\nL2=3\n") << "Log" << "L1"
                                           << "2" << QByteArray("[Log]\nL0=1\nL1=2\n[Init]\n[Log]\nL2=3\n");
    QTest::newRow("empty file") << QByteArray() << "Target" << "MGDL_Low" << "90"
                                << QByteArray("[Target]\nMGDL_Low=90\n");
    // The file already ends in an empty line, so no second one is put before the new section. An
    // empty file gets none either.
    QTest::newRow("blank file") << QByteArray("\n") << "Target" << "MGDL_Low" << "90"
                                << QByteArray("\n[Target]\nMGDL_Low=90\n");
    QTest::newRow("CR LF kept") << QByteArray("[Target]\r\nMGDL_Low=90\r\n") << "Init" << "Width" << "800"
                                << QByteArray("[Target]\r\nMGDL_Low=90\r\n\r\n[Init]\r\nWidth=800\r\n");
    QTest::newRow("CR LF in place") << QByteArray("[Target]\r\nMGDL_Low=90\r\nMGDL_High=140\r\n") << "Target"
                                    << "MGDL_Low" << "70"
                                    << QByteArray("[Target]\r\nMGDL_Low=70\r\nMGDL_High=140\r\n");
    // The unfinished last line gets its line end first, or the new key would run on in the same
    // line. The style is taken from the line ends already in the file.
    QTest::newRow("no last line end") << QByteArray("[Target]\r\nMGDL_Low=90") << "Target" << "MGDL_High"
                                      << "140" << QByteArray("[Target]\r\nMGDL_Low=90\r\nMGDL_High=140\r\n");
    // The lone carriage return is completed to a full line end and is not kept beside a new one.
    QTest::newRow("one line, CR only") << QByteArray("[Target]\r") << "Target" << "MGDL_Low" << "90"
                                       << QByteArray("[Target]\r\nMGDL_Low=90\r\n");
    QTest::newRow("byte order mark kept") << QByteArray("\xEF\xBB\xBF[Target]\nMGDL_Low=90\n") << "Target"
                                          << "MGDL_Low" << "91"
                                          << QByteArray("\xEF\xBB\xBF[Target]\nMGDL_Low=91\n");
    // The 0xFC byte is not valid UTF-8. It must survive as it is, so untouched lines cannot be
    // decoded and encoded again.
    QTest::newRow("other encodings kept") << QByteArray("[Log]\nL0=M\xfcller\n") << "Log" << "L1" << "x"
                                          << QByteArray("[Log]\nL0=M\xfcller\nL1=x\n");
    // Characters that have a meaning in a key line are escaped, such as = as %3D and [ as %5B. The
    // blanks in the section name stay, as Windows writes them.
    QTest::newRow("names escaped") << QByteArray() << "Recent File List" << "a=b;[c]" << "v"
                                   << QByteArray("[Recent File List]\na%3Db%3B%5Bc%5D=v\n");
}

void TestIniText::changesOnlyTheKeysLine()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);
    IniText ini(before);
    // SetValue returns true when it changed the bytes. The last test in this class covers the
    // false case.
    QVERIFY(ini.SetValue(section, key, value));
    QCOMPARE(ini.Bytes(), after);
    // Parses the bytes afresh, so the value must be readable from the file and not just remembered
    // by the object.
    QCOMPARE(IniText(ini.Bytes()).Value(section, key), OptionalText(value));
}

void TestIniText::textsRoundTrip_data()
{
    AddAwkwardTexts();
}

void TestIniText::textsRoundTrip()
{
    QFETCH(QString, text);
    // The header, the two neighbours and the new key make the four line ends counted at the end. A
    // text whose own line break reached the file unescaped would raise that count.
    IniText ini("[Log]\nL0=first\nL2=last\n");
    ini.SetValue("Log", "L1", text);
    const IniText reread(ini.Bytes());
    QCOMPARE(reread.Value("Log", "L1"), OptionalText(text));
    QCOMPARE(reread.Value("Log", "L0"), OptionalText("first"));
    QCOMPARE(reread.Value("Log", "L2"), OptionalText("last"));
    // One line each, whatever the text holds.
    QCOMPARE(ini.Bytes().count('\n'), 4);
}

void TestIniText::readsWhatQSettingsWrote_data()
{
    AddAwkwardTexts();
}

void TestIniText::readsWhatQSettingsWrote()
{
    // Profiles written by earlier versions of the program, through QSettings.
    QFETCH(QString, text);
    if (text.contains(QChar(u'\0')))
        QSKIP("QSettings writes such a text as @String(...); no file name or date the program kept holds one");
    const QTemporaryDir dir;
    const QString path = dir.filePath("KVR.INI");
    {
        // The inner block matters: QSettings writes the file at the latest when it is destroyed,
        // so it has to be gone before the file is read.
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue("Recent File List/File1", text);
        // A number is stored as its bare digits, so IniText must give back the text "95".
        settings.setValue("Target/MGDL_Low", 95);
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const IniText ini(file.readAll());
    QCOMPARE(ini.Value("Recent File List", "File1"), OptionalText(text));
    QCOMPARE(ini.Value("Target", "MGDL_Low"), OptionalText("95"));
}

void TestIniText::qsettingsReadsWhatWeWrite_data()
{
    AddAwkwardTexts();
}

void TestIniText::qsettingsReadsWhatWeWrite()
{
    // An earlier version of the program started on a newer profile.
    QFETCH(QString, text);
    if (text.startsWith(QChar(0xFEFF)))
        QSKIP("QSettings drops a leading byte order mark even from what it wrote itself");
    // Starts from no content at all, so SetValue also has to create the section.
    IniText ini;
    ini.SetValue("Recent File List", "File1", text);
    const QTemporaryDir dir;
    const QString path = dir.filePath("KVR.INI");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(ini.Bytes());
    // Closing flushes the buffered bytes to disk. Otherwise QSettings might read an empty or
    // partial file.
    file.close();
    const QSettings settings(path, QSettings::IniFormat);
    // QSettings turns an unquoted value with commas into a list, and toString gives an empty text
    // for a list of several items. This comparison thus shows whether such texts were quoted.
    QCOMPARE(settings.value("Recent File List/File1").toString(), text);
}

void TestIniText::unchangedValueLeavesTheBytes()
{
    // The blanks around the equals sign and at the end would vanish if the line were rewritten, so
    // they reveal any needless write.
    const QByteArray before("[Target]\nMGDL_Low = 90 \n");
    IniText ini(before);
    // Section and key match despite their case, and the stored value already equals 90. SetValue
    // then returns false, and even the spelling of the key stays.
    QVERIFY(!ini.SetValue("target", "MGDL_LOW", "90"));
    QCOMPARE(ini.Bytes(), before);
}

// Runs with a QCoreApplication but no GUI, so the tests need no display.
QTEST_GUILESS_MAIN(TestIniText)
#include "test_ini_text.moc"
