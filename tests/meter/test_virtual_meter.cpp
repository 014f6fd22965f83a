/*
 * Tests the simulated meter without a port or a real clock: commands go in as text, replies are
 * taken from its pending output, and time is a millisecond count passed in by each call. That
 * makes clock, prompt and fault behaviour repeatable to the millisecond. The later tests cover
 * what configures the simulation, namely the datalog text format and the command-line options.
 * Most tests start from the same state, one reading of 100 mg/dL on 5 March 2005.
 */
#include <QTest>

#include <string>

#include "DatalogFile.h"
#include "MeterEncoder.h"
#include "MeterOptions.h"
#include "VirtualMeter.h"

// Table cells are QVariants, so std::string has to be registered before it can be a column type.
Q_DECLARE_METATYPE(std::string)

namespace {

MeterState Meter()
{
    // What is not set here keeps its default. The replies expected below show some of these:
    // MG/DL, a 12-hour clock, month first and the beeper on.
    MeterState state;
    state.clock = {2005, 3, 5, 14, 0, 0};
    state.entries = {MeterEntry{' ', {2005, 3, 5, 13, 0}, 100}};
    return state;
}

// Sends the command and takes everything the meter answers at once.
std::string Ask(VirtualMeter& meter, std::string_view command, int64_t nowMs = 0)
{
    // The reply is copied before it is consumed, and exactly its length is consumed, so the next
    // Ask starts with nothing pending. Both steps happen at the same nowMs.
    meter.Receive(command, nowMs);
    std::string reply(meter.PendingOutput());
    meter.ConsumeOutput(reply.size(), nowMs);
    return reply;
}

} // namespace

// The virtual meter's own behaviour: what the program's meter commands,
// the tests and the demonstration rely on.
class TestVirtualMeter : public QObject
{
    Q_OBJECT

private slots:
    // Each reply has the length the program reads and the token it looks for.
    void settings_data()
    {
        QTest::addColumn<std::string>("command");
        QTest::addColumn<std::string>("reply");
        // A question mark asks for a setting without changing it. The padding counts: the number
        // takes two places, so code 1 has an extra space before it.
        QTest::newRow("strip code asked") << std::string("DMSS?") << std::string("S CODE =  1");
        // The code is sent as one character that is one below its value: F is hexadecimal 15 and
        // selects code 16.
        QTest::newRow("CODE 16") << std::string("DMSSF") << std::string("S CODE = 16");
        QTest::newRow("beeper off") << std::string("DMSB1") << std::string("B NOBEEP \r\n");
        QTest::newRow("beeper asked") << std::string("DMSB?") << std::string("B  BEEP  \r\n");
        QTest::newRow("24-hour clock") << std::string("DMST1") << std::string("T 24:00  \r\n");
        QTest::newRow("day first") << std::string("DMSD1") << std::string("D D.M.Y.  \r\n");
        QTest::newRow("date order asked") << std::string("DMSD?") << std::string("D M.D.Y.  \r\n");
        QTest::newRow("mmol/L") << std::string("DMSU1") << std::string("U MMOL/L \r\n");
        QTest::newRow("comma") << std::string("DMSP1") << std::string("P COM \r\n");
        QTest::newRow("German") << std::string("DMSL7") << std::string("L DEUTS   \r\n");
        QTest::newRow("Turkish is E") << std::string("DMSLE") << std::string("L TURKCE  \r\n");
        // J lies beyond the hexadecimal digits, so the language character is not limited to 0 to
        // F.
        QTest::newRow("British is J") << std::string("DMSLJ") << std::string("L BRIT    \r\n");
        // The reply reports the setting in force, so a rejected value is answered with the old
        // unit.
        QTest::newRow("an unknown value changes nothing") << std::string("DMSUx") << std::string("U MG/DL  \r\n");
        QTest::newRow("clear the memory") << std::string("DMZ") << std::string("Z\r\n");
    }
    void settings()
    {
        QFETCH(std::string, command);
        QFETCH(std::string, reply);
        // Each row gets a new meter, so no setting carries over from the row before.
        VirtualMeter meter(Meter(), {}, {}, 0);
        QCOMPARE(Ask(meter, command), reply);
    }

