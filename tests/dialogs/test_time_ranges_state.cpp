/*
 * Checks how the time ranges dialog's values are loaded, validated and stored. The profile keeps a
 * time as one number, hours times 100 plus minutes, while the dialog shows hour, minute and
 * A.M./P.M.; SplitTime and JoinTime convert between the two. The loading and storing tests build
 * their own DialogsFixture, whose store logs the keys it is asked to write and whose prompter logs
 * messages. They call LoadTimeRangesValues or StoreTimeRanges on it, then compare both logs and
 * the values read back. The order of the write log counts: range keys by number, then the
 * delimiter.
 */
#include <QtTest>

#include "dialogs/DialogsFixture.h"
#include "dialogs/TimeRangesState.h"
#include "settings/ProfileKeys.h"

namespace {
using Ranges = std::array<TimeRange, TimeRangeCount>;
// Breakfast, Lunch, Dinner and Bedtime, in that order. These have to equal what loading from an
// empty profile gives, because the rows that expect no writes use them as the unchanged case.
const Ranges Defaults{{{630, 830}, {1100, 1300}, {1600, 1859}, {1900, 2100}}};

// Compared whole with the prompter's text, so a change of wording, blanks or line breaks in the
// dialog's message has to be made here too.
const QString Reversed = "Invalid range(s).  Please ensure that ranges begin with an earlier time and end with a "
                          "later time.\n\nFor example:\n\n6:00 A.M. TO 9:00 A.M. [CORRECT]\n\n"
                          "9:00 A.M. TO 6:00 A.M. [INCORRECT]";
const QString Overlap = "Invalid range(s) (range overlaps).  Please ensure that time ranges do no overlap into "
                         "other time range.\n\nFor example:\n\n6:00 A.M. TO 9:00 A.M. and 11:00 A.M. TO 2:00 P.M. "
                         "[CORRECT]\n\n6:00 A.M. TO 9:00 A.M. and 8:00 A.M. TO 11:00 A.M. [INCORRECT]";

// The full write log when all values change: Range0 to Range7 at indexes 0 to 7 and the delimiter
// at index 8. The failed-write rows cut their expected logs out of it by these indexes.
QStringList EveryWrite()
{
    QStringList writes;
    for (int i = 0; i < RangeTimeCount; ++i)
        writes << QStringLiteral("LogBookRanges/Range%1").arg(i);
    return writes << QStringLiteral("Settings/Delimiter");
}

// The dialog's values for `ranges`, as the user would set them.
TimeRangesValues ValuesOf(const Ranges& ranges, int delimiter = 92)
{
    // Range k fills Times[2k] with its start and Times[2k + 1] with its end. Lunch, k = 1, lands
    // in Times[2] and Times[3], which are stored as Range2 and Range3.
    TimeRangesValues values;
    for (int k = 0; k < TimeRangeCount; ++k) {
        values.Times[size_t(2 * k)] = SplitTime(ranges[size_t(k)].Start);
        values.Times[size_t(2 * k + 1)] = SplitTime(ranges[size_t(k)].End);
    }
    values.Delimiter = delimiter;
    return values;
}
} // namespace

// Lets QTest carry Ranges through addColumn and QFETCH. It specialises a Qt template, so it has to
// stand outside the unnamed namespace, and the alias keeps the comma of std::array out of the
// macro's argument.
Q_DECLARE_METATYPE(Ranges)

class TestTimeRangesState : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs slots by name: splitTime runs once for each row that splitTime_data adds. A
    // renamed test has to take its _data slot along.
    void splitTime_data();
    void splitTime();
    void joinTime_data();
    void joinTime();
    void opensOnTheDefaults();
    void opensOnHandEditedValues();
    void check_data();
    void check();
    void okWritesInOrder();
    void okWritesOnlyWhatChanged_data();
    void okWritesOnlyWhatChanged();
    void failedWriteIsSaidOnceAndTheDialogEnds_data();
    void failedWriteIsSaidOnceAndTheDialogEnds();
};

