/*
 * Runs RunDatalogExchange against a virtual meter through MeterLoopback and checks what reaches a
 * RecordingSink. Helpers build a MeterState, the VirtualMeter turns it into bytes, and Expect
 * works out the proper result from the same state without looking at those bytes. The data-driven
 * tests vary the settings and entries, the injected fault, or the entry at which Cancel is
 * pressed. Each run builds its own meter, source and sink, so no state passes from row to row.
 */
#include <QDate>
#include <QTest>

#include "MeterLoopback.h"
#include "RecordingSink.h"
#include "VirtualMeter.h"
#include "meter/protocol/DatalogExchange.h"
#include "model/GlucoseUnit.h"
#include "model/MeterResult.h"
#include "resources/StringTable.h"

// Lets QTest::addColumn and QFETCH carry these structs through QVariant. The macro has to stand at
// global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(MeterState)
Q_DECLARE_METATYPE(MeterFaults)

namespace {

// The tests look for this time as 20000315 and 1135; changing it means changing those numbers too.
const CivilTime MeterClock{2000, 3, 15, 11, 35, 0};

// Sets the four common fields; the flags for over range, suspect and decimal dose keep
// MeterEntry's defaults until a caller changes them.
MeterEntry Entry(char kind, CivilTime when, uint32_t value, int code)
{
    MeterEntry entry;
    entry.kind = kind;
    entry.when = when;
    entry.value = value;
    entry.code = code;
    return entry;
}

// The value is 0 because Expect also wants 0 for a reading beyond the range; the flag alone tells
// it from a measured value.
MeterEntry OverRange(char kind, CivilTime when, int code)
{
    MeterEntry entry = Entry(kind, when, 0, code);
    entry.overRange = true;
    return entry;
}

// The dose is a plain number whatever `decimal` says: Expect wants 45 back as 45. The flag changes
// only how the meter sends it.
MeterEntry Insulin(CivilTime when, uint32_t dose, bool decimal, int type)
{
    MeterEntry entry = Entry('I', when, dose, type);
    entry.decimalDose = decimal;
    return entry;
}

// Every kind of entry, with the over-range, decimal and whole-number entries
// (the ones of another length) in the middle, so the entries after them show
// whether the stream stayed in step.
std::vector<MeterEntry> MixedEntries(bool extended)
{
    // The event codes 15 and 12 are used with the larger set only; otherwise 9 and 4 take their
    // place, so the same list serves both sets.
    MeterEntry suspect = Entry(' ', {2000, 3, 14, 22, 10}, 123, extended ? 15 : 9);
    suspect.suspect = true;
    return {
        Entry(' ', {2000, 3, 15, 11, 30}, 85, 1),
        OverRange('M', {2000, 3, 15, 8, 0}, 2),
        suspect,
        Entry('!', {2000, 3, 14, 7, 0}, 100, 0),
        OverRange('C', {2000, 3, 13, 19, 0}, 0),
        Insulin({2000, 3, 13, 12, 0}, 45, true, 1),
        Entry('M', {2000, 3, 13, 11, 55}, 140, extended ? 12 : 4),
        Insulin({2000, 3, 13, 6, 30}, 12, false, 2),
        Entry('X', {2000, 3, 12, 20, 0}, 77, 0),
        Entry('C', {2000, 3, 12, 7, 5}, 120, 0),
        OverRange(' ', {2000, 3, 11, 12, 30}, 3),
        Entry(' ', {2000, 3, 11, 0, 5}, 600, 0),
        Entry(' ', {1999, 12, 31, 23, 59}, 40, 7),
    };
}

// Serial number and clock are the same for every state, which lets the tests compare them with
// constants.
MeterState Meter(int language, bool monthFirst, bool twelveHour, bool mmol, bool extended,
                 std::vector<MeterEntry> entries)
{
    MeterState state;
    state.serialNumber = "S12345678";
    state.language = language;
    state.monthFirst = monthFirst;
    state.twelveHourClock = twelveHour;
    state.mmol = mmol;
    state.extendedEvents = extended;
    state.clock = MeterClock;
    state.entries = std::move(entries);
    return state;
}

// What the download must give for the meter's memory, worked out apart from
// both the virtual meter and the parser.
struct Expected {
    // Both lists are in memory order, newest first in the mixed list, and the comparison is
    // sensitive to that order.
    QList<Reading> readings;
    QList<Reading> insulin;
    uint32_t high = 0;
    uint32_t suspect = 0;
    uint32_t checkStrips = 0;
    uint32_t controls = 0;
};

// For MixedEntries this gives 7 readings, 2 insulin records, 1 check strip and 2 controls. The 'X'
// entry makes up the 13 but appears in none of them.
Expected Expect(const MeterState& state)
{
    Expected expected;
    for (const MeterEntry& entry : state.entries) {
        const CivilTime& when = entry.when;
        // QDate counts Monday as 1 to Sunday as 7; the remainder turns Sunday into 0 and leaves
        // the others. 15 March 2000, a Wednesday, gives 3.
        const uint8_t day = uint8_t(QDate(when.year, when.month, when.day).dayOfWeek() % 7);
        // Decimal digits side by side: 31 December 1999 at 23:59 becomes 19991231 and 2359, while
        // five past midnight is just 5.
        const int32_t date = when.year * 10000 + when.month * 100 + when.day;
        const int32_t time = when.hour * 100 + when.minute;
        const uint8_t code = uint8_t(entry.code);
        switch (entry.kind) {
        case ' ':
        case 'M': {
            uint32_t value = entry.overRange ? 0 : entry.value;
            // Test values are written in mg/dL, so a meter set to mmol/L needs the conversion
            // before comparing.
            if (state.mmol)
                value = ConvertGlucose(value, GlucoseUnit::MgdL, GlucoseUnit::MmolL);
            expected.readings.append({day, date, time, value, code});
            // An over-range reading is kept in the list with value 0 and counted as well. The
            // mixed list gives 2 here: its over-range control entry adds to the controls only.
            expected.high += entry.overRange ? 1 : 0;
            expected.suspect += entry.suspect ? 1 : 0;
            break;
        }
        case '!': ++expected.checkStrips; break;
        case 'C': ++expected.controls; break;
        case 'I': expected.insulin.append({day, date, time, entry.value, code}); break;
        // Other kinds leave no record, yet they still count towards the allocation and the
        // progress steps.
        default: break;
        }
    }
    return expected;
}

// Gives an empty string for a code without a text, so silent outcomes such as success and Cancel
// can be compared like the others.
QString Message(int code)
{
    const TextId id = MeterResultText(code);
    return id == TextId::None ? QString() : QString::fromUtf8(LoadText(id).data(), qsizetype(LoadText(id).size()));
}

} // namespace

