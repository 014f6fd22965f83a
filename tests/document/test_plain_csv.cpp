#include <QTest>

#include <optional>

#include "document/IsoDateTime.h"
#include "document/PlainCsvExport.h"
#include "document/ReadingsFixture.h"

namespace {

using Rows = QList<QStringList>;

// A reader of RFC 4180 written apart from the export: records end in LF or
// CR LF, a quoted field may hold commas, line breaks and doubled quotes.
// Nothing when the text is not well-formed CSV (a quote inside an unquoted
// field, text after a closing quote, a quote left open).
std::optional<Rows> ReadCsv(const QByteArray& bytes)
{
    const QString text = QString::fromUtf8(bytes);
    Rows rows;
    QStringList row;
    QString field;
    bool quoted = false;    // inside a quoted field
    bool wasQuoted = false; // the field so far was a quoted one
    const auto endField = [&] {
        row.append(field);
        field.clear();
        wasQuoted = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c != u'"')
                field += c;
            else if (i + 1 < text.size() && text[i + 1] == u'"')
                field += text[++i];
            else
                quoted = false;
        } else if (c == u',') {
            endField();
        } else if (c == u'\n' || (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')) {
            if (c == u'\r')
                ++i;
            endField();
            rows.append(row);
            row.clear();
        } else if (c == u'"') {
            if (!field.isEmpty() || wasQuoted)
                return std::nullopt;
            quoted = true;
            wasQuoted = true;
        } else {
            if (wasQuoted)
                return std::nullopt;
            field += c;
        }
    }
    if (quoted)
        return std::nullopt;
    if (!field.isEmpty() || !row.isEmpty() || wasQuoted) {
        endField();
        rows.append(row);
    }
    return rows;
}

const QStringList Header{"date_time", "value", "unit", "event_code", "event_name", "over_range"};

} // namespace

// The CSV for other programs: its fields read back by a CSV reader of the
// test's own, its quoting, and the date-time form.
class TestPlainCsv : public QObject
{
    Q_OBJECT

private slots:
    void fieldsAreQuotedWhereTheyMustBe_data();
    void fieldsAreQuotedWhereTheyMustBe();
    void isoDateTime_data();
    void isoDateTime();
    void readingsReadBack_data();
    void readingsReadBack();
    void linesEndInALineFeed();
};

void TestPlainCsv::fieldsAreQuotedWhereTheyMustBe_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("written");

    QTest::newRow("plain") << "Pre Breakfast" << "Pre Breakfast";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("blanks around") << " 5.5 " << " 5.5 ";
    QTest::newRow("comma") << "a,b" << "\"a,b\"";
    QTest::newRow("quote") << "say \"hi\"" << "\"say \"\"hi\"\"\"";
    QTest::newRow("only a quote") << "\"" << "\"\"\"\"";
    QTest::newRow("line feed") << "one\ntwo" << "\"one\ntwo\"";
    QTest::newRow("carriage return") << "one\rtwo" << "\"one\rtwo\"";
    QTest::newRow("CR LF and comma") << "a,\r\nb" << "\"a,\r\nb\"";
    QTest::newRow("beyond ASCII") << "Müller" << "Müller";
}

void TestPlainCsv::fieldsAreQuotedWhereTheyMustBe()
{
    QFETCH(QString, field);
    QFETCH(QString, written);
    const QByteArray utf8 = field.toUtf8();
    const std::string out = CsvField(std::string_view(utf8.constData(), size_t(utf8.size())));
    QCOMPARE(QString::fromStdString(out), written);

    // Between two other fields, a reader gets the field back whole.
    const std::optional<Rows> rows = ReadCsv("x," + QByteArray::fromStdString(out) + ",y\n");
    QVERIFY(rows);
    QCOMPARE(*rows, Rows({{"x", field, "y"}}));
}

void TestPlainCsv::isoDateTime_data()
{
    QTest::addColumn<int>("date");
    QTest::addColumn<int>("time");
    QTest::addColumn<QString>("text");

    QTest::newRow("morning") << 20000315 << 905 << "2000-03-15T09:05";
    QTest::newRow("midnight") << 19991231 << 0 << "1999-12-31T00:00";
    QTest::newRow("last minute") << 20790101 << 2359 << "2079-01-01T23:59";
    QTest::newRow("first meter year") << 19800229 << 1200 << "1980-02-29T12:00";
}