void TestTimeRangesState::splitTime_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<bool>("pm");
    // Hour 0 is shown as 12 A.M. and hour 12 as 12 P.M.; the afternoon hours from 13 on lose 12,
    // so 1859 becomes 6:59 P.M.
    QTest::newRow("midnight") << 0 << 12 << 0 << false;
    QTest::newRow("0:15") << 15 << 12 << 15 << false;
    QTest::newRow("0:05") << 5 << 12 << 5 << false;
    QTest::newRow("1:00") << 100 << 1 << 0 << false;
    QTest::newRow("6:30") << 630 << 6 << 30 << false;
    QTest::newRow("11:59") << 1159 << 11 << 59 << false;
    QTest::newRow("noon") << 1200 << 12 << 0 << true;
    QTest::newRow("12:30") << 1230 << 12 << 30 << true;
    QTest::newRow("13:00") << 1300 << 1 << 0 << true;
    QTest::newRow("18:59") << 1859 << 6 << 59 << true;
    QTest::newRow("23:59") << 2359 << 11 << 59 << true;
    // Hand-edited: shown as near as the fields come, nothing reported.
    QTest::newRow("25:00") << 2500 << 12 << 0 << true;
    // A minute above 59 is held at 59 and does not carry into the hour: 675 shows 6:59, not 7:15.
    QTest::newRow("6:75") << 675 << 6 << 59 << false;
    QTest::newRow("negative") << -5 << 11 << 59 << false;
    // The extremes of int have to come out as fields the dialog can show. Here the last two
    // digits, 47, are a valid minute and stay, while the hour ends at 12 P.M.
    QTest::newRow("largest") << std::numeric_limits<int>::max() << 12 << 47 << true;
    QTest::newRow("smallest") << std::numeric_limits<int>::min() << 1 << 0 << false;
}

void TestTimeRangesState::splitTime()
{
    QFETCH(int, stored);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(bool, pm);
    QCOMPARE(SplitTime(stored), (DialogTime{hour, minute, pm}));
}

void TestTimeRangesState::joinTime_data()
{
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<bool>("pm");
    QTest::addColumn<int>("stored");
    // The 12 o'clock hour is the special case: 12 A.M. counts as hour 0, so 12:05 A.M. is stored
    // as 5, while 12:30 P.M. stays 1230.
    QTest::newRow("12:00 AM") << 12 << 0 << false << 0;
    QTest::newRow("12:05 AM") << 12 << 5 << false << 5;
    QTest::newRow("12:59 AM") << 12 << 59 << false << 59;
    QTest::newRow("1:00 AM") << 1 << 0 << false << 100;
    QTest::newRow("11:59 AM") << 11 << 59 << false << 1159;
    QTest::newRow("12:00 PM") << 12 << 0 << true << 1200;
    QTest::newRow("12:30 PM") << 12 << 30 << true << 1230;
    QTest::newRow("1:15 PM") << 1 << 15 << true << 1315;
    QTest::newRow("6:59 PM") << 6 << 59 << true << 1859;
    QTest::newRow("11:59 PM") << 11 << 59 << true << 2359;
}

void TestTimeRangesState::joinTime()
{
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(bool, pm);
    QFETCH(int, stored);
    QCOMPARE(JoinTime({hour, minute, pm}), stored);
    // What is stored shows again as it was set.
    QCOMPARE(SplitTime(stored), (DialogTime{hour, minute, pm}));
}

void TestTimeRangesState::opensOnTheDefaults()
{
    DialogsFixture f;
    const TimeRangesValues values = LoadTimeRangesValues(f.store);
    // Defaults split by hand, start and end in turn, so that the expectation does not depend on
    // SplitTime: 1300 is 1:00 P.M. and 1859 is 6:59 P.M.
    const DialogTime shown[RangeTimeCount] = {{6, 30, false}, {8, 30, false}, {11, 0, false}, {1, 0, true},
                                              {4, 0, true},   {6, 59, true},  {7, 0, true},   {9, 0, true}};
    for (int i = 0; i < RangeTimeCount; ++i)
        QCOMPARE(values.Times[size_t(i)], shown[i]);
    QCOMPARE(values.Delimiter, int('\\'));
    QCOMPARE(ComposeTimeRanges(values), Defaults);
}

void TestTimeRangesState::opensOnHandEditedValues()
{
    // The first argument names a key whose write fails, here none; the second is the profile's
    // text. Range1 is left out, so its default of 830 has to fill in beside the edited values.
    DialogsFixture f({}, "[LogBookRanges]\nRange0=5\nRange7=2500\n[Settings]\nDelimiter=200\n");
    const TimeRangesValues values = LoadTimeRangesValues(f.store);
    QCOMPARE(values.Times[0], (DialogTime{12, 5, false}));
    QCOMPARE(values.Times[7], (DialogTime{12, 0, true}));
    QCOMPARE(values.Times[1], (DialogTime{8, 30, false}));
    // The spin's end: what is shown is what OK stores.
    QCOMPARE(values.Delimiter, DelimiterMaximum);
    QVERIFY(f.prompter.messages.isEmpty());

    DialogsFixture low({}, "[Settings]\nDelimiter=32\n");
    QCOMPARE(LoadTimeRangesValues(low.store).Delimiter, DelimiterMinimum);
}