// Datalogs built by the virtual meter, downloaded through the exchange
// in-process: every setting that changes the lengths, every entry kind,
// every failure with its message, and Cancel.
class TestDatalogExchange : public QObject
{
    Q_OBJECT

private slots:
    void datalogs_data()
    {
        // The column name and type must match the QFETCH in the test function.
        QTest::addColumn<MeterState>("state");
        const std::vector<MeterEntry> mixed = MixedEntries(false);
        QTest::newRow("mg/dL English 12-hour month first") << Meter(0, true, true, false, false, mixed);
        QTest::newRow("mmol/L German 24-hour day first") << Meter(7, false, false, true, false, mixed);
        QTest::newRow("mmol/L English 12-hour day first") << Meter(0, false, true, true, false, mixed);
        QTest::newRow("mg/dL British 24-hour") << Meter(18, true, false, false, false, mixed);
        // Every language in turn, short and long header forms, with the
        // unit, the clock and the date order changing from row to row.
        for (int language = 0; language < 19; ++language) {
            const QByteArray name = "language " + QByteArray::number(language);
            // The remainders by 2, 3 and 4 mix the settings so that they do not change together.
            // Language 6 gets month first, a 24-hour clock and mmol/L; language 7 gets day first,
            // a 12-hour clock and mmol/L.
            QTest::newRow(name.constData()) << Meter(language, language % 2 == 0, language % 3 != 0,
                                                      language % 4 >= 2, false, mixed);
        }
        QTest::newRow("larger event set mg/dL") << Meter(0, true, true, false, true, MixedEntries(true));
        QTest::newRow("larger event set mmol/L 24-hour")
            << Meter(2, false, false, true, true, MixedEntries(true));
        QTest::newRow("larger event set short header") << Meter(9, true, true, true, true, MixedEntries(true));
        // The two sides of the century split: year 79 must come back as 20791231 and year 80 as
        // 19800101.
        QTest::newRow("years 79 and 80")
            << Meter(0, false, false, true, false,
                     {Entry(' ', {2079, 12, 31, 23, 0}, 99, 1), Entry(' ', {1980, 1, 1, 0, 0}, 180, 2)});
        // No entry follows the over-range one, so the download has to finish on an entry of
        // unusual length.
        QTest::newRow("over range last in mmol/L")
            << Meter(0, true, true, true, false, {Entry(' ', {2000, 3, 15, 9, 0}, 90, 1), OverRange(' ', {2000, 3, 15, 8, 0}, 2)});
        // The first entry settles the event set; entries of another length first.
        QTest::newRow("first over range, mmol/L, larger set")
            << Meter(0, true, true, true, true, {OverRange(' ', {2000, 3, 15, 9, 0}, 11), Entry(' ', {2000, 3, 15, 8, 0}, 90, 13)});
        // The previous row's counterpart in the smaller set: codes 5 and 6 instead of 11 and 13.
        QTest::newRow("first over range, mmol/L")
            << Meter(0, true, true, true, false, {OverRange(' ', {2000, 3, 15, 9, 0}, 5), Entry(' ', {2000, 3, 15, 8, 0}, 90, 6)});
        QTest::newRow("first decimal insulin, mg/dL")
            << Meter(0, true, true, false, false, {Insulin({2000, 3, 15, 9, 0}, 25, true, 3), Entry(' ', {2000, 3, 15, 8, 0}, 90, 6)});
        QTest::newRow("first decimal insulin, mg/dL, larger set")
            << Meter(0, true, true, false, true, {Insulin({2000, 3, 15, 9, 0}, 25, true, 3), Entry(' ', {2000, 3, 15, 8, 0}, 90, 14)});
        QTest::newRow("first whole insulin, mmol/L, larger set")
            << Meter(0, true, true, true, true, {Insulin({2000, 3, 15, 9, 0}, 8, false, 4), Entry(' ', {2000, 3, 15, 8, 0}, 90, 10)});
        QTest::newRow("first control over range, mmol/L, larger set")
            << Meter(0, true, true, true, true, {OverRange('C', {2000, 3, 15, 9, 0}, 0), Entry(' ', {2000, 3, 15, 8, 0}, 90, 15)});
    }
    void datalogs()
    {
        QFETCH(MeterState, state);
        VirtualMeter meter(state, {}, {}, 0);
        MeterLoopback source(meter);
        RecordingSink sink;
        // Checked first because a failed QCOMPARE leaves the function, and the fields below mean
        // little after a failed download.
        QCOMPARE(RunDatalogExchange(source, sink), MeterResult::Success);

        QCOMPARE(source.commands, QList<QByteArray>({"DMF", "DMP"}));
        QCOMPARE(sink.serialNumber, QByteArray("S12345678"));
        QCOMPARE(sink.meterLanguage, state.language);
        QCOMPARE(sink.dateOrder, state.monthFirst ? 1 : 0);
        QCOMPARE(sink.clockFormat, state.twelveHourClock ? 1 : 0);
        // The state has a single unit flag, so storage and display unit must agree: 0 for mmol/L,
        // 1 for mg/dL.
        QCOMPARE(sink.storageUnit, state.mmol ? 0 : 1);
        QCOMPARE(sink.displayUnit, state.mmol ? 0 : 1);
        QCOMPARE(sink.extendedEvents, state.extendedEvents ? 1 : 0);
        QCOMPARE(sink.meterDate, 20000315);
        QCOMPARE(sink.meterTime, 1135);
        // Room, announced count and steps cover every entry in memory, including those that yield
        // no reading: 13 for the mixed list, though only 7 are readings.
        QCOMPARE(sink.allocated, uint32_t(state.entries.size()));
        QCOMPARE(source.downloadingCount, int(state.entries.size()));
        QCOMPARE(source.steps, int(state.entries.size()));

        const Expected expected = Expect(state);
        QCOMPARE(sink.readings, expected.readings);
        QCOMPARE(sink.insulin, expected.insulin);
        QCOMPARE(sink.highCount, expected.high);
        QCOMPARE(sink.suspectCount, expected.suspect);
        QCOMPARE(sink.checkStripCount, expected.checkStrips);
        QCOMPARE(sink.controlCount, expected.controls);
    }

