// kvr summary end to end: the page of a hand-made .kvr file read back from
// its PDF, the period chosen on the command line, and the refusals.
#include <QtTest>

#include <QDate>

#include "support/PdfText.h"
#include "tools/KvrRun.h"

class TestKvrSummary : public QObject
{
    Q_OBJECT

private slots:
    // Without --from and --to the period ends on the day of the newest reading and takes 14 days
    // with both ends counted: 15 March back to 2 March 2000.
    void summaryOfTheDefaultPeriod()
    {
        KvrBench bench;
        const QString out = bench.workDir + "/summary.pdf";
        const KvrResult run = bench.Run({"summary", Fixture(), "-o", out});
        QVERIFY2(run.exitCode == 0, run.err);
        QVERIFY(run.out.isEmpty());
        // The column width has to fit the page's type, as several of the expected lines below hold
        // runs of blanks.
        const QString text = PdfText(out, QStringLiteral("5.4"));
        QCOMPARE(text.count(u'\f'), 1);
        // The figures follow from the fixture's 145 and 600 mg/dL: the mean is 372.5, the standard
        // deviation 455 / sqrt(2) = 321.73, and 2 / 14 = 0.14 is shown as 0.1.
        const QStringList expected = {
            QStringLiteral("Name: Müller, Ann"),
            QStringLiteral("Meter serial number: S12345678"),
            QStringLiteral("Period: 03-02-2000 to 03-15-2000 (14 days)"),
            QStringLiteral("Units: mg/dL"),
            QStringLiteral("Made ") + QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy")),
            QStringLiteral("Readings in the period        2"),
            // 600 mg/dL is stored as itself here, not as an over-range 0.
            QStringLiteral("Highest                   600"),
            // 2 readings in 14 days; 321.73 / 372.5 mg/dL: the point under any locale.
            QStringLiteral("Readings per day              0.1"),
            QStringLiteral("Coefficient of variation  86.4 %"),
            QStringLiteral("This is no medical advice."),
        };
        // On a failure the message holds the line looked for and then the page's whole text, so
        // that a changed layout can be told from a wrong figure.
        for (const QString& line : expected)
            QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral("\n---\n") + text));
    }

    void periodFromTheCommandLine_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("count");
        // The fixture has one reading on 15 March and one earlier, so the count tells whether the
        // ends of a period are right: 15 March alone holds 1, as does 1 to 14 March, and 1 to 15
        // March holds 2.
        QTest::newRow("one day") << QStringList{"--from", "2000-03-15", "--to", "2000-03-15"}
                                 << "Period: 03-15-2000 to 03-15-2000 (1 day)"
                                 << "Readings in the period        1";
        QTest::newRow("from alone runs to the newest day")
            << QStringList{"--from=2000-03-01"} << "Period: 03-01-2000 to 03-15-2000 (15 days)"
            << "Readings in the period        2";
        QTest::newRow("to alone takes 14 days")
            << QStringList{"--to", "2000-03-14"} << "Period: 03-01-2000 to 03-14-2000 (14 days)"
            << "Readings in the period        1";
        // A period without readings is no error: kvr still exits with 0 and writes a page that
        // says so.
        QTest::newRow("days without readings")
            << QStringList{"--from", "2001-01-01", "--to", "2001-01-07"} << "Period: 01-01-2001 to 01-07-2001 (7 days)"
            << "No readings in this period.";
    }
    void periodFromTheCommandLine()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, period);
        QFETCH(QString, count);
        KvrBench bench;
        const QString out = bench.workDir + "/summary.pdf";
        const KvrResult run = bench.Run(QStringList{"summary", Fixture(), "-o", out} + options);
        QVERIFY2(run.exitCode == 0, run.err);
        const QString text = PdfText(out, QStringLiteral("5.4"));
        QVERIFY2(text.contains(period), qPrintable(text));
        QVERIFY2(text.contains(count), qPrintable(text));
    }

    void unwritableOutputLeavesNoFile()
    {
        KvrBench bench;
        const QString out = bench.workDir + "/missing/summary.pdf";
        const KvrResult run = bench.Run({"summary", Fixture(), "-o", out});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains("Could not write the summary."), run.err);
        QVERIFY(!QFile::exists(out));
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no output") << QStringList{"summary", "a.kvr"};
        QTest::newRow("not a PDF") << QStringList{"summary", "a.kvr", "-o", "a.png"};
        QTest::newRow("no such month") << QStringList{"summary", "a.kvr", "-o", "a.pdf", "--from", "2000-13-01"};
        QTest::newRow("day first") << QStringList{"summary", "a.kvr", "-o", "a.pdf", "--to", "15-03-2000"};
        // 2000 was a leap year and 2001 was not, so the date has the right form but there is no
        // such day.
        QTest::newRow("29 February of 2001") << QStringList{"summary", "a.kvr", "-o", "a.pdf", "--to", "2001-02-29"};
        // An end one day before the start is refused, while the same day at both ends is accepted
        // as a period of 1 day in the test above.
        QTest::newRow("from after to") << QStringList{"summary", "a.kvr",      "-o",   "a.pdf",
                                                      "--from",  "2000-03-15", "--to", "2000-03-14"};
        // --from is an option of summary; stats must refuse it and point to its own help.
        QTest::newRow("a period on stats") << QStringList{"stats", "a.kvr", "--from", "2000-03-15"};
    }
    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        KvrBench bench;
        const KvrResult run = bench.Run(arguments);
        QCOMPARE(run.exitCode, 64);
        QVERIFY2(run.err.startsWith("kvr: "), run.err);
        QVERIFY2(run.err.contains("Try 'kvr " + arguments.first().toUtf8() + " --help'."), run.err);
        // The rows that give -o a.pdf or a.png would leave a file here if kvr wrote before it
        // refused the line.
        QCOMPARE(QDir(bench.workDir).entryList(QDir::Files), QStringList());
    }

    void helpNamesTheCommand()
    {
        KvrBench bench;
        const KvrResult run = bench.Run({"summary", "--help"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.startsWith("Usage: kvr summary FILE -o OUT.pdf"));
        // The same synopsis has to stand in the general help as well.
        QVERIFY(bench.Run({"--help"}).out.contains("summary FILE -o OUT.pdf"));
    }
};

QTEST_GUILESS_MAIN(TestKvrSummary)
#include "test_kvr_summary.moc"
