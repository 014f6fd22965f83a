// kvr chart, render and dump of graph documents: the chart of each kind the
// program makes of all readings, the stacked bar's grouping asked of nobody,
// the file named by its title and never replacing a file unless named; the
// pictures drawn without a display; the command lines refused.
#include <QtTest>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "tools/KvrRun.h"

// Runs the real kvr executable on a fresh KvrBench in each test and judges it by its exit status,
// its two outputs and the files it leaves. Data goes from the readings fixture through "kvr chart"
// into a .kvg file, and from there through "kvr dump" as JSON or "kvr render" as a picture.
// Expected values are either fixed in data rows or read from the same fixture loaded in this
// process. No state passes from one test to the next, so their order does not matter.
class TestKvrCharts : public QObject
{
    Q_OBJECT

private slots:
    // Runs the same chart command three times against one working folder. The first run picks the
    // name, the second finds that name taken and must stop with status 2, and the third is given
    // the name with -o and may write over it.
    void chartIsNamedByItsTitleAndReplacesNothing()
    {
        KvrBench bench;
        const KvrResult made = bench.Run({"chart", Fixture(), "--kind", "main"});
        QCOMPARE(made.exitCode, 0);
        // Without -o the tool says on standard output which file it made; the test relies on that
        // line and does not build the name itself.
        const QString saved = QString::fromLocal8Bit(made.out).trimmed();
        QVERIFY2(saved.endsWith(QStringLiteral("][S12345678].kvg")), made.out);
        QVERIFY(QFileInfo(saved).fileName().startsWith(QLatin1Char('[')));
        // kvr ran in the bench's working folder while this process has another one, so the printed
        // name must lead to the file from here as well. The check for empty bytes matters because
        // ReadAll gives none for an unreadable file, and two missing files would compare equal
        // below.
        const QByteArray bytes = ReadAll(saved);
        QVERIFY(!bytes.isEmpty());

        const KvrResult again = bench.Run({"chart", Fixture(), "--kind", "main"});
        QCOMPARE(again.exitCode, 2);
        QCOMPARE(ReadAll(saved), bytes);

        // Equal bytes after a permitted overwrite mean that the same readings give the same file,
        // byte for byte. Anything in a chart file that varied from run to run would fail here.
        const KvrResult named = bench.Run({"chart", Fixture(), "--kind", "main", "-o", saved});
        QCOMPARE(named.exitCode, 0);
        QCOMPARE(ReadAll(saved), bytes);
    }