    void failures_data()
    {
        QTest::addColumn<MeterFaults>("faults");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("message");
        const QString initial = "Initial linking exit.";
        const QString badParse = "Bad parse from initial link.";
        const QString noUsable = "No usable readings in meter.";
        // Starts from a faultless MeterFaults and lets the row change one field, so each result
        // can be traced to a single fault.
        auto faults = [](auto set) {
            MeterFaults f;
            set(f);
            return f;
        };
        QTest::newRow("meter off") << faults([](MeterFaults& f) { f.silent = true; }) << -10 << initial;
        QTest::newRow("no prompt word") << faults([](MeterFaults& f) { f.noPromptWord = true; }) << -10 << initial;
        QTest::newRow("clock reply one short") << faults([](MeterFaults& f) { f.shortReply = true; }) << -10 << initial;
        QTest::newRow("zero byte in the clock reply") << faults([](MeterFaults& f) { f.zeroInReply = true; }) << -10 << initial;
        // Two stray characters break the clock reply, whereas one, in the last row, must be
        // tolerated. The pair fixes the limit from both sides.
        QTest::newRow("two stray characters") << faults([](MeterFaults& f) { f.strayCharacters = 2; }) << -20 << badParse;
        QTest::newRow("no prompt after the clock") << faults([](MeterFaults& f) { f.muteAfterClock = true; }) << -30
                                                  << "Main linking problem.";
        // Position 0 is the header and gives -40; the same fault at position 2 hits an entry and
        // gives -80.
        QTest::newRow("wrong header marker") << faults([](MeterFaults& f) { f.badMarkerAt = 0; }) << -40 << badParse;
        QTest::newRow("no unit") << faults([](MeterFaults& f) { f.noUnitToken = true; }) << -50 << "Bad parsing of units.";
        QTest::newRow("count zero") << faults([](MeterFaults& f) { f.countZero = true; }) << -60 << noUsable;
        QTest::newRow("cable pulled") << faults([](MeterFaults& f) { f.cablePulledAfter = 3; }) << -70
                                      << "Timeout error while retrieving readings.";
        QTest::newRow("wrong marker at entry 2") << faults([](MeterFaults& f) { f.badMarkerAt = 2; }) << -80
                                                 << "Line test failed.";
        // Shares its message with "count zero" but not its code: here entries do arrive, and none
        // of them is a usable reading.
        QTest::newRow("check and control only") << faults([](MeterFaults& f) { f.onlyCheckAndControl = true; }) << -90
                                                << noUsable;
        QTest::newRow("one stray character") << faults([](MeterFaults& f) { f.strayCharacters = 1; }) << 1 << QString();
    }
    void failures()
    {
        QFETCH(MeterFaults, faults);
        QFETCH(int, expected);
        QFETCH(QString, message);
        // The mixed list is long enough for the faults that strike at entry 2 or after entry 3 to
        // fall in the middle of the download.
        VirtualMeter meter(Meter(0, true, true, true, false, MixedEntries(false)), faults, {}, 0);
        MeterLoopback source(meter);
        RecordingSink sink;
        // Compared as int so that a failure prints the code. The message is looked up from the
        // expected code, not from the sink or source.
        QCOMPARE(int(RunDatalogExchange(source, sink)), expected);
        QCOMPARE(Message(expected), message);
        // Only the row with one stray character gets here. It shows that the extra byte did not
        // shift the date taken from the reply.
        if (expected == int(MeterResult::Success))
            QCOMPARE(sink.meterDate, 20000315);
    }