void TestTimeRangesState::check_data()
{
    QTest::addColumn<Ranges>("ranges");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::newRow("defaults: Dinner ends at 6:59 PM, Bedtime starts at 7:00 PM") << Defaults << QString();
    // Both ends belong to a range, so 1900 lies in Dinner and in Bedtime and one shared minute is
    // an overlap. In the defaults, 1859 and 1900 are neighbouring minutes and pass.
    QTest::newRow("Dinner ends when Bedtime starts")
        << Ranges{{{630, 830}, {1100, 1300}, {1600, 1900}, {1900, 2100}}} << Overlap;
    // A range may be a single minute; only a start later than its end is refused.
    QTest::newRow("start equals end") << Ranges{{{630, 830}, {1200, 1200}, {1600, 1859}, {1900, 2100}}} << QString();
    QTest::newRow("a whole day in four") << Ranges{{{0, 559}, {600, 1159}, {1200, 1759}, {1800, 2359}}} << QString();
    // Neither end of Breakfast, 600 and 2000, lies within Lunch, 1100 to 1300. A check that only
    // looked for Breakfast's ends inside Lunch would miss this.
    QTest::newRow("Lunch inside Breakfast")
        << Ranges{{{600, 2000}, {1100, 1300}, {2030, 2040}, {2100, 2200}}} << Overlap;
    QTest::newRow("out of order, apart") << Ranges{{{1900, 2100}, {1600, 1859}, {1100, 1300}, {630, 830}}} << QString();
    // Bedtime, 2000 to 2030, meets Breakfast, 1900 to 2100, the first range and the last.
    // Comparing only neighbours in the array would not find it.
    QTest::newRow("out of order, overlapping")
        << Ranges{{{1900, 2100}, {630, 830}, {1100, 1300}, {2000, 2030}}} << Overlap;
    QTest::newRow("two equal single minutes")
        << Ranges{{{500, 500}, {500, 500}, {1600, 1859}, {1900, 2100}}} << Overlap;
    QTest::newRow("Breakfast ends before it starts")
        << Ranges{{{900, 600}, {1100, 1300}, {1600, 1859}, {1900, 2100}}} << Reversed;
    // A range cannot wrap past midnight: 2200 to 100 is compared as plain numbers, so it counts as
    // reversed.
    QTest::newRow("Bedtime across midnight")
        << Ranges{{{630, 830}, {1100, 1300}, {1600, 1859}, {2200, 100}}} << Reversed;
    // Every range's order first: the overlap of Lunch and Dinner is not the message.
    QTest::newRow("reversed after an overlap")
        << Ranges{{{630, 830}, {1100, 1700}, {1600, 1859}, {2100, 1900}}} << Reversed;
}

void TestTimeRangesState::check()
{
    QFETCH(Ranges, ranges);
    QFETCH(QString, message);
    DialogsFixture f;
    const bool accepted = message.isEmpty();
    QCOMPARE(StoreTimeRanges(f.store, f.prompter, ValuesOf(ranges)), accepted);
    if (accepted) {
        QVERIFY(f.prompter.messages.isEmpty());
        QCOMPARE(ReadTimeRangeBounds(f.store),
                 (std::array<int, 8>{ranges[0].Start, ranges[0].End, ranges[1].Start, ranges[1].End, ranges[2].Start,
                                     ranges[2].End, ranges[3].Start, ranges[3].End}));
    } else {
        // A refusal gives exactly one message and leaves the profile untouched, so the check has
        // to be finished before the first write.
        QCOMPARE(f.prompter.Texts(), QStringList{message});
        QCOMPARE(f.prompter.messages.front().icon, PromptIcon::Information);
        QVERIFY(f.store.writes.isEmpty());
    }
}

void TestTimeRangesState::okWritesInOrder()
{
    DialogsFixture f;
    // All eight times and the delimiter differ from the defaults. An unchanged value would not be
    // written and would be missing from the log.
    TimeRangesValues values = ValuesOf({{{600, 800}, {1000, 1230}, {1500, 1800}, {1830, 2200}}}, '|');
    // Replaces the 600 start with 12:05 A.M., so a time whose stored form is just 5 also goes
    // through storing and loading.
    values.Times[0] = {12, 5, false};
    QVERIFY(StoreTimeRanges(f.store, f.prompter, values));
    QCOMPARE(f.store.writes, EveryWrite());
    QCOMPARE(ReadTimeRangeBounds(f.store), (std::array<int, 8>{5, 800, 1000, 1230, 1500, 1800, 1830, 2200}));
    QCOMPARE(ReadDelimiter(f.store), int('|'));
    QVERIFY(f.prompter.messages.isEmpty());
    // The next opening shows what was stored.
    QCOMPARE(LoadTimeRangesValues(f.store), values);
}

