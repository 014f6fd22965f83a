// What "Open History..." asks, without its widgets: the meter chosen first,
// the days each meter opens on, the period each choice gives, the refusal
// of a reversed one, and the meter's line; where the history file is.
#include <QtTest>

#include "dialogs/HistoryPlace.h"
#include "dialogs/OpenHistoryState.h"
#include "framework/Text.h"
#include "history/HistoryDocument.h"

namespace {
// Dates are whole numbers of the form yyyymmdd, and 0 means there is none. LastSeenTime is the
// same for each meter, so which was seen last is decided by the date alone.
HistoryMeter Meter(const char* serial, int32_t lastSeen, int32_t first, int32_t last, uint32_t count,
                   const char* name = "")
{
    HistoryMeter meter;
    meter.SerialNumber = QLatin1String(serial);
    meter.Name = QString::fromUtf8(name);
    meter.LastSeenDate = lastSeen;
    meter.LastSeenTime = 900;
    meter.FirstReadingDate = first;
    meter.LastReadingDate = last;
    meter.ReadingCount = count;
    return meter;
}

// Home, school and a meter that was never read out.
std::vector<HistoryMeter> Meters()
{
    // The meter seen last is in the middle, so choosing simply the first or the last entry would
    // be noticed.
    return {Meter("KV0000001", 20261231, 20260101, 20261230, 700, "Ada Lovelace"),
            Meter("KV0000002", 20270102, 20260901, 20270101, 120), Meter("KV0000003", 20250101, 0, 0, 0)};
}

// One day after the school meter's last reading, so a period that ends on that reading can be told
// from one that ends today.
constexpr int32_t Today = 20270102;
} // namespace

// Lets a whole meter be a column in meterLines_data.
Q_DECLARE_METATYPE(HistoryMeter)

class TestOpenHistoryState : public QObject
{
    Q_OBJECT

private slots:
    void theMeterDownloadedLastIsChosenFirst()
    {
        OpenHistoryState state(Meters(), Today);
        QCOMPARE(state.Chosen(), 1);
        QCOMPARE(state.SerialNumber(), QStringLiteral("KV0000002"));
        // The days are filled in from the meter even while all readings are chosen, ready for the
        // moment the box is unchecked.
        QVERIFY(state.AllReadings());
        QCOMPARE(state.From(), 20260901);
        QCOMPARE(state.To(), 20270101);
    }

    void periods_data()
    {
        // Steps: "meterN" chooses meter N, "days" unchecks all readings,
        // "all" checks it, "from=D" and "to=D" set a day.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("from"); // the period handed to the history
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("refused");
        // Period() gives 0 and 0 here although From() and To() hold the meter's days; 0 means no
        // limit at that end.
        QTest::newRow("all readings: both ends open") << QStringList{} << 0 << 0 << false;
        QTest::newRow("the meter's own days") << QStringList{"days"} << 20260901 << 20270101 << false;
        // 20261231 is a day after this meter's last reading and is kept: days set by hand are not
        // cut to the meter's own.
        QTest::newRow("a year") << QStringList{"meter0", "days", "from=20260101", "to=20261231"} << 20260101 << 20261231
                                << false;
        // Equal days are a valid period; just a first day after the last one is refused.
        QTest::newRow("one day") << QStringList{"days", "from=20261224", "to=20261224"} << 20261224 << 20261224
                                 << false;
        // Period() still returns the reversed days, so a caller has to ask Refusal() before using
        // them.
        QTest::newRow("reversed") << QStringList{"days", "from=20261225", "to=20261224"} << 20261225 << 20261224
                                  << true;
        // With all readings chosen the days no longer count, and the refusal goes with them.
        QTest::newRow("reversed, then all readings")
            << QStringList{"days", "from=20261225", "to=20261224", "all"} << 0 << 0 << false;
        // Choosing a meter replaces days set before, here 20200101, but leaves the all readings
        // box as it was.
        QTest::newRow("another meter brings its own days")
            << QStringList{"days", "from=20200101", "meter0"} << 20260101 << 20261230 << false;
        // Its first and last dates are 0, which would otherwise read as an open period once the
        // box is unchecked.
        QTest::newRow("a meter without readings opens on today")
            << QStringList{"meter2", "days"} << Today << Today << false;
        // Index 7 is past the three meters; the school meter stays chosen with its days.
        QTest::newRow("no such meter changes nothing")
            << QStringList{"meter7", "days"} << 20260901 << 20270101 << false;
    }