    void settingsChangeWhatIsSent()
    {
        VirtualMeter meter(Meter(), {}, {}, 0);
        // The replies are ignored here; these three commands only prepare the datalog read below.
        Ask(meter, "DMSU1");
        Ask(meter, "DMSL7");
        Ask(meter, "DMST1");
        QVERIFY(meter.State().mmol);
        QCOMPARE(meter.State().language, 7);
        const std::string datalog = Ask(meter, "DMP");
        QVERIFY(datalog.find("\"DEUTS \"") != std::string::npos);
        QVERIFY(datalog.find("\"MMOL/L\"") != std::string::npos);
        // 100 mg/dL divided by 18 is 5.56, sent with one decimal as 5.6.
        QVERIFY(datalog.find(" 5.6 ") != std::string::npos);  // 100 mg/dL
        // The weekday is translated too: 5 March 2005 was a Saturday, in German shortened to SAM.
        QVERIFY(datalog.find("\"SAM\"") != std::string::npos);
        Ask(meter, "DMZ");
        QVERIFY(meter.State().entries.empty());
        // The datalog begins with the number of entries in three digits, so an emptied memory
        // answers 000.
        QCOMPARE(Ask(meter, "DMP").substr(0, 5), std::string("P 000"));
    }

    void clockIsSetAndRuns()
    {
        VirtualMeter meter(Meter(), {}, {}, 0);
        // Setting the clock is answered with the new time in the meter's own format: hour 14
        // becomes 02 PM, and the numbers get leading zeros.
        QCOMPARE(Ask(meter, "DMT3/5/5 14:5:9\r", 1000), std::string("F \"SAT\" \"03/05/05\" \"02:05:09 PM\"   \r\n"));
        // The clock was set at 1000 ms, so at 61000 ms it has run for 60 seconds: 14:05:09 has
        // become 14:06:09.
        QCOMPARE(meter.Clock(61000), (CivilTime{2005, 3, 5, 14, 6, 9}));
        // Command 181's form, with leading zeros.
        Ask(meter, "DMT12/31/99 23:59:59\r", 2000);
        // One second after 23:59:59 the minute, hour, day, month and year all roll over. The
        // two-digit year 99 was taken as 1999.
        QCOMPARE(meter.Clock(3000), (CivilTime{2000, 1, 1, 0, 0, 0}));
        // An impossible date leaves the clock alone.
        Ask(meter, "DMT2/31/05 10:00:00\r", 3000);
        // 31 February is refused as a whole, so not even its valid time of 10:00:00 is taken over.
        QCOMPARE(meter.Clock(3000), (CivilTime{2000, 1, 1, 0, 0, 0}));
    }

    void promptsWhileIdle()
    {
        // The 500 is the prompt interval in milliseconds; the last argument is the starting time.
        VirtualMeter meter(Meter(), {}, {500, false}, 0);
        // The prompt is due at 500 ms exactly, not a millisecond before.
        meter.Advance(499);
        QVERIFY(meter.PendingOutput().empty());
        meter.Advance(500);
        QCOMPARE(std::string(meter.PendingOutput()), std::string("INSERT STRIP\r\n"));
        // A command drops what was not sent yet.
        QCOMPARE(Ask(meter, "DMSB?", 510), std::string("B  BEEP  \r\n"));
        // The interval starts anew with the exchange at 510 ms, so the next prompt is due at 1010
        // ms and not at 1000.
        meter.Advance(1009);
        QVERIFY(meter.PendingOutput().empty());
        meter.Advance(1010);
        QVERIFY(!meter.PendingOutput().empty());
    }

