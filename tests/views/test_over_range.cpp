// Readings over the meter's range, stored as 0: every place that shows,
// counts or compares them, against one document with two of them.
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "document/CommaDelimitedExport.h"
#include "document/ReadingLine.h"
#include "document/Statistics.h"
#include "document/TextExport.h"
#include "views/ListFixture.h"
#include "views/ReadingRowPainter.h"

namespace {
// Stored in mg/dL, newest first: 120, over range, 85, over range. The
// document's band is 80 to 120 mg/dL (4.4 to 6.6 mmol/L).
std::unique_ptr<CKvrDoc> TwoOverRange(ReadingsFixture& f)
{
    // Each entry is day of the week (0 is Sunday), date, time, value and event: {1, 19990412,
    // 1200, 0, 0} is Monday, April 12, 1999 at noon, stored value 0, event 0.
    auto doc = f.DocWith({{2, 19990413, 930, 120, 2},
                          {1, 19990412, 1200, 0, 0},
                          {0, 19990411, 1745, 85, 12},
                          {6, 19990410, 2359, 0, 9}});
    doc->SetSerialNumber(QStringLiteral("S12345678"));
    doc->SetComputerDate(19990413);
    doc->SetComputerTime(1015);
    doc->SetMeterDate(19990413);
    doc->SetMeterTime(930);
    // Matches the two entries stored as 0; fileKeepsTheStoredZero reads it back.
    doc->SetHighCount(2);
    return doc;
}

QString PaneText(const CStatView& pane)
{
    QStringList fields;
    // The order here is that of the expected texts: 4|351.25|85.0|HIGH|360.0|287.59|81.88% is
    // count, average, minimum, maximum, median, deviation and variation.
    for (CStatView::Field field : {CStatView::SetSize, CStatView::Average, CStatView::Minimum, CStatView::Maximum,
                                   CStatView::Median, CStatView::StdDev, CStatView::CoefVar})
        fields.append(pane.FieldText(field));
    return fields.join(u'|');
}

// What the place shows of the document, as one text.
QString Shown(ListFixture& f, const QString& place)
{
    CKvrDoc& doc = *f.doc;
    if (place == "list values")
        return QStringList{f.Cell(0, 6), f.Cell(1, 6), f.Cell(2, 6), f.Cell(3, 6)}.join(u'|');
    if (place == "list marks") {
        const ShownReadings shown = MakeShownReadings(doc);
        QStringList marks;
        for (const ShownReading& reading : shown.Readings)
            marks.append(QString::number(int(MarkOf(reading, shown.Shown.Target))));
        return marks.join(u'|');
    }
    if (place == "sorted by value") {
        f.List().SortByColumn(6);
        QStringList rows;
        for (ReadingIndex r : f.Rows())
            rows.append(QString::number(r));
        return rows.join(u'|');
    }
    if (place == "report") {
        const StatisticsResult result = ComputeStatistics(doc, StatisticsMode::AllReadings).Result;
        QStringList lines;
        for (int n = 9; n <= 17; ++n)
            lines.append(FormatStatisticsLine(doc, n, result));
        return lines.join(u'|');
    }
    if (place == "pane") {
        // The pane's figures are those of the selection, so everything is selected first.
        f.List().SelectAllReadings();
        return PaneText(f.Pane());
    }
    if (place == "pane, over-range only") {
        // Rows 1 and 3 are the two readings stored as 0, as the list is still in document order.
        f.SelectRows({1, 3});
        return PaneText(f.Pane());
    }
    if (place == "text export line") {
        // Splitting at the line feed alone leaves the carriage return on the line, hence the "\r"
        // in the expected text.
        const QList<QByteArray> lines = BuildTextExport(doc, {1}, {}).split('\n');
        return QString::fromLatin1(lines[lines.size() - 2]); // the last line, before the final line break
    }
    if (place == "clipboard") {
        f.SelectRows({1});
        f.List().CopySelectionToClipboard();
        return QGuiApplication::clipboard()->text();
    }
    if (place == "comma export")
        return QString::fromLatin1(BuildCommaDelimitedExport(doc, CommaExportOrder::NewestFirst));
    // Matches no expected text, so a misspelt place in the table fails instead of passing
    // unnoticed.
    return QStringLiteral("(unknown place)");
}
} // namespace

class TestOverRange : public QObject
{
    Q_OBJECT

private slots:
    void places_data();
    void places();
    void fileKeepsTheStoredZero();
};

