// What the history keeps and hands out: the union of overlapping downloads,
// alike readings of one download, meters apart, units, periods and counts.
#include <QTemporaryDir>
#include <QtTest>

#include "HistoryFixture.h"
#include "document/KvrDocFixture.h"
#include "history/HistoryDocument.h"
#include "history/SqliteHistory.h"

namespace {
// The meter most records here belong to; tests that need a second one name it themselves.
const QString Serial = QStringLiteral("KV0000001");

// Builds a reading from packed numbers. 20260210 splits into 2026, then 202602 % 100 = 2, then 10.
// That day is a Tuesday, so the weekday is 2; Qt counts Monday as 1 and Sunday as 7, and % 7 turns
// Sunday into 0. MakeRecord does the same, so readings from both can be compared.
Reading At(int32_t date, int32_t time, uint32_t value, uint8_t event = 0)
{
    return Reading{uint8_t(QDate(date / 10000, date / 100 % 100, date % 100).dayOfWeek() % 7), date, time, value,
                   event};
}

// Wraps hand-picked readings in a download from the one meter. Comparisons with an export need
// them newest first, since they are stored here in the order given. The clock times are fixed, so
// two downloads in one test are told apart by the date passed in.
DocumentRecord WithReadings(std::vector<Reading> readings, int32_t computerDate = 20260301, int32_t unit = 1)
{
    DocumentRecord record;
    record.SerialNumber = Serial;
    record.ComputerDate = computerDate;
    record.ComputerTime = 1200;
    record.MeterDate = computerDate;
    record.MeterTime = 1159;
    record.StorageUnit = unit;
    record.Readings = std::move(readings);
    return record;
}
} // namespace

// Lets a Reading travel through QVariant, which the test table with a Reading column relies on.
// The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Reading)

class TestHistoryStore : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The history under test. Qt Test calls init before each test function and before each row of
    // a table, so a test starts from an empty history and sees nothing of earlier imports. The
    // tests feed it records, then judge it by the counts an import returns, by ListMeters and by
    // ExportPeriod.
    std::unique_ptr<HistoryStore> m_store;

    // Opens a history in a new file and makes it the current one. The reference returned is good
    // until the next call or until cleanup.
    HistoryStore& Fresh()
    {
        // Static, so the number goes on from test to test: h0.sqlite, h1.sqlite and so on. A name
        // used twice would bring back the earlier test's readings.
        static int n = 0;
        OpenedHistory opened = OpenSqliteHistory(m_dir.filePath(QStringLiteral("h%1.sqlite").arg(n++)));
        if (!opened.store)
            qFatal("%s %s", qPrintable(opened.failure.message), qPrintable(opened.failure.detail));
        m_store = std::move(opened.store);
        return *m_store;
    }

    // A failure is printed but does not stop the test; the caller notices it through the counts or
    // the failure in the outcome. The test that expects a refusal calls the store directly and so
    // prints no warning.
    ImportOutcome Import(const DocumentRecord& record)
    {
        const ImportOutcome outcome = m_store->Import(record, HistorySource::Download());
        if (!outcome.failure.Ok())
            qWarning("%s %s", qPrintable(outcome.failure.message), qPrintable(outcome.failure.detail));
        return outcome;
    }