    void commandsAmongNoise()
    {
        VirtualMeter meter(Meter(), {}, {}, 0);
        // The two x are skipped, and the D is kept as the possible start of a command whose rest
        // comes in later calls.
        meter.Receive("xxD", 0);
        meter.Receive("MSB", 0);
        QVERIFY(meter.PendingOutput().empty());
        // The command is complete only with its last character, so the reply appears now and not
        // earlier.
        meter.Receive("?", 0);
        QCOMPARE(std::string(meter.PendingOutput()), std::string("B  BEEP  \r\n"));
    }

    void faultedRepliesThenQuiet()
    {
        MeterFaults faults;
        faults.shortReply = true;
        VirtualMeter meter(Meter(), faults, {}, 0);
        // 36 is one less than the 37 characters of the full clock reply spelled out in
        // clockIsSetAndRuns.
        QCOMPARE(Ask(meter, "DMF").size(), size_t(36));
        // Even 100 seconds later the missing part is not delivered.
        meter.Advance(100000);
        QVERIFY(meter.PendingOutput().empty());
    }

    void cablePulledLineStaysDead()
    {
        MeterFaults faults;
        // With 0 the reply still begins with its count of one entry; the line goes dead after
        // that.
        faults.cablePulledAfter = 0;
        VirtualMeter meter(Meter(), faults, {}, 0);
        QCOMPARE(Ask(meter, "DMP").substr(0, 5), std::string("P 001"));
        meter.Advance(100000);
        // The second command gets an empty reply, so the fault affects the line for good and not
        // just one answer.
        QCOMPARE(Ask(meter, "DMF"), std::string());
    }

    void datalogText()
    {
        std::vector<MeterEntry> entries;
        std::string error;
        // Comment lines and blank lines are skipped, the seconds are optional, and the entries
        // keep the order of the text.
        QVERIFY(ParseDatalogText("# newest first\n"
                                 "reading 2000-03-15 11:35:00 85 1\n"
                                 "\n"
                                 "reading-m 2000-03-15 08:00 HIGH 2 ?\n"
                                 "insulin 2000-03-14 07:00 4.5 1\n"
                                 "insulin 2000-03-14 06:00 12 2\n"
                                 "other:E 1980-01-01 00:00 0 0\n",
                                 entries, error));
        QCOMPARE(entries.size(), size_t(5));
        QCOMPARE(entries[0], (MeterEntry{' ', {2000, 3, 15, 11, 35, 0}, 85, false, false, false, 1}));
        // HIGH stores the value 0 with a flag, and the question mark sets another, which gives the
        // two true fields.
        QCOMPARE(entries[1], (MeterEntry{'M', {2000, 3, 15, 8, 0, 0}, 0, true, true, false, 2}));
        // A dose with a decimal is kept in tenths and flagged as such: 4.5 becomes 45 with true.
        // The whole dose 12 in the next entry stays 12 with false.
        QCOMPARE(entries[2], (MeterEntry{'I', {2000, 3, 14, 7, 0, 0}, 45, false, false, true, 1}));
        QCOMPARE(entries[3], (MeterEntry{'I', {2000, 3, 14, 6, 0, 0}, 12, false, false, false, 2}));
        // For "other" the letter after the colon becomes the kind.
        QCOMPARE(entries[4].kind, 'E');
    }

