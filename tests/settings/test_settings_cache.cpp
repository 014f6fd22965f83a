/*
 * Checks SettingsCache from both sides: the values it holds and what reaches the profile, the user
 * or the caller when they are set. A test builds a store, a ScriptedPrompter that records
 * messages, and a cache over both, then calls Load before it sets anything. The table in
 * SetterCases drives the tests that treat the setters alike; the two target bands get tests of
 * their own for refused, equal and half-saved bounds. Throughout, a value that cannot be saved
 * still takes effect in the cache, whereas a band with low above high changes nothing.
 */
#include <QtTest>

#include "ProfileFixture.h"
#include "framework/Text.h"
#include "model/GlucoseUnit.h"
#include "settings/ProfileStore.h"
#include "settings/SettingsCache.h"
#include "support/ScriptedPrompter.h"

namespace {

// One cached setter: how to call it with a new value, whether that value is in
// effect, the keys it writes with the value, and its failure message.
struct SetterCase {
    // Row label in the test output.
    const char* name;
    // Plain function pointers, so the lambdas in the table cannot capture anything and work on the
    // cache passed in.
    void (*apply)(SettingsCache&);
    bool (*inEffect)(const SettingsCache&);
    const char* section;
    // Key and expected number in pairs; the targets have two, the other settings one.
    QList<std::pair<const char*, int>> keys;
    // Compared with the whole message, so a change of wording in the program must be made here
    // too.
    const char* failureText;
};

// Built once and returned by reference, so a case looked up by index stays valid for the whole
// run. The values differ from the defaults after Load (90..140 against 80..120, 2 or 1 against 0);
// with a default value, a setter that did nothing would pass, and a failed save would draw no
// warning.
const QList<SetterCase>& SetterCases()
{
    static const QList<SetterCase> cases{
        {"mg/dL target", [](SettingsCache& c) { c.SetMgdlTarget(90, 140); },
         [](const SettingsCache& c) { return c.GetMgdlTarget() == TargetRange{90, 140}; }, "Target",
         {{"MGDL_Low", 90}, {"MGDL_High", 140}}, "Unable to save mg/dL target."},
        {"mmol/L target", [](SettingsCache& c) { c.SetMmolTarget(50, 78); },
         [](const SettingsCache& c) { return c.GetMmolTarget() == TargetRange{50, 78}; }, "Target",
         {{"MMOLL_Low", 50}, {"MMOLL_High", 78}}, "Unable to save mmol/L target."},
        {"print choice", [](SettingsCache& c) { c.SetPrintChoice(2); },
         [](const SettingsCache& c) { return c.GetPrintChoice() == 2; }, "Printing", {{"Data", 2}},
         "Unable to save print option."},
        {"date order", [](SettingsCache& c) { c.SetDateOrderSetting(2); },
         [](const SettingsCache& c) { return c.GetDateOrderSetting() == 2; }, "DocLoad", {{"DateDF", 2}},
         "Unable to save date format."},
        {"clock format", [](SettingsCache& c) { c.SetClockFormatSetting(1); },
         [](const SettingsCache& c) { return c.GetClockFormatSetting() == 1; }, "DocLoad", {{"TimeDF", 1}},
         "Unable to save time format."},
        {"unit", [](SettingsCache& c) { c.SetUnitSetting(2); },
         [](const SettingsCache& c) { return c.GetUnitSetting() == 2; }, "DocLoad", {{"UnitDF", 2}},
         "Unable to save unit format."},
        {"target source", [](SettingsCache& c) { c.SetTargetSourceSetting(1); },
         [](const SettingsCache& c) { return c.GetTargetSourceSetting() == 1; }, "DocLoad",
         {{"TargetFormat", 1}}, "Unable to save document target format."},
        {"graph readings", [](SettingsCache& c) { c.SetGraphReadingsSetting(2); },
         [](const SettingsCache& c) { return c.GetGraphReadingsSetting() == 2; }, "DocLoad",
         {{"GraphDisplay", 2}}, "Unable to save graph display."},
        {"stacked bar groups", [](SettingsCache& c) { c.SetStackedBarGroupsSetting(1); },
         [](const SettingsCache& c) { return c.GetStackedBarGroupsSetting() == 1; }, "DocLoad",
         {{"StackedXAxis", 1}}, "Unable to save stacked bar (x-axis) display format."},
    };
    return cases;
}

// The rows carry an index instead of the case itself; the slot looks the case up again. Shared by
// two _data slots, so a new entry in the table is covered by both.
void AddSetterRows()
{
    QTest::addColumn<int>("setter");
    for (int i = 0; i < SetterCases().size(); ++i)
        QTest::newRow(SetterCases()[i].name) << i;
}

// Every cached value, in the order the cache loads them.
QList<int> CachedValues(const SettingsCache& cache)
{
    // The expected lists in the tests rely on this order: mg/dL low and high, mmol/L low and high,
    // then the seven single settings. The bounds are unsigned and are cast so that one list can
    // hold them beside settings such as -1.
    return {int(cache.GetMgdlTarget().Low),     int(cache.GetMgdlTarget().High),
            int(cache.GetMmolTarget().Low),     int(cache.GetMmolTarget().High),
            cache.GetPrintChoice(),             cache.GetDateOrderSetting(),
            cache.GetClockFormatSetting(),      cache.GetUnitSetting(),
            cache.GetTargetSourceSetting(),     cache.GetGraphReadingsSetting(),
            cache.GetStackedBarGroupsSetting()};
}

// Lets one test body serve both units. SetBand and Band must pick the same side, or a test would
// set one band and check the other.
void SetBand(SettingsCache& cache, GlucoseUnit unit, uint32_t low, uint32_t high)
{
    if (unit == GlucoseUnit::MgdL)
        cache.SetMgdlTarget(low, high);
    else
        cache.SetMmolTarget(low, high);
}

TargetRange Band(const SettingsCache& cache, GlucoseUnit unit)
{
    return unit == GlucoseUnit::MgdL ? cache.GetMgdlTarget() : cache.GetMmolTarget();
}

} // namespace