    void promptEndedByZeroByte()
    {
        // The zero byte must end the prompt line just as a carriage return would; if it did not,
        // the wait would run out and the result would be a linking failure.
        VirtualMeter meter(Meter(0, true, true, false, false, MixedEntries(false)), {}, {500, true}, 0);
        MeterLoopback source(meter);
        RecordingSink sink;
        QCOMPARE(RunDatalogExchange(source, sink), MeterResult::Success);
        QCOMPARE(sink.readings.size(), Expect(meter.State()).readings.size());
    }

    void cancelAfterEachEntry_data()
    {
        QTest::addColumn<int>("step");
        // Gives 1, 5, 9 and 13. The last is the final entry of the mixed list, so Cancel must win
        // even when everything has already arrived.
        for (int step = 1; step <= 13; step += 4)
            QTest::addRow("after entry %d", step) << step;
    }
    void cancelAfterEachEntry()
    {
        QFETCH(int, step);
        VirtualMeter meter(Meter(0, true, true, true, false, MixedEntries(false)), {}, {}, 0);
        MeterLoopback source(meter);
        // The source stops running inside StepProgress, so the exchange can learn of it only by
        // asking IsRunning afterwards.
        source.cancelAtStep = step;
        RecordingSink sink;
        QCOMPARE(RunDatalogExchange(source, sink), MeterResult::Cancelled);
        QCOMPARE(Message(int(MeterResult::Cancelled)), QString());
        // Stopped at once: no entry was taken after the one that saw Cancel.
        QCOMPARE(source.steps, step);
        QCOMPARE(sink.highCount, 99u);  // the counts are stored on success only
    }