void TestOverRange::places_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<int>("unitSetting"); // 1 mg/dL, 2 mmol/L
    QTest::addColumn<QString>("expected");

    // Built from the enum, so the expected texts still hold if its numbers change.
    const QString low = QString::number(int(ReadingMark::Low));
    const QString target = QString::number(int(ReadingMark::Target));
    const QString high = QString::number(int(ReadingMark::High));

    // Shown to a person: "HIGH", right-aligned in the width of a value.
    QTest::newRow("list values, mg/dL") << "list values" << 1 << "120.0| HIGH| 85.0| HIGH";
    // Values are four characters wide in mmol/L and five in mg/dL, so HIGH has a leading space
    // only in the latter.
    QTest::newRow("list values, mmol/L") << "list values" << 2 << " 6.7|HIGH| 4.7|HIGH";
    QTest::newRow("text export line, mg/dL")
        << "text export line" << 1 << "  2      MON   04-12-1999   PM 12:00    HIGH      0 )  None\r";
    QTest::newRow("text export line, mmol/L")
        << "text export line" << 2 << "  2      MON   04-12-1999   PM 12:00   HIGH        0 )  None\r";
    QTest::newRow("clipboard") << "clipboard" << 1 << "  2      MON   04-12-1999   PM 12:00    HIGH      0 )  None\n";

    // Compared: above every band, in either unit.
    QTest::newRow("list marks, mg/dL") << "list marks" << 1 << target + "|" + high + "|" + target + "|" + high;
    // 85, then 120, then the two over-range readings in their earlier order; sorting by the stored
    // 0 would put 1 and 3 first.
    QTest::newRow("sorted by value, mg/dL") << "sorted by value" << 1 << "2|0|1|3";
    QTest::newRow("sorted by value, mmol/L") << "sorted by value" << 2 << "2|0|1|3";
    // 120 mg/dL is 6.67 mmol/L, shown as 6.7 and so above 6.6: reading 0 is High here though
    // Target in mg/dL.
    QTest::newRow("list marks, mmol/L") << "list marks" << 2 << high + "|" + high + "|" + target + "|" + high;

    // Counted at the meter's limit: 120, 600, 85, 600 mg/dL; the median is
    // the mean of 120 and 600, a number, the maximum an over-range reading.
    QTest::newRow("report, mg/dL") << "report" << 1
                                   << "Readings used:  4|Readings greater than 600.0 mg/dL:  2|Suspect readings:  0||"
                                      "Range (Min. - Max.):  85.0 - 600.0|Mean [Average]:  351.25|Median:  360.0|"
                                      "Standard deviation:  287.59|Coefficient of variation:  81.88%";
    // The figures come from the values rounded to one decimal: 6.7, 33.3, 4.7 and 33.3 add up to
    // 78.0, mean 19.50. The deviation divides by 3, one less than the count: the root of 763.76 /
    // 3 is 15.96.
    QTest::newRow("report, mmol/L") << "report" << 2
                                    << "Readings used:  4|Readings greater than 33.3 mmol/L:  2|Suspect readings:  0||"
                                       "Range (Min. - Max.):  4.7 - 33.3|Mean [Average]:  19.50|Median:  20.0|"
                                       "Standard deviation:  15.96|Coefficient of variation:  81.82%";
    QTest::newRow("pane, mg/dL") << "pane" << 1 << "4|351.25|85.0|HIGH|360.0|287.59|81.88%";
    QTest::newRow("pane, mmol/L") << "pane" << 2 << "4|19.50|4.7|HIGH|20.0|15.96|81.82%";
    // Both middle values are over range here, so the median is HIGH too, while the average stays a
    // number: 600.00.
    QTest::newRow("pane, over-range only") << "pane, over-range only" << 1 << "2|600.00|HIGH|HIGH|HIGH|0.00|0.00%";

    // For other programs: the stored 0, as always.
    QTest::newRow("comma export, mg/dL") << "comma export" << 1
                                         << "\r\n[2,19990413,0930,120.0,0,02]\r\n[1,19990412,1200,000.0,0,00]"
                                            "\r\n[0,19990411,1745,085.0,0,12]\r\n[6,19990410,2359,000.0,0,09]";
    // Values are zero-padded to the unit's width, 085.0 or 04.7; the field after them is 0 for
    // mg/dL and 1 for mmol/L.
    QTest::newRow("comma export, mmol/L") << "comma export" << 2
                                          << "\r\n[2,19990413,0930,06.7,1,02]\r\n[1,19990412,1200,00.0,1,00]"
                                             "\r\n[0,19990411,1745,04.7,1,12]\r\n[6,19990410,2359,00.0,1,09]";
}

void TestOverRange::places()
{
    QFETCH(QString, place);
    QFETCH(int, unitSetting);
    QFETCH(QString, expected);

    ListFixture f;
    // Set before Open, which builds the columns in the shown unit.
    f.ShowUnit(unitSetting);
    f.Open(TwoOverRange(f));
    QCOMPARE(Shown(f, place), expected);
}

void TestOverRange::fileKeepsTheStoredZero()
{
    ListFixture f;
    auto doc = TwoOverRange(f);
    // No view is needed: the document is stored and loaded into a fresh one, to check that the 0
    // does not become HIGH or 600 on the way.
    auto loaded = f.NewDoc();
    QCOMPARE(f.Load(*loaded, KvrDocFixture::Store(*doc)), Archive::Status::Ok);
    QCOMPARE(loaded->GetValue(1), 0u);
    QCOMPARE(loaded->GetValue(3), 0u);
    QCOMPARE(loaded->GetHighCount(), 2u);
}

QTEST_MAIN(TestOverRange)
#include "test_over_range.moc"