private slots:
    void init() { Fresh(); }
    // Closes the file before the next test opens its own.
    void cleanup() { m_store.reset(); }

    // Two downloads of 40 readings share 11 to 20 January, which is 20 readings, so the history
    // should hold 40 + 40 - 20 = 60 from 30 days.
    void overlappingDownloadsKeepTheirUnion()
    {
        DocumentRecord january = MakeRecord(Serial, QDate(2026, 1, 1), 20); // 1-20 January
        DocumentRecord later = MakeRecord(Serial, QDate(2026, 1, 11), 20);  // 11-30 January
        // The counts differ between the downloads so that the export shows them being added up: 2
        // + 3 check strips, 1 + 0 controls, 0 + 4 suspects.
        january.CheckStripCount = 2;
        january.ControlCount = 1;
        later.CheckStripCount = 3;
        later.SuspectCount = 4;

        ImportOutcome first = Import(january);
        QCOMPARE(first.added, 40u);
        QCOMPARE(first.alreadyThere, 0u);
        ImportOutcome second = Import(later);
        QCOMPARE(second.added, 20u);
        QCOMPARE(second.alreadyThere, 20u);
        // Each again: the downloads are known, nothing is added.
        for (const DocumentRecord* record : {&january, &later}) {
            // A known download still reports its 40 readings as already there, but does not count
            // as another download. Otherwise the meter would show four, and the check strips would
            // be added up twice.
            const ImportOutcome again = Import(*record);
            QVERIFY(again.failure.Ok());
            QCOMPARE(again.added, 0u);
            QCOMPARE(again.alreadyThere, 40u);
        }

        const MetersOutcome meters = m_store->ListMeters();
        QCOMPARE(meters.meters.size(), size_t(1));
        QCOMPARE(meters.meters[0].ReadingCount, 60u);
        QCOMPARE(meters.meters[0].DownloadCount, 2u);
        QCOMPARE(meters.meters[0].FirstReadingDate, 20260101);
        QCOMPARE(meters.meters[0].LastReadingDate, 20260130);
        // First and last seen follow the computer's date in the downloads, 21 and 31 January,
        // which is a day after the last reading of each.
        QCOMPARE(meters.meters[0].FirstSeenDate, january.ComputerDate);
        QCOMPARE(meters.meters[0].LastSeenDate, later.ComputerDate);

        const ExportOutcome all = m_store->ExportPeriod(Serial, {});
        QVERIFY(all.failure.Ok());
        QVERIFY(!all.unitsConverted);
        // MakeRecord derives values from the date, so one record of 30 days equals the union of
        // the two overlapping ones, reading for reading.
        const DocumentRecord whole = MakeRecord(Serial, QDate(2026, 1, 1), 30);
        QCOMPARE(all.record.Readings.size(), whole.Readings.size());
        QVERIFY(all.record.Readings == whole.Readings); // newest first, as a meter sends them
        QCOMPARE(all.record.CheckStripCount, 5u);
        QCOMPARE(all.record.ControlCount, 1u);
        QCOMPARE(all.record.SuspectCount, 4u);
        // Counts are added up, but the header fields cannot be, so the clock shown is that of the
        // newest download.
        QCOMPARE(all.record.MeterDate, later.MeterDate);
        QCOMPARE(all.firstDate, 20260101);
        QCOMPARE(all.lastDate, 20260130);
    }

    // A meter can store the same reading twice within a minute, so equal readings in one download
    // are separate ones. Across downloads they may be the same ones sent again. The history
    // therefore keeps the larger of the two numbers: 2 and 1 give 2, 1 and 3 give 3.
    void alikeReadingsOfOneDownload_data()
    {
        QTest::addColumn<int>("inFirst");  // how often the first download holds the reading
        QTest::addColumn<int>("inSecond"); // and a later download
        QTest::addColumn<int>("kept");     // how often the history holds it in the end
        QTest::newRow("twice in a minute, then again") << 2 << 2 << 2;
        QTest::newRow("twice, then once") << 2 << 1 << 2;
        QTest::newRow("once, then twice") << 1 << 2 << 2;
        QTest::newRow("once, then three times") << 1 << 3 << 3;
        QTest::newRow("once in each") << 1 << 1 << 1;
    }

    void alikeReadingsOfOneDownload()
    {
        QFETCH(int, inFirst);
        QFETCH(int, inSecond);
        QFETCH(int, kept);
        // Builds a download with the repeated reading between two different neighbours, so it
        // holds times + 2 readings, newest first.
        const auto download = [](int times, int32_t computerDate) {
            std::vector<Reading> readings{At(20260210, 730, 140, 2)};
            for (int i = 0; i < times; ++i)
                readings.push_back(At(20260210, 715, 123, 1));
            readings.push_back(At(20260209, 2200, 99));
            return WithReadings(readings, computerDate);
        };
        QCOMPARE(Import(download(inFirst, 20260211)).added, uint32_t(inFirst + 2));
        const ImportOutcome second = Import(download(inSecond, 20260212));
        // For once, then three times: 3 - 1 = 2 are added, and 3 + 2 - 2 = 3 were there, namely
        // one of the repeated readings and both neighbours. For twice, then once, nothing is added
        // and 1 + 2 = 3 were there.
        QCOMPARE(second.added, uint32_t(kept - inFirst));
        QCOMPARE(second.alreadyThere, uint32_t(inSecond + 2 - (kept - inFirst)));

        const ExportOutcome all = m_store->ExportPeriod(Serial, {});
        QCOMPARE(all.record.Readings.size(), size_t(kept + 2));
        // The size alone would not tell whether the right reading was repeated, so the equal ones
        // are counted as well.
        QCOMPARE(std::count(all.record.Readings.begin(), all.record.Readings.end(), At(20260210, 715, 123, 1)), kept);
    }

    // Each row changes one argument of the first reading, 20260210 at 07:15 with 123 and event 1.
    // The unit also sets readings apart; the test of the unit change covers that.
    void readingsDifferingInOneFieldAreTwo_data()
    {
        QTest::addColumn<Reading>("other");
        QTest::newRow("date") << At(20260211, 715, 123, 1);
        QTest::newRow("time") << At(20260210, 716, 123, 1);
        QTest::newRow("value") << At(20260210, 715, 124, 1);
        QTest::newRow("event") << At(20260210, 715, 123, 2);
    }

    void readingsDifferingInOneFieldAreTwo()
    {
        QFETCH(Reading, other);
        Import(WithReadings({At(20260210, 715, 123, 1)}, 20260212));
        // Had the changed field been left out of the comparison, the reading would count as
        // already there and one would be lost.
        const ImportOutcome second = Import(WithReadings({other}, 20260213));
        QCOMPARE(second.added, 1u);
        QCOMPARE(m_store->ExportPeriod(Serial, {}).record.Readings.size(), size_t(2));
    }

    // Both meters send the same ten readings. The second import must still add ten, so a reading
    // belongs to its meter and is compared just with readings of that meter.
    void twoMetersStayApart()
    {
        const QString school = QStringLiteral("KV0000002");
        DocumentRecord home = MakeRecord(Serial, QDate(2026, 3, 1), 5);
        home.PersonName = QStringLiteral("Ada Lovelace");
        DocumentRecord away = MakeRecord(school, QDate(2026, 3, 1), 5); // the very same readings, another meter
        away.MeterLanguage = 2;
        QCOMPARE(Import(home).added, 10u);
        QCOMPARE(Import(away).added, 10u);

        const MetersOutcome listed = m_store->ListMeters();
        QCOMPARE(listed.meters.size(), size_t(2));
        QCOMPARE(listed.meters[0].SerialNumber, Serial);
        QCOMPARE(listed.meters[0].Name, QStringLiteral("Ada Lovelace"));
        QCOMPARE(listed.meters[1].SerialNumber, school);
        QCOMPARE(listed.meters[1].Name, QString());
        QCOMPARE(listed.meters[1].ReadingCount, 10u);

        const ExportOutcome fromSchool = m_store->ExportPeriod(school, {});
        QCOMPARE(fromSchool.record.SerialNumber, school);
        QCOMPARE(fromSchool.record.MeterLanguage, 2);
        QCOMPARE(fromSchool.record.Readings.size(), size_t(10));

        // An unknown meter is a failure with a message, unlike a known meter with no readings in
        // the period, which gives an empty export.
        const ExportOutcome unknown = m_store->ExportPeriod(QStringLiteral("KV0000003"), {});
        QCOMPARE(unknown.failure.message,
                 QStringLiteral("The readings history holds no meter with the serial number KV0000003."));
    }

    // The name has to come from the newest download that carries one, judged by the time of the
    // download and not by the order of import.
    void theNameShownIsTheNewestDownloadsWithOne()
    {
        DocumentRecord older = MakeRecord(Serial, QDate(2026, 1, 1), 2);
        DocumentRecord newer = MakeRecord(Serial, QDate(2026, 2, 1), 2);
        DocumentRecord newest = MakeRecord(Serial, QDate(2026, 3, 1), 2);
        older.PersonName = QStringLiteral("Old Name");
        newer.PersonName = QStringLiteral("New Name");
        // The order is mixed on purpose. Taking the last import with a name would give "Old Name",
        // and taking the newest download whether or not it has a name would give an empty one.
        Import(newer);
        Import(older);  // imported later, but downloaded earlier
        Import(newest); // a fresh download: no name yet
        QCOMPARE(m_store->ListMeters().meters[0].Name, QStringLiteral("New Name"));
    }

    // Unit 1 is mg/dL and unit 0 is mmol/L, kept in tenths, so 55 means 5.5. A period with both
    // units comes out in the newer one, and 180 mg/dL becomes 10.0 mmol/L, held as 100. The
    // conversion belongs to the export: the stored reading keeps its unit, which is why importing
    // 100 in unit 0 at the same minute adds a reading.
    void aUnitChangeConvertsToTheNewerUnit()
    {
        // Two readings of February in mg/dL, then the meter was set to mmol/L.
        Import(WithReadings({At(20260210, 800, 180), At(20260209, 800, 0)}, 20260211, 1));
        Import(WithReadings({At(20260310, 800, 55), At(20260309, 800, 100)}, 20260311, 0));

        const ExportOutcome both = m_store->ExportPeriod(Serial, {20260201, 20260331});
        QVERIFY(both.unitsConverted);
        QCOMPARE(both.record.StorageUnit, 0);
        const std::vector<Reading> expected{At(20260310, 800, 55), At(20260309, 800, 100), At(20260210, 800, 100),
                                            At(20260209, 800, 0)}; // over-range stays 0
        QVERIFY(both.record.Readings == expected);
        QCOMPARE(UnitsConvertedText(both),
                 QStringLiteral("The period holds readings in both units: those in mg/dL are shown converted to "
                                "mmol/L."));

        // February holds mg/dL alone, so its values stay as stored. The unit follows the readings
        // of the period, not the newer setting of the meter.
        const ExportOutcome february = m_store->ExportPeriod(Serial, {20260201, 20260228});
        QVERIFY(!february.unitsConverted);
        QCOMPARE(february.record.StorageUnit, 1);
        QCOMPARE(february.record.Readings[0].Value, 180u);

        // The same reading in another unit is another reading.
        QCOMPARE(Import(WithReadings({At(20260210, 800, 100)}, 20260312, 0)).added, 1u);
    }

    // A bound of 0 leaves that end open, and a bound that is given counts as part of the period.
    void periodBounds_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("newest");
        QTest::addColumn<int>("oldest");
        QTest::addColumn<QString>("title");
        // Readings 2026-12-30 to 2027-01-02, two a day.
        QTest::newRow("all") << 0 << 0 << 8 << 20270102 << 20261230
                             << QStringLiteral("History KV0000001 2026-12-30 to 2027-01-02");
        // 31 December and 1 January are both included, two days with two readings each, so 4. The
        // packed dates also have to compare correctly across the change of year.
        QTest::newRow("both ends included") << 20261231 << 20270101 << 4 << 20270101 << 20261231
                                            << QStringLiteral("History KV0000001 2026-12-31 to 2027-01-01");
        QTest::newRow("one day") << 20261231 << 20261231 << 2 << 20261231 << 20261231
                                 << QStringLiteral("History KV0000001 2026-12-31 to 2026-12-31");
        QTest::newRow("from only") << 20270101 << 0 << 4 << 20270102 << 20270101
                                   << QStringLiteral("History KV0000001 2027-01-01 to 2027-01-02");
        QTest::newRow("to only") << 0 << 20261230 << 2 << 20261230 << 20261230
                                 << QStringLiteral("History KV0000001 2026-12-30 to 2026-12-30");
        // The title keeps the bounds asked for, though the oldest reading is of 30 December. In
        // the rows with an open end the title takes the date of the first or last reading instead.
        QTest::newRow("a year") << 20260101 << 20261231 << 4 << 20261231 << 20261230
                                << QStringLiteral("History KV0000001 2026-01-01 to 2026-12-31");
        // The zeros for newest and oldest are placeholders, since the test skips both without
        // readings.
        QTest::newRow("none") << 20250101 << 20251231 << 0 << 0 << 0
                              << QStringLiteral("History KV0000001 2025-01-01 to 2025-12-31");
    }

    void periodBounds()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, count);
        QFETCH(int, newest);
        QFETCH(int, oldest);
        QFETCH(QString, title);
        // Four days from 30 December run to 2 January, eight readings in one download.
        DocumentRecord record = MakeRecord(Serial, QDate(2026, 12, 30), 4);
        record.CheckStripCount = 7;
        Import(record);
        const ExportOutcome period = m_store->ExportPeriod(Serial, {from, to});
        QVERIFY(period.failure.Ok());
        QCOMPARE(int(period.record.Readings.size()), count);
        if (count > 0) {
            // Front and back give the newest and the oldest, because an export is ordered newest
            // first; they must not be called on an empty list.
            QCOMPARE(period.record.Readings.front().Date, newest);
            QCOMPARE(period.record.Readings.back().Date, oldest);
        }
        // The counts belong to the downloads that brought the period's readings.
        QCOMPARE(period.record.CheckStripCount, count > 0 ? 7u : 0u);
        // A period without readings still has the meter's settings.
        QCOMPARE(period.record.StorageUnit, 1);
        QCOMPARE(HistoryTitle(period.record.SerialNumber, period.firstDate, period.lastDate), title);
    }

    // Sends a document through the history and reads the period back into a second one, to show
    // which fields survive the trip and which do not.
    void aDocumentGoesInAndAPeriodComesOutAsOne()
    {
        KvrDocFixture fixture;
        auto download = fixture.NewDoc();
        // Three days of two readings in unit 0, so six readings from 1 to 3 May.
        const DocumentRecord made = MakeRecord(Serial, QDate(2026, 5, 1), 3, 2, 0);
        download->AllocateRecords(uint32_t(made.Readings.size()));
        for (const Reading& r : made.Readings)
            download->AddReading(r.DayOfWeek, r.Date, r.Time, r.Value, r.Event);
        download->SetSerialNumber(Serial);
        // The spaces around the first name have to be gone when the two names are joined.
        download->SetFirstName(QStringLiteral(" Ada "));
        download->SetLastName(QStringLiteral("Lovelace"));
        download->SetComments(QStringLiteral("not kept"));
        download->SetStorageUnit(0);
        // Differs from the storage unit on purpose. The exported document shows 0, so its display
        // unit follows the stored unit and not what the original document displayed.
        download->SetDisplayUnit(1);
        download->SetMeterLanguage(7);
        download->SetDateOrder(0);
        download->SetClockFormat(0);
        download->SetExtendedEvents(1);
        download->SetComputerDate(20260504);
        download->SetComputerTime(1015);
        download->SetMeterDate(20260504);
        download->SetMeterTime(1014);
        // Four different counts, so that two fields swapped on the way would be noticed.
        download->SetHighCount(1);
        download->SetSuspectCount(2);
        download->SetCheckStripCount(3);
        download->SetControlCount(4);

        QCOMPARE(RecordFromDocument(*download).PersonName, QStringLiteral("Ada Lovelace"));
        QCOMPARE(ImportDocument(*m_store, *download, HistorySource::File("bytes of the file")).added, 6u);
        QCOMPARE(m_store->ListMeters().meters[0].Name, QStringLiteral("Ada Lovelace"));

        auto opened = fixture.NewDoc();
        const ExportOutcome exported = ExportDocument(*m_store, Serial, {20260501, 20260531}, *opened);
        QVERIFY(exported.failure.Ok());
        QVERIFY(!exported.unitsConverted);
        // The title names the whole of May as asked for, while the readings end on 3 May.
        QCOMPARE(opened->GetTitle(), QStringLiteral("History KV0000001 2026-05-01 to 2026-05-31"));
        QCOMPARE(opened->GetReadingCount(), 6u);
        for (uint32_t i = 0; i < 6; ++i)
            QCOMPARE(opened->GetReading(ReadingIndex(i)), download->GetReading(ReadingIndex(i)));
        QCOMPARE(opened->GetSerialNumber(), Serial);
        QCOMPARE(opened->GetStorageUnit(), 0);
        QCOMPARE(opened->GetDisplayUnit(), 0);
        QCOMPARE(opened->GetMeterLanguage(), 7);
        QCOMPARE(opened->GetDateOrder(), 0);
        QCOMPARE(opened->GetClockFormat(), 0);
        QCOMPARE(opened->GetExtendedEvents(), 1);
        // Date and time are those of the original download, not of the export.
        QCOMPARE(opened->GetComputerDate(), 20260504);
        QCOMPARE(opened->GetComputerTime(), 1015);
        QCOMPARE(opened->GetMeterDate(), 20260504);
        QCOMPARE(opened->GetMeterTime(), 1014);
        QCOMPARE(opened->GetHighCount(), 1u);
        QCOMPARE(opened->GetSuspectCount(), 2u);
        QCOMPARE(opened->GetCheckStripCount(), 3u);
        QCOMPARE(opened->GetControlCount(), 4u);
        // The name is kept for the list of meters but is not written back into an exported
        // document, and the comments are not kept at all.
        QCOMPARE(opened->GetFirstName(), QString());
        QCOMPARE(opened->GetComments(), QString());
        // The target range comes from the user's settings, as the history's record does not supply
        // one.
        QVERIFY(opened->GetTargetMgdl() == fixture.settings.GetMgdlTarget());
        // Filling a document from the history must not look like an edit waiting to be saved.
        QVERIFY(!opened->IsModified());
    }

    // Readings are filed under their meter, so a download without a serial number has no place to
    // go. The refusal has to leave no meter behind, not even one without a name.
    void readingsWithoutASerialNumberAreRefused()
    {
        DocumentRecord record = MakeRecord(QString(), QDate(2026, 1, 1), 1);
        const ImportOutcome outcome = m_store->Import(record, HistorySource::Download());
        QCOMPARE(outcome.failure.message,
                 QStringLiteral("The readings have no meter serial number, so they cannot be kept in the history."));
        QVERIFY(m_store->ListMeters().meters.empty());
    }

    void theDefaultPlace()
    {
        // The environment belongs to the whole process, so the values found are set aside before
        // the test overwrites them.
        const QByteArray chosen = qgetenv("KELVORA_HISTORY");
        const QByteArray data = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", "/tmp/kelvora-data");
        // Has to be out of the way here, because a path in this variable wins over the data
        // folder, as the second comparison shows.
        qunsetenv("KELVORA_HISTORY");
        QCOMPARE(DefaultHistoryPath(), QStringLiteral("/tmp/kelvora-data/Kelvora/history.sqlite"));
        qputenv("KELVORA_HISTORY", "/tmp/elsewhere.sqlite");
        QCOMPARE(DefaultHistoryPath(), QStringLiteral("/tmp/elsewhere.sqlite"));
        qputenv("KELVORA_HISTORY", chosen);
        qputenv("XDG_DATA_HOME", data);
    }

    // Checks the wording alone, with an outcome filled in by hand: 12 added and 488 known, from a
    // download of 500.
    void theSummaryLineSaysWhatWasKept()
    {
        ImportOutcome outcome;
        outcome.added = 12;
        outcome.alreadyThere = 488;
        QCOMPARE(ImportSummaryText(outcome),
                 QStringLiteral("12 new readings kept in the history (488 were there already)"));
    }
};

// No window is needed, but the SQL driver is a Qt plugin and wants an application object, which
// this main creates.
QTEST_GUILESS_MAIN(TestHistoryStore)
#include "test_history_store.moc"