    // A wait that ends because the user cancelled is a cancellation, not a
    // linking failure; a receive that times out after Cancel is one too.
    void cancelIsNotATimeOut()
    {
        {
            // WaitForPrompt returns false here exactly as on a timeout; IsRunning is what tells
            // the two apart.
            VirtualMeter meter(Meter(0, true, true, false, false, MixedEntries(false)), {}, {}, 0);
            MeterLoopback source(meter);
            source.cancelInPromptWait = true;
            RecordingSink sink;
            QCOMPARE(RunDatalogExchange(source, sink), MeterResult::Cancelled);
        }
        {
            MeterFaults faults;
            // Cable and Cancel strike at the same entry. Without Cancel a pulled cable ends in
            // -70, as the failures table shows, so this checks which of the two takes precedence.
            faults.cablePulledAfter = 2;
            VirtualMeter meter(Meter(0, true, true, false, false, MixedEntries(false)), faults, {}, 0);
            MeterLoopback source(meter);
            source.cancelAtStep = 2;
            RecordingSink sink;
            QCOMPARE(RunDatalogExchange(source, sink), MeterResult::Cancelled);
        }
    }

    void noRoomForTheEntries()
    {
        VirtualMeter meter(Meter(0, true, true, false, false, MixedEntries(false)), {}, {}, 0);
        MeterLoopback source(meter);
        RecordingSink sink;
        // The refusal must end the exchange before the first entry is taken, hence no readings and
        // no steps below.
        sink.allowAllocation = false;
        QCOMPARE(RunDatalogExchange(source, sink), MeterResult::NoMemory);
        QCOMPARE(Message(int(MeterResult::NoMemory)), QString("Could not allocate memory for dialog."));
        QCOMPARE(sink.readings.size(), 0);
        QCOMPARE(source.steps, 0);
    }
};

// No application object is created: time is simulated and nothing here needs an event loop.
QTEST_APPLESS_MAIN(TestDatalogExchange)
#include "test_datalog_exchange.moc"
