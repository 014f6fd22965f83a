// Values far beyond the meter's range (a damaged or hand-made .kvr holds any
// 32-bit value): every page of the summary, the readings print and the
// logbook stays as many items as the same document with an ordinary value
// gives, and kvr makes each PDF within a bound of memory.
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include "document/Logbook.h"
#include "document/ReadingsFixture.h"
#include "document/ShownReadings.h"
#include "document/SummaryFigures.h"
#include "framework/DocumentFile.h"
#include "print/LogbookPages.h"
#include "print/ReadingsReport.h"
#include "print/SummaryPage.h"

namespace {
const LogbookRanges Ranges{{{630, 830}, {1100, 1300}, {1600, 1859}, {1900, 2100}}};

// A week of four readings a day in `storageUnit`, the newest of them `value`.
std::unique_ptr<CKvrDoc> WeekWith(ReadingsFixture& f, uint32_t value, int32_t storageUnit)
{
    QList<Reading> readings;
    const uint32_t ordinary = storageUnit == 1 ? 140 : 78;
    for (int day = 0; day < 7; ++day) {
        for (int32_t time : {2100, 1730, 1215, 730})
            readings.append({uint8_t((6 - day) % 7), 20261214 - day, time, readings.isEmpty() ? value : ordinary, 0});
    }
    return f.DocWith(readings, storageUnit);
}

size_t ItemsOf(const PageLayout& layout)
{
    return layout.Texts.size() + layout.Lines.size() + layout.Rects.size() + layout.Dots.size();
}

// The items of every page of each print of `doc`, laid out at fixed metrics.
struct PrintItems {
    size_t Summary = 0;
    size_t SummaryGridLines = 0;
    size_t Readings = 0;
    size_t Logbook = 0;
};

PrintItems ItemsOfPrints(const CKvrDoc& doc)
{
    PrintItems items;
    const ShownReadings shown = MakeShownReadings(doc);
    const SummaryPageMetrics a4{8504, 12614, 1200, {{264, 140}, {170, 90}, {170, 90}, {132, 70}}};
    const PageLayout summary = LayoutSummaryPage(ComputeSummaryFigures(shown, DefaultSummaryPeriod(shown), Ranges),
                                                 SummaryHeaderOf(shown, 20261222), a4);
    items.Summary = ItemsOf(summary);
    for (const PageLine& line : summary.Lines)
        items.SummaryGridLines += line.Rgb == 0xBDBDBD && line.Y1 == line.Y2 && line.X1 > 0;

    std::vector<ReadingIndex> rows(doc.GetReadingCount());
    for (ReadingIndex r = 0; r < rows.size(); ++r)
        rows[r] = r;
    const ReadingsReport report = MakeReadingsReport(doc, rows, std::vector<bool>(rows.size(), false));
    const PageFont font = ReadingsPrintFont(1200);
    const ReadingsPrintPlan plan = PlanReadingsPrint(report, PrintChoice::AllReadings, {200, 8504, 12614, 8000});
    for (int page = 1; page <= plan.PageCount; ++page)
        items.Readings += ItemsOf(LayoutReadingsPage(report, plan, font, page));

    const std::vector<QString> lines = LogbookPrintLines(MakeLogbookText(doc, Ranges, '\\'));
    const int perPage = LogbookLinesPerPage(12614, 200);
    for (int page = 1; page <= LogbookPageCount(int(lines.size()), perPage); ++page)
        items.Logbook += ItemsOf(LogbookPageLayout(lines, page, perPage, 200, font));
    return items;
}
} // namespace