class TestSettingsCache : public QObject
{
    Q_OBJECT

private slots:
    void freshProfileGivesDefaults();
    void loadTakesValuesAsStored_data();
    void loadTakesValuesAsStored();
    void setterWritesItsKeys_data();
    void setterWritesItsKeys();
    void unwritableProfileWarnsOnceAndKeepsValue_data();
    void unwritableProfileWarnsOnceAndKeepsValue();
    void unwritableProfileLosesNothingItAlreadyHolds();
    void gatheredFailuresAreLeftToTheCaller();
    void bandWithHighBelowLowIsRefused_data();
    void bandWithHighBelowLowIsRefused();
    void bandWithEqualBoundsIsAccepted_data();
    void bandWithEqualBoundsIsAccepted();
    void bandWriteFaultWarnsOnce_data();
    void bandWriteFaultWarnsOnce();
};

void TestSettingsCache::freshProfileGivesDefaults()
{
    ProfileFixture profile;
    ProfileStore store(profile.Path());
    ScriptedPrompter prompter;
    SettingsCache cache(store, prompter);
    cache.Load();
    // The defaults of an empty profile: 80..120 for mg/dL, 44..66 for mmol/L and 0 for the rest.
    // Other tests here build on these numbers.
    QCOMPARE(CachedValues(cache), (QList<int>{80, 120, 44, 66, 0, 0, 0, 0, 0, 0, 0}));
    QVERIFY(prompter.messages.isEmpty());
}

void TestSettingsCache::loadTakesValuesAsStored_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QList<int>>("expected");

    QTest::newRow("every key") << QByteArray("[Target]\nMGDL_Low=70\nMGDL_High=150\nMMOLL_Low=39\nMMOLL_High=83\n"
                                             "[Printing]\nData=1\n"
                                             "[DocLoad]\nDateDF=2\nTimeDF=1\nUnitDF=2\nTargetFormat=1\n"
                                             "GraphDisplay=2\nStackedXAxis=1\n")
                               << QList<int>{70, 150, 39, 83, 1, 2, 1, 2, 1, 2, 1};
    // Load takes a band with low above high (700 and 650) and a unit of 5 as they stand; the order
    // of the bounds is checked in the setters. Keys that are not in the file get their defaults.
    QTest::newRow("out of range kept") << QByteArray("[Target]\nMGDL_Low=700\nMGDL_High=650\n"
                                                     "[DocLoad]\nUnitDF=5\nStackedXAxis=-1\n")
                                       << QList<int>{700, 650, 44, 66, 0, 0, 0, 5, 0, 0, -1};
    // Text that is no number counts as absent: "six" gives 66 and "mmol" gives 0, without a
    // message.
    QTest::newRow("junk reads as default") << QByteArray("[Target]\nMMOLL_High=six\n[DocLoad]\nUnitDF=mmol\n")
                                           << QList<int>{80, 120, 44, 66, 0, 0, 0, 0, 0, 0, 0};
}