void TestTimeRangesState::okWritesOnlyWhatChanged_data()
{
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<Ranges>("ranges");
    QTest::addColumn<int>("delimiter");
    QTest::addColumn<QStringList>("writes");
    const QByteArray handMade("[LogBookRanges]\nRange2=1030\n[Settings]\nDelimiter=47\n");
    // What handMade amounts to once the defaults fill the missing keys: only Lunch's start
    // differs, 1030 in place of 1100.
    const Ranges handMadeRanges{{{630, 830}, {1030, 1300}, {1600, 1859}, {1900, 2100}}};
    // The keys are missing from the profile, yet nothing is written: a value equal to the default
    // in force counts as unchanged.
    QTest::newRow("nothing changed, no profile yet") << QByteArray() << Defaults << 92 << QStringList{};
    QTest::newRow("nothing changed, as stored") << handMade << handMadeRanges << 47 << QStringList{};
    // 92 is the default delimiter but the profile holds 47, so it is written. The comparison is
    // with the value in force, not with the default.
    QTest::newRow("Lunch's end and the delimiter")
        << handMade << Ranges{{{630, 830}, {1030, 1330}, {1600, 1859}, {1900, 2100}}} << 92
        << QStringList{"LogBookRanges/Range3", "Settings/Delimiter"};
}

void TestTimeRangesState::okWritesOnlyWhatChanged()
{
    QFETCH(QByteArray, profile);
    QFETCH(Ranges, ranges);
    QFETCH(int, delimiter);
    QFETCH(QStringList, writes);
    DialogsFixture f({}, profile);
    QVERIFY(StoreTimeRanges(f.store, f.prompter, ValuesOf(ranges, delimiter)));
    QCOMPARE(f.store.writes, writes);
    QCOMPARE(ComposeTimeRanges(LoadTimeRangesValues(f.store)), ranges);
    QCOMPARE(ReadDelimiter(f.store), delimiter);
    QVERIFY(f.prompter.messages.isEmpty());
}

void TestTimeRangesState::failedWriteIsSaidOnceAndTheDialogEnds_data()
{
    QTest::addColumn<QString>("failingKey"); // "*": the profile cannot be written at all
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("message"); // empty: none
    QTest::addColumn<QStringList>("writes");
    const QStringList every = EveryWrite();
    // The log holds attempts, so the failed Range0 is in it. Range1 to Range7 are skipped and the
    // delimiter follows.
    QTest::newRow("first range key") << "Range0" << true << "Unable to save time ranges."
                                     << QStringList{every[0], every[8]};
    // mid(0, 6) is Range0 to Range5, the last being the one that fails, and mid(8) is the
    // delimiter; Range6 and Range7 are not tried.
    QTest::newRow("a middle range key") << "Range5" << true << "Unable to save time ranges."
                                        << every.mid(0, 6) + every.mid(8);
    QTest::newRow("delimiter") << "Delimiter" << true << "Unable to save logbook delimiter." << every;
    // Both parts fail, but the user gets one joint message and not two.
    QTest::newRow("read-only profile") << "*" << true << "Unable to save time ranges and logbook delimiter."
                                       << QStringList{every[0], every[8]};
    // With nothing to write there is no failure to report, even on a profile that cannot be
    // written.
    QTest::newRow("read-only profile, nothing changed") << "*" << false << QString() << QStringList{};
}

void TestTimeRangesState::failedWriteIsSaidOnceAndTheDialogEnds()
{
    QFETCH(QString, failingKey);
    QFETCH(bool, changed);
    QFETCH(QString, message);
    QFETCH(QStringList, writes);
    DialogsFixture f(failingKey);
    // The changed set differs from Defaults in all eight times, so whichever range key is to fail
    // is really reached.
    const Ranges ranges = changed ? Ranges{{{600, 800}, {1000, 1230}, {1500, 1800}, {1830, 2200}}} : Defaults;
    // The dialog ends with the ranges shown: a logbook started with it goes on with them.
    QVERIFY(StoreTimeRanges(f.store, f.prompter, ValuesOf(ranges, changed ? '/' : '\\')));
    QCOMPARE(f.prompter.Texts(), message.isEmpty() ? QStringList{} : QStringList{message});
    if (!message.isEmpty())
        QCOMPARE(f.prompter.messages.front().icon, PromptIcon::Warning);
    // Writing the ranges stops at the key that failed; the delimiter is still tried.
    QCOMPARE(f.store.writes, writes);
}

// Runs the private slots as tests under an application object. The moc file is included below
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestTimeRangesState)
#include "test_time_ranges_state.moc"