    // stackedSetting goes into the profile, chartKind is the number expected in the dump, and
    // byEvents counts for the stacked rows alone. Those four rows show the precedence: setting 1
    // groups by events, setting 2 falls back to ranges without a question, and --by wins over
    // either setting (1 with "ranges" gives 0, 2 with "events" gives 1).
    void dumpOfAGraph_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("stackedSetting");
        QTest::addColumn<int>("chartKind");
        QTest::addColumn<int>("byEvents");
        QTest::newRow("main") << QStringList{"--kind", "main"} << 0 << 5 << 0;
        QTest::newRow("target") << QStringList{"--kind", "target"} << 0 << 6 << 0;
        QTest::newRow("day of week") << QStringList{"--kind", "dow"} << 0 << 7 << 0;
        QTest::newRow("time range") << QStringList{"--kind", "timerange"} << 0 << 8 << 0;
        QTest::newRow("xy scatter") << QStringList{"--kind", "xy"} << 0 << 9 << 0;
        QTest::newRow("stacked, by the setting") << QStringList{"--kind", "stacked"} << 1 << 10 << 1;
        QTest::newRow("stacked, asking setting") << QStringList{"--kind", "stacked"} << 2 << 10 << 0;
        QTest::newRow("stacked, by ranges") << QStringList{"--kind", "stacked", "--by", "ranges"} << 1 << 10 << 0;
        QTest::newRow("stacked, by events") << QStringList{"--kind", "stacked", "--by=events"} << 2 << 10 << 1;
    }
    void dumpOfAGraph()
    {
        QFETCH(QStringList, options);
        QFETCH(int, stackedSetting);
        QFETCH(int, chartKind);
        QFETCH(int, byEvents);
        KvrBench bench;
        // The tool charts every reading, whatever the profile says.
        bench.store->WriteInt(QStringLiteral("DocLoad"), QStringLiteral("GraphDisplay"), 1);
        // The profile is written before kvr starts, since the tool reads it from this bench's
        // configuration folder at its own start.
        bench.store->WriteInt(QStringLiteral("DocLoad"), QStringLiteral("StackedXAxis"), stackedSetting);
        const QString out = bench.dir.filePath(QStringLiteral("chart.kvg"));
        const KvrResult made = bench.Run(QStringList{"chart", Fixture()} + options + QStringList{"-o", out});
        QCOMPARE(made.exitCode, 0);
        QVERIFY2(made.err.isEmpty(), made.err); // nothing asked
        const KvrResult dump = bench.Run({"dump", out});
        QCOMPARE(dump.exitCode, 0);
        const QJsonObject json = QJsonDocument::fromJson(dump.out).object();
        // The same fixture, loaded in this process with the same profile, supplies the expected
        // count, names and values, so they are not typed in here a second time.
        const std::unique_ptr<CKvrDoc> readings = bench.Load(Fixture());
        QVERIFY(readings);
        // The number of fields is the same for each kind of chart, so a field added to the dump or
        // taken out of it needs this number changed.
        QCOMPARE(json.keys().size(), 26);
        QCOMPARE(json.value("ChartKind").toInt(), chartKind);
        QCOMPARE(json.value("ChartedCount").toInt(), int(readings->GetReadingCount()));
        QCOMPARE(json.value("SerialNumber").toString(), readings->GetSerialNumber());
        QCOMPARE(json.value("LastName").toString(), readings->GetLastName());
        const QJsonArray values = json.value("YValues").toArray();
        // Adds up a JSON array. The fixture has two readings, so a set of counts that misses none
        // and repeats none adds up to 2.
        const auto sum = [](const QJsonArray& numbers) {
            double total = 0;
            for (const QJsonValue& n : numbers)
                total += n.toDouble();
            return total;
        };
        switch (chartKind) {
        case 5:
            // The oldest reading first.
            QCOMPARE(values.size(), 2);
            // Reading 0 is the newest in the document, so the chart's first value is compared with
            // reading 1 (14 March) and its second with reading 0 (15 March).
            QCOMPARE(values[0].toDouble(), double(readings->GetShownValue(1)));
            QCOMPARE(values[1].toDouble(), double(readings->GetShownValue(0)));
            break;
        case 6:
            QCOMPARE(json.value("TargetCounts").toArray().size(), 3);
            QCOMPARE(sum(json.value("TargetCounts").toArray()), 2.0);
            break;
        case 7:
            QCOMPARE(values.size(), 7);
            QCOMPARE(sum(json.value("DayCounts").toArray()), 2.0);
            break;
        case 8:
            QCOMPARE(values.size(), 5);
            QCOMPARE(sum(json.value("RangeCounts").toArray()), 2.0);
            break;
        case 9:
            QCOMPARE(values.size(), 2);
            QCOMPARE(json.value("XValues").toArray().size(), 2);
            break;
        // The stacked bar, kind 10. Its values lie in one flat array, five for each group: 5 x 5 =
        // 25 by ranges, 5 x 16 = 80 by events. A wrong group count therefore shows in the array's
        // size too.
        default: {
            QCOMPARE(json.value("ByEvents").toInt(), byEvents);
            const int groups = json.value("GroupCount").toInt();
            QCOMPARE(groups, byEvents ? 16 : 5); // the extended events
            QCOMPARE(values.size(), 5 * groups);
            if (!byEvents) // every reading is in a time range or "Other"
                QCOMPARE(sum(values), 2.0);
        }
        }
    }

    // Every kind is drawn, as a picture of the size asked for that carries
    // the chart's title.
    void renderOfEachKind_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"main", "target", "dow", "timerange", "xy", "stacked"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    // The chart file is made once and drawn twice. The picture's own size is read back from the
    // PNG, while the SVG is searched for the title, which works only as long as the title is
    // written there as text and not as outlines.
    void renderOfEachKind()
    {
        QFETCH(QString, kind);
        KvrBench bench;
        const QString chart = bench.dir.filePath(QStringLiteral("chart.kvg"));
        QCOMPARE(bench.Run({"chart", Fixture(), "--kind", kind, "-o", chart}).exitCode, 0);
        const QString png = bench.dir.filePath(QStringLiteral("chart.png"));
        const QString svg = bench.dir.filePath(QStringLiteral("chart.svg"));
        QCOMPARE(bench.Run({"render", chart, "-o", png, "--size", "640x400"}).exitCode, 0);
        QCOMPARE(QImage(png).size(), QSize(640, 400));
        QCOMPARE(bench.Run({"render", chart, "-o", svg}).exitCode, 0);
        QVERIFY(ReadAll(svg).contains("[S12345678]"));
    }

    // One chart goes out in three formats, told apart by the suffix of the -o name alone. The last
    // part asks for 100000 x 100000, ten thousand million pixels: kvr must refuse with status 2
    // and leave no file.
    void renderDrawsWithoutADisplay()
    {
        KvrBench bench;
        const QString chart = bench.dir.filePath(QStringLiteral("chart.kvg"));
        QCOMPARE(bench.Run({"chart", Fixture(), "--kind", "main", "-o", chart}).exitCode, 0);
        const QString png = bench.dir.filePath(QStringLiteral("chart.png"));
        const QString svg = bench.dir.filePath(QStringLiteral("chart.svg"));
        const QString pdf = bench.dir.filePath(QStringLiteral("chart.pdf"));
        QCOMPARE(bench.Run({"render", chart, "-o", png, "--size", "500x300"}).exitCode, 0);
        QCOMPARE(QImage(png).size(), QSize(500, 300));
        QCOMPARE(bench.Run({"render", chart, "-o", svg}).exitCode, 0);
        QVERIFY(ReadAll(svg).contains("[S12345678]"));
        QCOMPARE(bench.Run({"render", chart, "-o", pdf}).exitCode, 0);
        QVERIFY(ReadAll(pdf).startsWith("%PDF"));

        const QString huge = bench.dir.filePath(QStringLiteral("huge.png"));
        const KvrResult refused = bench.Run({"render", chart, "-o", huge, "--size", "100000x100000"});
        QCOMPARE(refused.exitCode, 2);
        QVERIFY(!QFile::exists(huge));
        // Painting on an image that could not be allocated makes Qt print QPainter warnings. Their
        // absence shows that the size was refused before drawing began.
        QVERIFY2(!refused.err.contains("QPainter"), refused.err);
    }

    // The files named in these rows do not exist in the bench. The refusal must therefore come
    // from the command line itself, before a file is opened, and the hint must name the command
    // that was typed.
    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("hint");
        QTest::newRow("chart without a kind") << QStringList{"chart", "a.kvr"} << QByteArray("Try 'kvr chart --help'.");
        QTest::newRow("chart of another kind") << QStringList{"chart", "a.kvr", "--kind", "pie"}
                                               << QByteArray("Try 'kvr chart --help'.");
        QTest::newRow("render without -o") << QStringList{"render", "a.kvg"} << QByteArray("Try 'kvr render --help'.");
        QTest::newRow("render to a gif") << QStringList{"render", "a.kvg", "-o", "a.gif"}
                                         << QByteArray("Try 'kvr render --help'.");
        QTest::newRow("render at no size") << QStringList{"render", "a.kvg", "-o", "a.png", "--size", "0x300"}
                                           << QByteArray("Try 'kvr render --help'.");
        QTest::newRow("render at a word") << QStringList{"render", "a.kvg", "-o", "a.png", "--size", "big"}
                                          << QByteArray("Try 'kvr render --help'.");
        QTest::newRow("chart by a sideways grouping")
            << QStringList{"chart", "a.kvr", "--kind", "stacked", "--by", "days"}
            << QByteArray("Try 'kvr chart --help'.");
        QTest::newRow("grouping of a main chart") << QStringList{"chart", "a.kvr", "--kind", "main", "--by", "events"}
                                                  << QByteArray("Try 'kvr chart --help'.");
        QTest::newRow("grouping on render") << QStringList{"render", "a.kvg", "-o", "a.png", "--by", "events"}
                                            << QByteArray("Try 'kvr render --help'.");
        QTest::newRow("size on chart") << QStringList{"chart", "a.kvr", "--kind", "main", "--size", "1x1"}
                                       << QByteArray("Try 'kvr chart --help'.");
    }
    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, hint);
        KvrBench bench;
        const KvrResult run = bench.Run(arguments);
        QCOMPARE(run.exitCode, 64);
        // The start and the end of the message are fixed here; the sentence between them may be
        // reworded without touching this test.
        QVERIFY2(run.err.startsWith("kvr: ") && run.err.endsWith(hint + '\n'), run.err);
        QCOMPARE(QDir(bench.workDir).entryList(QDir::Files), QStringList());
    }
};

// The guiless main makes a QCoreApplication, so this test process needs no display of its own; the
// drawing under test happens in the kvr processes it starts.
QTEST_GUILESS_MAIN(TestKvrCharts)
#include "test_kvr_charts.moc"