void TestSettingsCache::loadTakesValuesAsStored()
{
    QFETCH(QByteArray, contents);
    QFETCH(QList<int>, expected);
    ProfileFixture profile;
    profile.Write(contents);
    ProfileStore store(profile.Path());
    ScriptedPrompter prompter;
    SettingsCache cache(store, prompter);
    cache.Load();
    QCOMPARE(CachedValues(cache), expected);
    QVERIFY(prompter.messages.isEmpty());
}

void TestSettingsCache::setterWritesItsKeys_data()
{
    AddSetterRows();
}

void TestSettingsCache::setterWritesItsKeys()
{
    QFETCH(int, setter);
    const SetterCase& c = SetterCases()[setter];
    ProfileFixture profile;
    ProfileStore store(profile.Path());
    ScriptedPrompter prompter;
    SettingsCache cache(store, prompter);
    // Loading comes first, so that the setter replaces a loaded value, as in a normal run.
    cache.Load();

    c.apply(cache);
    QVERIFY(c.inEffect(cache));
    QVERIFY(prompter.messages.isEmpty());

    // A new store has to read the numbers from disk. No case writes -1, so a key that is missing
    // or misspelt cannot pass.
    const ProfileStore reopened(profile.Path());
    for (const auto& [key, value] : c.keys)
        QCOMPARE(reopened.ReadInt(c.section, key, -1), value);
    // A second cache stands for the next start of the program: it shows that Load reads the same
    // keys that the setter wrote.
    ProfileStore nextRunStore(profile.Path());
    SettingsCache nextRun(nextRunStore, prompter);
    nextRun.Load();
    QVERIFY(c.inEffect(nextRun));
}

void TestSettingsCache::unwritableProfileWarnsOnceAndKeepsValue_data()
{
    AddSetterRows();
}

void TestSettingsCache::unwritableProfileWarnsOnceAndKeepsValue()
{
    QFETCH(int, setter);
    const SetterCase& c = SetterCases()[setter];
    ProfileFixture profile;
    ProfileStore store(profile.UnwritablePath());
    ScriptedPrompter prompter;
    SettingsCache cache(store, prompter);
    cache.Load();

    c.apply(cache);
    // One message per setter call, not per key: a target has two keys and must still warn once.
    QCOMPARE(prompter.messages.size(), 1);
    QCOMPARE(prompter.messages[0].icon, PromptIcon::Warning);
    QCOMPARE(prompter.messages[0].text, QString::fromLatin1(c.failureText));
    QVERIFY(!prompter.messages[0].question);
    // The choice holds for this run although it was not saved.
    QVERIFY(c.inEffect(cache));
}

void TestSettingsCache::unwritableProfileLosesNothingItAlreadyHolds()
{
    // The profile reads as these values already (defaults or as stored):
    // nothing the user chose is lost, so nothing is said.
    ProfileFixture profile;
    profile.Write("[Target]\nMGDL_Low=70\n[DocLoad]\nUnitDF=2\n");
    // The star makes each write fail while reads still go to the real file, so the cache can
    // compare the value set with the one stored.
    FaultyProfileStore store(profile.Path(), QStringLiteral("*"));
    ScriptedPrompter prompter;
    SettingsCache cache(store, prompter);
    cache.Load();
    // 70 is in the file and 120 is the default for the missing MGDL_High. Both already read back
    // as asked, so the failed writes lose nothing.
    cache.SetMgdlTarget(70, 120);
    cache.SetMmolTarget(44, 66);
    cache.SetPrintChoice(0);
    cache.SetUnitSetting(2);
    cache.SetStackedBarGroupsSetting(0);
    QVERIFY(prompter.messages.isEmpty());
    // Writes were tried, so the silence comes from comparing values and not from leaving the
    // writes out.
    QVERIFY(!store.writes.isEmpty());
    // A boundary that differs is lost, and said.
    cache.SetMgdlTarget(75, 120);
    // 75 against the stored 70 is a real loss, and it is the only message so far.
    QCOMPARE(prompter.Texts(), QStringList{"Unable to save mg/dL target."});
}