class TestValuesBeyondRange : public QObject
{
    Q_OBJECT

private slots:
    void pagesKeepTheirItems_data()
    {
        QTest::addColumn<uint>("value");
        QTest::addColumn<int>("storageUnit");
        QTest::addColumn<int>("shownUnit"); // the application's setting: 0 the document's, 1 mg/dL, 2 mmol/L
        QTest::newRow("0xFFFFFFFF mg/dL") << 0xFFFFFFFFu << 1 << 0;
        QTest::newRow("0xFFFFFFFF mg/dL shown in mmol/L") << 0xFFFFFFFFu << 1 << 2;
        QTest::newRow("0xFFFFFFFF mmol/L") << 0xFFFFFFFFu << 0 << 0;
        QTest::newRow("0xFFFFFFFF mmol/L shown in mg/dL") << 0xFFFFFFFFu << 0 << 1;
        QTest::newRow("2^31 mg/dL") << 0x80000000u << 1 << 0;
        QTest::newRow("1e8 mg/dL") << 100000000u << 1 << 0;
        QTest::newRow("1e8 mmol/L") << 100000000u << 0 << 0;
        QTest::newRow("601 mg/dL") << 601u << 1 << 0;
        QTest::newRow("334 mmol/L") << 334u << 0 << 0;
        QTest::newRow("0 (over range) mg/dL") << 0u << 1 << 0;
        QTest::newRow("0 (over range) mmol/L") << 0u << 0 << 0;
    }
    void pagesKeepTheirItems()
    {
        QFETCH(uint, value);
        QFETCH(int, storageUnit);
        QFETCH(int, shownUnit);
        ReadingsFixture f;
        f.ShowUnit(shownUnit);
        const PrintItems absurd = ItemsOfPrints(*WeekWith(f, value, storageUnit));
        // The same week with its newest reading at the meter's limit, stored as a number.
        const PrintItems ordinary = ItemsOfPrints(*WeekWith(f, storageUnit == 1 ? 600 : 333, storageUnit));
        // Up to the meter's limit the grid has a line every 50 mg/dL or 2 mmol/L.
        QVERIFY2(absurd.SummaryGridLines <= 17, qPrintable(QString::number(absurd.SummaryGridLines)));
        // An over-range reading has a mark of its own.
        QVERIFY2(absurd.Summary <= ordinary.Summary + 2,
                 qPrintable(QStringLiteral("%1 against %2").arg(absurd.Summary).arg(ordinary.Summary)));
        QCOMPARE(absurd.Readings, ordinary.Readings);
        QCOMPARE(absurd.Logbook, ordinary.Logbook);
    }

    // The whole of kvr, as a person runs it, within a bound of address
    // space far below what a loop over such a value takes.
    void kvrPrintsWithinAMemoryLimit_data()
    {
        QTest::addColumn<QStringList>("command");
        QTest::newRow("summary") << QStringList{"summary"};
        QTest::newRow("readings print") << QStringList{"print"};
        QTest::newRow("logbook print") << QStringList{"print", "--logbook"};
    }
    void kvrPrintsWithinAMemoryLimit()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("AddressSanitizer reserves far more address space than any limit would allow");
#endif
        QFETCH(QStringList, command);
        ReadingsFixture f;
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("absurd.kvr"));
        auto doc = WeekWith(f, 0xFFFFFFFFu, 1);
        QVERIFY(SaveDocumentFile(*doc, file).Ok());
        const QString out = dir.filePath(QStringLiteral("out.pdf"));

        QProcess kvr;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        kvr.setProcessEnvironment(environment);
        kvr.setChildProcessModifier([] {
            rlimit limit{};
            limit.rlim_cur = limit.rlim_max = rlim_t(MemoryLimitMb) << 20;
            setrlimit(RLIMIT_AS, &limit);
        });
        kvr.start(QStringLiteral(KVR_BINARY_DIR "/tools/kvr/kvr"), command + QStringList{file, "-o", out});
        QVERIFY(kvr.waitForFinished(-1));
        QVERIFY2(kvr.exitStatus() == QProcess::NormalExit && kvr.exitCode() == 0, kvr.readAllStandardError());
        QVERIFY(QFileInfo(out).size() > 0);
    }

private:
    static constexpr int MemoryLimitMb = 400;
};

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    TestValuesBeyondRange test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_values_beyond_range.moc"
