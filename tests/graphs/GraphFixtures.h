/*
 * Pairs in-memory graphs with the names of stored files, so the same data can be checked in both
 * directions. FixtureBytes reads a file, LoadGraph turns its bytes into a GraphData, and
 * StoreGraph turns a GraphData back into bytes. Both conversions go through the one
 * SerializeGraph; the way the Archive is built decides whether it reads or writes. The expected
 * values stand apart from the files, so a change to either side needs the matching change in the
 * other.
 */
#pragma once
// The graph documents of the .kvg fixtures in tests/data/graphs, written here
// field by field, and the little helpers that load and store them.
#include <QBuffer>
#include <QFile>

#include "framework/Archive.h"
#include "graphs/GraphFile.h"

// An unopenable file gives an empty array, just as an empty file does. KVR_TEST_DATA_DIR must be a
// string literal, since it is joined to the path at compile time.
inline QByteArray FixtureBytes(const QString& name)
{
    QFile file(QStringLiteral(KVR_TEST_DATA_DIR "/graphs/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

struct GraphLoad {
    Archive::Status Status = Archive::Status::Ok;
    GraphFileOutcome Outcome = GraphFileOutcome::Done;
    GraphData Data;
    qint64 BytesRead = 0;
};

inline GraphLoad LoadGraph(const QByteArray& bytes)
{
    GraphLoad load;
    Archive archive(bytes);
    load.Outcome = SerializeGraph(archive, load.Data);
    load.Status = archive.GetStatus();
    // Taken after the load, so it shows where reading stopped, which may be short of the end of
    // the bytes.
    load.BytesRead = qint64(archive.Position());
    return load;
}

// Takes the data by value because SerializeGraph needs a modifiable object even when storing; the
// caller's graph stays as it was. The outcome is reported even when an archive error makes the
// result empty.
inline QByteArray StoreGraph(GraphData data, GraphFileOutcome* outcome = nullptr)
{
    QByteArray bytes;
    // The buffer writes into bytes by pointer, so bytes must be declared first and outlive it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Archive archive(buffer);
    const GraphFileOutcome result = SerializeGraph(archive, data);
    if (outcome)
        *outcome = result;
    return archive.Ok() ? bytes : QByteArray();
}

inline GraphData FixtureHead(int32_t kind, uint32_t count)
{
    GraphData d;
    d.ChartKind = kind;
    d.ChartedCount = count;
    d.TargetLow = 80;
    d.TargetHigh = 120;
    d.FirstName = QStringLiteral("Ann");
    d.LastName = QStringLiteral("Lee");
    d.SerialNumber = QStringLiteral("123456789");
    d.ShownDateOrder = 1;
    d.ShownClockFormat = 1;
    d.ShownUnit = 1;
    d.MeterDate = 19990413;
    // Only kinds 5 to 10 get a date span; for others, such as 0 or 11, both dates keep their
    // GraphData defaults.
    if (kind >= 5 && kind <= 10) {
        d.FirstDate = 19990401;
        d.LastDate = 19990412;
    }
    return d;
}

inline const std::array<TimeRange, 4> DefaultTimeRanges{{{630, 830}, {1100, 1300}, {1600, 1859}, {1900, 2100}}};
inline const std::array<GlucoseRange, 4> DefaultMgdlBands{{{10, 60}, {61, 110}, {111, 160}, {161, 250}}};

struct GraphFixture {
    QString File;
    GraphData Data;
    // Empty means that saving gives File again. The default lets most entries be written with two
    // values.
    QString SavedFile = {}; // what saving the data gives, where it is not File
};

inline std::vector<GraphFixture> GraphFixtures()
{
    std::vector<GraphFixture> fixtures;

    GraphData main4 = FixtureHead(5, 4);
    // Readings lie around the 80 to 120 target: one below, one exactly on the low limit, and two
    // just above the high one.
    main4.YValues = {75.0f, 80.0f, 120.5f, 121.0f};
    fixtures.push_back({"main-4.kvg", main4});

    GraphData mmol = FixtureHead(5, 2);
    mmol.TargetLow = 44;
    mmol.TargetHigh = 66;
    mmol.FirstName = QString::fromUtf8("Zo\u00eb");
    mmol.LastName = QString::fromUtf8("M\u00fcller");
    mmol.SerialNumber = QStringLiteral("987654321");
    mmol.ShownDateOrder = 0;
    mmol.ShownClockFormat = 0;
    mmol.ShownUnit = 0;
    mmol.MeterDate = 20010203;
    mmol.FirstDate = 20010101;
    mmol.LastDate = 20010131;
    mmol.YValues = {5.5f, 6.6f};
    fixtures.push_back({"main-mmol.kvg", mmol});

    GraphData undatedMain = FixtureHead(0, 3);
    undatedMain.YValues = {90.0f, 100.0f, 110.0f};
    fixtures.push_back({"undated-main.kvg", undatedMain});

    GraphData target = FixtureHead(6, 5);
    target.TargetCounts = {1.0f, 3.0f, 1.0f};
    fixtures.push_back({"target.kvg", target});

    GraphData undatedTarget;
    undatedTarget.ChartKind = 1;
    undatedTarget.ChartedCount = 4;
    undatedTarget.TargetLow = 44;
    undatedTarget.TargetHigh = 66;
    undatedTarget.TargetCounts = {1.0f, 2.0f, 1.0f};
    fixtures.push_back({"undated-target.kvg", undatedTarget});

    GraphData dow = FixtureHead(7, 12);
    dow.MeterLanguage = 4;
    dow.YValues = {0.0f, 100.0f, 6.05f, 0.0f, 150.5f, 99.0f, 200.0f};
    // The counts add up to ChartedCount, 12, and a day with no readings has the value 0.
    dow.DayCounts = {0, 2, 2, 0, 4, 1, 3};
    fixtures.push_back({"day-of-week.kvg", dow});

    GraphData timeRange = FixtureHead(8, 8);
    timeRange.ShownDateOrder = 0;
    timeRange.ShownClockFormat = 0;
    timeRange.YValues = {110.0f, 0.0f, 140.0f, 95.5f, 180.0f};
    timeRange.RangeCounts = {2, 0, 1, 2, 3};
    timeRange.TimeRanges = DefaultTimeRanges;
    fixtures.push_back({"time-range.kvg", timeRange});

    // Copied from the dated graph, so later edits to timeRange carry over; only the kind and dates
    // differ.
    GraphData undatedTimeRange = timeRange;
    undatedTimeRange.ChartKind = 3;
    undatedTimeRange.FirstDate = GraphData::NoFirstDate;
    undatedTimeRange.LastDate = 0;
    fixtures.push_back({"undated-time-range.kvg", undatedTimeRange});

    GraphData xy = FixtureHead(9, 3);
    // X is in decimal hours: 59 minutes past 23 is about 23.983. The 60.0 matters, as 59 / 60 in
    // integers would be 0.
    xy.XValues = {13.75f, 0.0f, float(23 + 59 / 60.0)};
    xy.YValues = {100.0f, 55.0f, 250.0f};
    fixtures.push_back({"xy-3.kvg", xy});

    GraphData undatedXy;
    undatedXy.ChartKind = 4;
    undatedXy.ChartedCount = 1;
    undatedXy.TargetLow = 44;
    undatedXy.TargetHigh = 66;
    undatedXy.FirstName = QStringLiteral("A");
    undatedXy.LastName = QStringLiteral("B");
    undatedXy.SerialNumber = QStringLiteral("1");
    undatedXy.MeterDate = 19990413;
    undatedXy.XValues = {6.5f};
    undatedXy.YValues = {4.4f};
    fixtures.push_back({"undated-xy-1.kvg", undatedXy});

    GraphData events = FixtureHead(10, 90);
    events.ByEvents = 1;
    events.GroupCount = 16;
    events.GlucoseRanges = DefaultMgdlBands;
    // Values run group by group within each b, 5 * 16 = 80 in all. With b = 1 and g = 0 the index
    // is 16, giving 16 % 7 = 2.
    for (int b = 0; b < 5; ++b)
        for (int g = 0; g < 16; ++g)
            events.YValues.push_back(float((b * 16 + g) % 7));
    fixtures.push_back({"stacked-events-16.kvg", events});

    GraphData ranges = FixtureHead(10, 50);
    ranges.ByEvents = 0;
    ranges.GroupCount = 5;
    ranges.TimeRanges = DefaultTimeRanges;
    ranges.GlucoseRanges = DefaultMgdlBands;
    for (int b = 0; b < 5; ++b)
        for (int g = 0; g < 5; ++g)
            ranges.YValues.push_back(float(b + g));
    fixtures.push_back({"stacked-ranges-5.kvg", ranges});

    GraphData unknown = FixtureHead(11, 0);
    unknown.UnknownKindWord = 12345;
    fixtures.push_back({"unknown-kind-11.kvg", unknown, "unknown-kind-11-saved.kvg"});
    return fixtures;
}