void TestSettingsCache::gatheredFailuresAreLeftToTheCaller()
{
    ProfileFixture profile;
    ProfileStore store(profile.UnwritablePath());
    ScriptedPrompter prompter;
    SettingsCache cache(store, prompter);
    cache.Load();
    // The cache adds to this list with each failed setter until GatherUnsaved(nullptr) is called,
    // so the list must live at least that long.
    std::vector<TextId> unsaved;
    cache.GatherUnsaved(&unsaved);
    // Nine setters fail in a row; the two targets add one entry each despite their two keys.
    for (const SetterCase& c : SetterCases())
        c.apply(cache);
    QVERIFY(prompter.messages.isEmpty());
    QStringList gathered;
    // The list holds text ids; they are turned into words to compare them with the messages in the
    // table.
    for (TextId text : unsaved)
        gathered << Text(text);
    QStringList expected;
    for (const SetterCase& c : SetterCases()) {
        expected << QString::fromLatin1(c.failureText);
        QVERIFY(c.inEffect(cache));
    }
    // Equal lists mean equal order too: failures are gathered in the order of the calls.
    QCOMPARE(gathered, expected);
    // Done gathering, a failure is shown again.
    cache.GatherUnsaved(nullptr);
    // 1 differs from the 0 that the missing profile reads as, so this failed save does lose
    // something and must be shown.
    cache.SetPrintChoice(1);
    QCOMPARE(prompter.Texts(), QStringList{"Unable to save print option."});
    // The earlier list has stopped growing: the last failure went to the prompter instead.
    QCOMPARE(unsaved.size(), size_t(SetterCases().size()));
}

void TestSettingsCache::bandWithHighBelowLowIsRefused_data()
{
    QTest::addColumn<GlucoseUnit>("unit");
    QTest::addColumn<uint32_t>("low");
    QTest::addColumn<uint32_t>("high");
    QTest::addColumn<QString>("warning");

    QTest::newRow("mg/dL") << GlucoseUnit::MgdL << 130u << 100u
                           << "Low boundary is greater than high boundary - mg/dL target was not changed!  "
                              "Check low and high boundary settings.";
    // The closest pair that must be refused, 101 over 100; the equal pair 100 and 100 is accepted
    // in the next test.
    QTest::newRow("mg/dL by one") << GlucoseUnit::MgdL << 101u << 100u
                                  << "Low boundary is greater than high boundary - mg/dL target was not changed!  "
                                     "Check low and high boundary settings.";
    QTest::newRow("mmol/L") << GlucoseUnit::MmolL << 70u << 50u
                            << "Low boundary is greater than high boundary - mmol/L target was not changed!  "
                               "Check low and high boundary settings.";
}

void TestSettingsCache::bandWithHighBelowLowIsRefused()
{
    QFETCH(GlucoseUnit, unit);
    QFETCH(uint32_t, low);
    QFETCH(uint32_t, high);
    QFETCH(QString, warning);
    ProfileFixture profile;
    const QByteArray before("[Target]\nMGDL_Low=90\nMGDL_High=140\nMMOLL_Low=50\nMMOLL_High=78\n");
    profile.Write(before);
    // Used here for its record of writes, which shows whether the cache asked for one.
    FaultyProfileStore store(profile.Path(), QString());
    ScriptedPrompter prompter;
    SettingsCache cache(store, prompter);
    cache.Load();
    // Taken after Load, to show later that neither this band nor another setting has moved.
    const QList<int> loaded = CachedValues(cache);

    SetBand(cache, unit, low, high);
    QCOMPARE(prompter.messages.size(), 1);
    QCOMPARE(prompter.messages[0].icon, PromptIcon::Warning);
    QCOMPARE(prompter.messages[0].text, warning);
    QCOMPARE(CachedValues(cache), loaded);
    // The bounds are checked before anything is written; nothing was saved and then put back.
    QVERIFY(store.writes.isEmpty());
    QCOMPARE(profile.Contents(), before);
}

void TestSettingsCache::bandWithEqualBoundsIsAccepted_data()
{
    QTest::addColumn<GlucoseUnit>("unit");
    QTest::addColumn<uint32_t>("value");

    QTest::newRow("mg/dL") << GlucoseUnit::MgdL << 100u;
    // Zero is a valid bound: the setter compares low with high and sets no lower limit here.
    QTest::newRow("mg/dL zero") << GlucoseUnit::MgdL << 0u;
    QTest::newRow("mmol/L") << GlucoseUnit::MmolL << 333u;
}

