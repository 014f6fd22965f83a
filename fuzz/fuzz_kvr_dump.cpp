// Any bytes opened as a .kvr file and dumped as kvr dump does: the JSON of a
// document that loads must parse and give back every field, its texts
// character for character. Its statistics as kvr stats --json gives them
// must parse too, with the document's serial number and counts.
#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>

#include "DocumentJson.h"
#include "FuzzTarget.h"
#include "document/KvrDoc.h"
#include "document/ShownReadings.h"
#include "document/Statistics.h"
#include "framework/Archive.h"
#include "settings/ProfileStore.h"
#include "settings/SettingsCache.h"
#include "support/ScriptedPrompter.h"

namespace {
// The settings a document is built on. The order of the members matters: settings takes references
// to store and prompter, so both must be declared, and thus constructed, before it.
struct Fixture {
    ProfileStore store{QStringLiteral("/nonexistent/kelvora-fuzz/KVR.INI")};
    ScriptedPrompter prompter;
    SettingsCache settings{store, prompter};
};

// Aborts on a broken expectation, so the fuzzer records the input as a crash. Unlike assert, it
// still checks when NDEBUG is defined.
void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// Reads the bytes into the document and reports whether the archive stayed good. After false the
// document may be partly filled, so the caller must drop it.
bool Load(CKvrDoc& document, QByteArray bytes)
{
    Archive archive(bytes);
    document.Serialize(archive);
    return archive.Ok();
}

// The type is checked as well as the value: a missing key also reads as -1 through toInteger(-1),
// and would pass for a field that really holds -1.
void RequireNumber(const QJsonObject& json, const char* key, qint64 value)
{
    Require(json[QLatin1String(key)].isDouble() && json[QLatin1String(key)].toInteger(-1) == value);
}

// A missing key or a non-string reads as a null QString, which equals an empty one, so only
// isString() tells a lost field from an empty text.
void RequireText(const QJsonObject& json, const char* key, const QString& value)
{
    Require(json[QLatin1String(key)].isString() && json[QLatin1String(key)].toString() == value);
}

// The range is an array of exactly two numbers, low first. A missing key or another type gives an
// empty array and fails on the size, before either element is read.
void RequirePair(const QJsonObject& json, const char* key, const TargetRange& range)
{
    const QJsonArray pair = json[QLatin1String(key)].toArray();
    Require(pair.size() == 2 && pair[0].toInteger(-1) == qint64(range.Low) &&
            pair[1].toInteger(-1) == qint64(range.High));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Built once, on the first input, and shared by all later ones; the document is new for each
    // input, so no readings carry over.
    static Fixture fixture;
    CKvrDoc document(fixture.settings, fixture.prompter);
    // Bytes that are refused are a normal outcome, not a finding.
    if (!Load(document, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))))
        return 0;

    QJsonParseError error{};
    const QJsonDocument parsed = QJsonDocument::fromJson(DocumentToJson(document), &error);
    Require(error.error == QJsonParseError::NoError && parsed.isObject());
    const QJsonObject json = parsed.object();
    RequireText(json, "FirstName", document.GetFirstName());
    RequireText(json, "LastName", document.GetLastName());
    RequireText(json, "Comments", document.GetComments());
    RequireText(json, "SerialNumber", document.GetSerialNumber());
    RequireNumber(json, "DownloadType", document.GetDownloadType());
    RequireNumber(json, "ReadingCount", document.GetReadingCount());
    RequireNumber(json, "MeterDate", document.GetMeterDate());
    RequireNumber(json, "MeterTime", document.GetMeterTime());
    RequireNumber(json, "ComputerDate", document.GetComputerDate());
    RequireNumber(json, "ComputerTime", document.GetComputerTime());
    RequireNumber(json, "ExtendedEvents", document.GetExtendedEvents());
    RequireNumber(json, "MeterLanguage", document.GetMeterLanguage());
    RequireNumber(json, "StorageUnit", document.GetStorageUnit());
    RequireNumber(json, "DateOrder", document.GetDateOrder());
    RequireNumber(json, "ClockFormat", document.GetClockFormat());
    RequireNumber(json, "DisplayUnit", document.GetDisplayUnit());
    RequireNumber(json, "HighCount", document.GetHighCount());
    RequireNumber(json, "SuspectCount", document.GetSuspectCount());
    RequireNumber(json, "CheckStripCount", document.GetCheckStripCount());
    RequireNumber(json, "ControlCount", document.GetControlCount());
    RequirePair(json, "TargetMgdl", document.GetTargetMgdl());
    RequirePair(json, "TargetMmol", document.GetTargetMmol());

    // The count is compared first, so a dropped or an added reading fails here and the loop can
    // pair the entries by index.
    const QJsonArray readings = json[QLatin1String("Readings")].toArray();
    Require(readings.size() == qsizetype(document.GetReadingCount()));
    for (ReadingIndex i = 0; i < document.GetReadingCount(); ++i) {
        const QJsonArray reading = readings[qsizetype(i)].toArray();
        Require(reading.size() == 5);
        // Fields are told apart by position alone: day of week, date, time, value, event.
        Require(reading[0].toInteger(-1) == document.GetDayOfWeek(i) &&
                reading[1].toInteger(-1) == document.GetDate(i) && reading[2].toInteger(-1) == document.GetTime(i) &&
                reading[3].toInteger(-1) == document.GetValue(i) && reading[4].toInteger(-1) == document.GetEvent(i));
    }

    const QByteArray statistics = StatisticsToJson(MakeShownHeader(document),
                                                   ComputeStatistics(document, StatisticsMode::AllReadings));
    // The same error object serves again, since fromJson sets it on each call.
    const QJsonDocument parsedStatistics = QJsonDocument::fromJson(statistics, &error);
    Require(error.error == QJsonParseError::NoError && parsedStatistics.isObject());
    const QJsonObject figures = parsedStatistics.object();
    // These keys begin in lower case, unlike those of the dump, and JSON lookup is case-sensitive.
    RequireText(figures, "serialNumber", document.GetSerialNumber());
    RequireNumber(figures, "readingCount", document.GetReadingCount());
    RequireNumber(figures, "overRangeCount", document.GetHighCount());
    // The mean must be a number exactly when there are readings: with a count of 0, even a mean of
    // 0 would fail.
    Require(figures[QLatin1String("mean")].isDouble() == (document.GetReadingCount() > 0));
    return 0;
}