void TestPlainCsv::isoDateTime()
{
    QFETCH(int, date);
    QFETCH(int, time);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(FormatIsoDateTime(date, time)), text);
}

void TestPlainCsv::readingsReadBack_data()
{
    QTest::addColumn<int>("storageUnit");
    QTest::addColumn<int>("unitSetting"); // 0 the document's, 1 mg/dL, 2 mmol/L
    QTest::addColumn<Rows>("rows");

    // Newest first in the document: 0 (over range) on 15 March at 21:10,
    // 99 mg/dL on 14 March at midnight, 42 mg/dL on 13 March.
    QTest::newRow("mg/dL") << 1 << 0
                           << Rows{Header,
                                   {"2000-03-13T07:05", "42", "mg/dL", "15", "Other", "0"},
                                   {"2000-03-14T00:00", "99", "mg/dL", "0", "None", "0"},
                                   {"2000-03-15T21:10", "600", "mg/dL", "9", "Bedtime", "1"}};
    // 99 mg/dL is 5.5 mmol/L, 42 mg/dL 2.3; over range is the limit 33.3.
    QTest::newRow("mg/dL shown in mmol/L") << 1 << 2
                                           << Rows{Header,
                                                   {"2000-03-13T07:05", "2.3", "mmol/L", "15", "Other", "0"},
                                                   {"2000-03-14T00:00", "5.5", "mmol/L", "0", "None", "0"},
                                                   {"2000-03-15T21:10", "33.3", "mmol/L", "9", "Bedtime", "1"}};
    // The same numbers stored as tenths of mmol/L: 4.2 and 9.9.
    QTest::newRow("mmol/L") << 0 << 0
                            << Rows{Header,
                                    {"2000-03-13T07:05", "4.2", "mmol/L", "15", "Other", "0"},
                                    {"2000-03-14T00:00", "9.9", "mmol/L", "0", "None", "0"},
                                    {"2000-03-15T21:10", "33.3", "mmol/L", "9", "Bedtime", "1"}};
    // 4.2 mmol/L is 76 mg/dL (75.6 rounded half up), 9.9 is 178.
    QTest::newRow("mmol/L shown in mg/dL") << 0 << 1
                                           << Rows{Header,
                                                   {"2000-03-13T07:05", "76", "mg/dL", "15", "Other", "0"},
                                                   {"2000-03-14T00:00", "178", "mg/dL", "0", "None", "0"},
                                                   {"2000-03-15T21:10", "600", "mg/dL", "9", "Bedtime", "1"}};
}

void TestPlainCsv::readingsReadBack()
{
    QFETCH(int, storageUnit);
    QFETCH(int, unitSetting);
    QFETCH(Rows, rows);
    ReadingsFixture f;
    auto doc = f.DocWith({{3, 20000315, 2110, 0, 9}, {2, 20000314, 0, 99, 0}, {1, 20000313, 705, 42, 15}}, storageUnit);
    f.ShowUnit(unitSetting);

    const std::optional<Rows> read = ReadCsv(BuildPlainCsvExport(*doc));
    QVERIFY(read);
    QCOMPARE(*read, rows);
}

// LF alone, after the last line too; a document without readings is the
// header alone. Event codes beyond the English ones take the later names.
void TestPlainCsv::linesEndInALineFeed()
{
    ReadingsFixture f;
    QCOMPARE(BuildPlainCsvExport(*f.DocWithValues({})),
             QByteArray("date_time,value,unit,event_code,event_name,over_range\n"));
    auto doc = f.DocWith({{1, 20000313, 705, 120, 17}, {1, 20000313, 700, 110, 16}});
    QCOMPARE(BuildPlainCsvExport(*doc), QByteArray("date_time,value,unit,event_code,event_name,over_range\n"
                                                   "2000-03-13T07:00,110,mg/dL,16,,0\n"
                                                   "2000-03-13T07:05,120,mg/dL,17,Ayunas,0\n"));
}

QTEST_GUILESS_MAIN(TestPlainCsv)
#include "test_plain_csv.moc"