    void datalogTextErrors_data()
    {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<std::string>("error");
        QTest::newRow("kind") << std::string("\nreadng 2000-03-15 11:35 85 1") << std::string("line 2: unknown kind \"readng\"");
        // Even in the leap year 2000 February ends with day 29, so the date is checked against the
        // calendar.
        QTest::newRow("date") << std::string("reading 2000-02-30 11:35 85 1") << std::string("line 1: expected a date");
        QTest::newRow("year outside the meter's") << std::string("reading 2080-01-01 11:35 85 1") << std::string("line 1: expected a date");
        QTest::newRow("value") << std::string("reading 2000-03-15 11:35 1000 1") << std::string("line 1: expected a value");
        // Code 16 is refused here, although the strip code setting above goes up to 16.
        QTest::newRow("code") << std::string("reading 2000-03-15 11:35 85 16") << std::string("line 1: expected a code");
        QTest::newRow("missing code") << std::string("reading 2000-03-15 11:35 85") << std::string("line 1: expected a code");
        QTest::newRow("mark") << std::string("reading 2000-03-15 11:35 85 1 !") << std::string("line 1: expected \"?\"");
    }
    void datalogTextErrors()
    {
        QFETCH(std::string, text);
        QFETCH(std::string, error);
        // One entry is put in beforehand, to show that a failed parse does not clear or extend the
        // caller's list.
        std::vector<MeterEntry> entries(1);
        std::string message;
        QVERIFY(!ParseDatalogText(text, entries, message));
        // rfind with position 0 tests only the start, so a message may go on with further
        // explanation.
        QVERIFY2(message.rfind(error, 0) == 0, message.c_str());
        QCOMPARE(entries.size(), size_t(1));  // untouched
    }

    // --help names every fault mode, and each one it names is understood.
    void helpDocumentsEveryMode()
    {
        const std::string help = MeterHelpText();
        for (const char* mode : {"silent", "no-prompt-word", "stray-1", "stray-2", "short-reply", "zero-byte",
                                 "mute-after-clock", "cable-pulled=K", "count-zero", "only-check-control",
                                 "bad-marker=K", "no-unit"}) {
            // The two leading spaces tie the match to an indented entry of the list, so a mention
            // inside a sentence is less likely to pass.
            QVERIFY2(help.find(std::string("  ") + mode) != std::string::npos, mode);
            std::string argument(mode);
            // K is the placeholder the help text shows for a number. It becomes 3 here, as in
            // cable-pulled=3, because the parser needs a real value.
            if (argument.back() == 'K')
                argument.back() = '3';
            // New options for every mode keep one fault from influencing the next.
            MeterOptions options;
            std::string error;
            QVERIFY2(ParseMeterOptions({"--fault", argument}, options, error), mode);
        }
        for (const char* option : {"--serial", "--language", "--date-order", "--clock-format", "--unit",
                                   "--extended-events", "--punctuation", "--beeper", "--strip-code", "--clock",
                                   "--datalog", "--prompt-interval", "--zero-line-end", "--pace", "--keep-serving"})
            QVERIFY2(help.find(option) != std::string::npos, option);
    }

    void options()
    {
        MeterOptions options;
        std::string error;
        // Values are given both after an equals sign and as the next argument, and --fault occurs
        // twice to show that faults add up.
        QVERIFY(ParseMeterOptions({"--language=DEUTS", "--unit", "mmol", "--clock-format=24", "--date-order", "dmy",
                                   "--extended-events", "--clock", "2000-03-15 11:35:00", "--fault=stray-1",
                                   "--fault", "cable-pulled=4"},
                                  options, error));
        // The name DEUTS yields 7, the same number the command DMSL7 sets.
        QCOMPARE(options.state.language, 7);
        QVERIFY(options.state.mmol && !options.state.twelveHourClock && !options.state.monthFirst);
        QVERIFY(options.state.extendedEvents);
        QCOMPARE(options.state.clock, (CivilTime{2000, 3, 15, 11, 35, 0}));
        QCOMPARE(options.faults.strayCharacters, 1);
        QCOMPARE(options.faults.cablePulledAfter, 4);
        // The options object is used again after this, but from here on only the refusal and its
        // message matter.
        QVERIFY(!ParseMeterOptions({"--unit", "grams"}, options, error));
        QCOMPARE(error, std::string("bad value \"grams\" for --unit"));
        // An option that needs a value is refused when it is the last argument.
        QVERIFY(!ParseMeterOptions({"--serial"}, options, error));
        QVERIFY(!ParseMeterOptions({"--colour=red"}, options, error));
    }
};

// Nothing here needs an event loop, so no application object is created.
QTEST_APPLESS_MAIN(TestVirtualMeter)
#include "test_virtual_meter.moc"