void TestSettingsCache::bandWithEqualBoundsIsAccepted()
{
    QFETCH(GlucoseUnit, unit);
    QFETCH(uint32_t, value);
    ProfileFixture profile;
    ProfileStore store(profile.Path());
    ScriptedPrompter prompter;
    SettingsCache cache(store, prompter);
    cache.Load();

    SetBand(cache, unit, value, value);
    QVERIFY(prompter.messages.isEmpty());
    // A band of a single value is kept as given, since only a low above the high is refused.
    QCOMPARE(Band(cache, unit), (TargetRange{value, value}));
    const char* prefix = unit == GlucoseUnit::MgdL ? "MGDL_" : "MMOLL_";
    const ProfileStore reopened(profile.Path());
    // Read with -1 as the default, so a missing key cannot pass for the row with 0.
    QCOMPARE(reopened.ReadInt("Target", QString::fromLatin1(prefix) + "Low", -1), int(value));
    QCOMPARE(reopened.ReadInt("Target", QString::fromLatin1(prefix) + "High", -1), int(value));
}

void TestSettingsCache::bandWriteFaultWarnsOnce_data()
{
    // Here attempted lists the writes asked for, in order, and inFile the two bounds a new store
    // reads afterwards.
    QTest::addColumn<GlucoseUnit>("unit");
    QTest::addColumn<QString>("failingKey");
    QTest::addColumn<QStringList>("attempted");
    QTest::addColumn<QList<int>>("inFile");
    QTest::addColumn<QString>("warning");

    // The band is set to 95..150 from 90..140 (mg/dL) or 44..66 (mmol/L).
    QTest::newRow("mg/dL high") << GlucoseUnit::MgdL << "MGDL_High"
                                << QStringList{"Target/MGDL_Low", "Target/MGDL_High"} << QList<int>{95, 140}
                                << "Unable to save mg/dL target.";
    // Low is written first. When it fails, high is not tried, and the file keeps 90..140 as a
    // whole.
    QTest::newRow("mg/dL low") << GlucoseUnit::MgdL << "MGDL_Low" << QStringList{"Target/MGDL_Low"}
                               << QList<int>{90, 140} << "Unable to save mg/dL target.";
    // Low was saved as 95 before high failed. MMOLL_High is not in the file, so the 66 is the
    // default given by the slot's last read.
    QTest::newRow("mmol/L high") << GlucoseUnit::MmolL << "MMOLL_High"
                                 << QStringList{"Target/MMOLL_Low", "Target/MMOLL_High"} << QList<int>{95, 66}
                                 << "Unable to save mmol/L target.";
    // Neither key ever reaches the file, so both numbers are the slot's defaults.
    QTest::newRow("mmol/L low") << GlucoseUnit::MmolL << "MMOLL_Low" << QStringList{"Target/MMOLL_Low"}
                                << QList<int>{44, 66} << "Unable to save mmol/L target.";
}

void TestSettingsCache::bandWriteFaultWarnsOnce()
{
    QFETCH(GlucoseUnit, unit);
    QFETCH(QString, failingKey);
    QFETCH(QStringList, attempted);
    QFETCH(QList<int>, inFile);
    QFETCH(QString, warning);
    ProfileFixture profile;
    // Only the mg/dL band is stored; the mmol/L rows start from the defaults 44..66.
    profile.Write("[Target]\nMGDL_Low=90\nMGDL_High=140\n");
    FaultyProfileStore store(profile.Path(), failingKey);
    ScriptedPrompter prompter;
    SettingsCache cache(store, prompter);
    cache.Load();

    SetBand(cache, unit, 95, 150);
    // The record includes the failed write, and it shows that the cache stops after the first
    // failure without a second try.
    QCOMPARE(store.writes, attempted);
    QCOMPARE(prompter.Texts(), QStringList{warning});
    QCOMPARE(prompter.messages[0].icon, PromptIcon::Warning);
    // The whole band is in effect in the cache, even in the rows where the file has one new bound
    // or none.
    QCOMPARE(Band(cache, unit), (TargetRange{95, 150}));

    const QString prefix = unit == GlucoseUnit::MgdL ? "MGDL_" : "MMOLL_";
    const ProfileStore reopened(profile.Path());
    // The defaults 44 and 66 count only in the mmol/L rows; the mg/dL keys are in the file from
    // the start.
    const QList<int> stored{reopened.ReadInt("Target", prefix + "Low", 44),
                            reopened.ReadInt("Target", prefix + "High", 66)};
    QCOMPARE(stored, inFile);
}

// Runs without a GUI, as the prompter is scripted. The moc file has to be included after it
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestSettingsCache)
#include "test_settings_cache.moc"