    void periods()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, refused);
        OpenHistoryState state(Meters(), Today);
        // Steps run in the order given, since a later choice can undo an earlier one. "meter" and
        // "from=" are both five characters long and "to=" is three, so "from=20261224" yields
        // 20261224. A misspelt step would be passed over silently.
        for (const QString& step : steps) {
            if (step.startsWith("meter"))
                state.Choose(step.mid(5).toInt());
            else if (step == "days")
                state.SetAllReadings(false);
            else if (step == "all")
                state.SetAllReadings(true);
            else if (step.startsWith("from="))
                state.SetFrom(step.mid(5).toInt());
            else if (step.startsWith("to="))
                state.SetTo(step.mid(3).toInt());
        }
        QCOMPARE(state.Period().from, from);
        QCOMPARE(state.Period().to, to);
        QCOMPARE(state.Refusal(), refused ? TextId::OpenHistoryReversed : TextId::None);
    }

    void anEmptyHistoryChoosesNoMeter()
    {
        OpenHistoryState state({}, Today);
        // With no meters there is no valid index, so callers must expect -1 before using it to
        // look one up.
        QCOMPARE(state.Chosen(), -1);
        QVERIFY(state.SerialNumber().isEmpty());
        QCOMPARE(state.From(), Today);
    }

    void meterLines_data()
    {
        QTest::addColumn<HistoryMeter>("meter");
        QTest::addColumn<QString>("line");
        QTest::newRow("with a name") << Meters()[0]
                                     << QStringLiteral(
                                            "KV0000001 (Ada Lovelace): 700 readings, 2026-01-01 to 2026-12-30");
        QTest::newRow("without") << Meters()[1] << QStringLiteral("KV0000002: 120 readings, 2026-09-01 to 2027-01-01");
        // A count of 0 drops the dates as well, so the stored zeros never reach the text.
        QTest::newRow("no readings") << Meters()[2] << QStringLiteral("KV0000003: no readings");
        // A name is text from a file: a place holder in it stays as it is.
        QTest::newRow("a name like a place holder")
            << Meter("KV%2", 20260101, 20260101, 20260102, 5, " Ann %1 ")
            << QStringLiteral("KV%2 (Ann %1): 5 readings, 2026-01-01 to 2026-01-02");
    }

    void meterLines()
    {
        QFETCH(HistoryMeter, meter);
        QFETCH(QString, line);
        // In the last row a line built by chained arg() calls would go wrong: the %2 in the serial
        // number or the %1 in the name would take a value meant for another place. The blanks
        // around the name are cut too.
        QCOMPARE(OpenHistoryState::MeterText(meter), line);
    }

    void theHistoryFile_data()
    {
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("path"); // empty: the usual place
        QTest::newRow("the usual place") << QString() << QString() << QString();
        // Blanks are cut before the name is judged, so a profile holding nothing else counts as
        // naming no file.
        QTest::newRow("blanks are no file") << QString() << QStringLiteral("   ") << QString();
        QTest::newRow("the profile's file")
            << QString() << QStringLiteral(" /data/ann.sqlite ") << QStringLiteral("/data/ann.sqlite");
        // Both are set here, to different paths, to show which one wins.
        QTest::newRow("the environment over the profile")
            << QStringLiteral("/tmp/test.sqlite") << QStringLiteral("/data/ann.sqlite")
            << QStringLiteral("/tmp/test.sqlite");
    }

    void theHistoryFile()
    {
        QFETCH(QString, environment);
        QFETCH(QString, profile);
        QFETCH(QString, path);
        // The variable belongs to the whole process, so each row sets or clears it itself and does
        // not depend on the environment the test was started in.
        if (environment.isEmpty())
            qunsetenv("KELVORA_HISTORY");
        else
            qputenv("KELVORA_HISTORY", environment.toLocal8Bit());
        // Both answers are fetched while the variable is set, and it is cleared before the first
        // comparison. A failing QCOMPARE returns at once, so clearing it later could leave the
        // variable set for whatever runs next.
        const QString chosen = HistoryPathFor(profile);
        const bool byEnvironment = HistoryChosenByEnvironment();
        qunsetenv("KELVORA_HISTORY");
        QCOMPARE(chosen, path.isEmpty() ? DefaultHistoryPath() : path);
        QCOMPARE(byEnvironment, !environment.isEmpty());
        // The end of the path alone is compared, which leaves the folder above it open.
        QVERIFY(DefaultHistoryPath().endsWith(QStringLiteral("/Kelvora/history.sqlite")));
    }
};

QTEST_MAIN(TestOpenHistoryState)
#include "test_open_history_state.moc"
