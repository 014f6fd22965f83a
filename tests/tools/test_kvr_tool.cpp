/*
 * Runs the kvr program as a child process and checks its exit code, its output streams and the
 * files it leaves. Each test makes its own KvrBench, with a profile, a working folder and
 * temporary paths; settings go into that profile before kvr starts, which is how they reach the
 * other process. Expected results come from the program's own export functions called in this
 * process, or from figures worked out by hand. Download tests that need an answer start a
 * MeterProcess first and hand the device path it returns to kvr. Slots with a _data partner run
 * once per row.
 */
#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <numeric>
#include <sys/stat.h>

#include "document/CommaDelimitedExport.h"
#include "document/PlainCsvExport.h"
#include "document/Statistics.h"
#include "document/TextExport.h"
#include "meter/link/DocumentSink.h"
#include "meter/link/TraceReplay.h"
#include "meter/protocol/DatalogExchange.h"
#include "meter/protocol/ReplaySource.h"
#include "meter/transport/LinkTrace.h"
#include "model/MeterResult.h"
#include "settings/ProfileKeys.h"
#include "tools/KvrRun.h"

namespace {

// KVR_TOOL_TEST_DIR has to be a string literal set by the build, because the compiler joins it to
// the rest of the path.
QString DownloadDatalog()
{
    return QStringLiteral(KVR_TOOL_TEST_DIR "/data/download.datalog");
}

// The meter of the download runs: serial KV0000042, English, month first,
// 12-hour clock, mg/dL, its clock at 15 March 2000 11:35.
QStringList MeterArguments(const QStringList& more = {})
{
    // The extra arguments come last. Tests use them to ask for a fault, or for --keep-serving when
    // kvr is run more than once against the same meter.
    return QStringList{"--datalog", DownloadDatalog(), "--serial", "KV0000042", "--clock", "2000-03-15 11:35:00",
                       "--prompt-interval", "100"} +
           more;
}

// The name kvr gives a download by default, built from the serial number and the meter's clock in
// MeterArguments: 2000-03-15 11:35 becomes [03-15-2000][AM_11+35]. The two have to be changed
// together.
const QString DownloadTitle = QStringLiteral("(KV0000042)[03-15-2000][AM_11+35]");

// Flattens the readings into rows of day of week, date, time, value and event, the order of the
// rows in the dump's JSON, so that a document and a dump can be compared with one QCOMPARE.
QList<QList<qint64>> ReadingsOf(const CKvrDoc& document)
{
    QList<QList<qint64>> readings;
    for (ReadingIndex i = 0; i < document.GetReadingCount(); ++i)
        readings.append({document.GetDayOfWeek(i), document.GetDate(i), document.GetTime(i), document.GetValue(i),
                         document.GetEvent(i)});
    return readings;
}

// Takes the rows as long as they come: a field too many or too few in the dump makes the
// comparison with the document's rows fail. A field that is not a number is read as 0.
QList<QList<qint64>> ReadingsOf(const QJsonArray& array)
{
    QList<QList<qint64>> readings;
    for (const QJsonValue& row : array) {
        QList<qint64> reading;
        for (const QJsonValue& field : row.toArray())
            reading.append(field.toInteger());
        readings.append(reading);
    }
    return readings;
}

// Reads the keys from the raw text because QJsonObject sorts its keys and loses the order they
// were written in. The pattern asks for exactly two blanks between the start of the line and the
// quote, so keys nested deeper are passed over.
QStringList KeysInOrder(const QByteArray& json)
{
    QStringList keys;
    static const QRegularExpression key(QStringLiteral("^  \"(\\w+)\":"), QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& m : key.globalMatch(QString::fromUtf8(json)))
        keys.append(m.captured(1));
    return keys;
}

// A readings document saved at `path` as the program saves it: mg/dL
// readings of `values` (0 over range) a day apart, shown in the unit of the
// profile's unit setting.
bool SaveReadings(KvrBench& bench, const QString& path, const QList<uint32_t>& values)
{
    // The settings are loaded again before the document is built on them, since a test may have
    // written to the store after making its bench.
    bench.settings->Load();
    CKvrDoc document(*bench.settings, bench.prompter);
    document.AllocateRecords(uint32_t(values.size()));
    int32_t day = 0;
    for (const uint32_t value : values) {
        // The first value gets the date 20000301, the second 20000302, both at 08:00. The sum
        // stays a date in March for up to 31 values. The day of week is merely kept between 0 and
        // 6, not worked out from the date.
        ++day;
        document.AddReading(uint8_t(day % 7), 20000300 + day, 800, value, 1);
    }
    document.SetStorageUnit(1);
    document.SetDisplayUnit(1);
    document.SetSerialNumber(QStringLiteral("KV0000042"));
    // No meter date is set, which is why the JSON test expects null for the meter's clock. The
    // time is hours times 100 plus minutes, so 5 stands for 00:05.
    document.SetComputerDate(20000316);
    document.SetComputerTime(5);
    // Four different counts, so that two fields mixed up in the output show at once. They are set
    // without regard to the values: the high count is 1 even where no value is over range.
    document.SetHighCount(1);
    document.SetSuspectCount(2);
    document.SetCheckStripCount(3);
    document.SetControlCount(4);
    return SaveDocumentFile(document, path).Ok();
}

// Whether the process has put its own handler on SIGINT (SigCgt in
// /proc/PID/status): from then on Ctrl+C is the link's Cancel.
bool CatchesInterrupt(qint64 pid)
{
    // SigCgt is a hexadecimal mask with bit n - 1 set when signal n has a handler. SIGINT is 2, so
    // its mask is 1 << 1 = 2: a SigCgt ending in 4002 gives true, one ending in 4000 false.
    // Without such a line the answer is false, and the caller polls again.
    const QByteArray status = ReadAll(QStringLiteral("/proc/%1/status").arg(pid));
    static const QRegularExpression caught(QStringLiteral("^SigCgt:\\s*([0-9a-f]+)"),
                                           QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = caught.match(QString::fromLatin1(status));
    return m.hasMatch() && (m.captured(1).toULongLong(nullptr, 16) & (1ull << (SIGINT - 1))) != 0;
}

// The system's reason for `error` as it reaches the user: the C library's
// text, in the language of the locale the tests run in, or Qt's own.
bool ShowsReason(const QByteArray& err, int error, const char* qtText)
{
    // strerror gives its text in the locale's encoding, while kvr's message is searched as UTF-8,
    // hence the conversion. Either wording is enough.
    return err.contains(QString::fromLocal8Bit(std::strerror(error)).toUtf8()) || err.contains(qtText);
}

} // namespace

// End-to-end runs of the kvr executable: the file commands against the
// program's own writers, the download from the virtual meter on a
// pseudo-terminal, its failures and cancellation, and the command line.
class TestKvrTool : public QObject
{
    Q_OBJECT

private slots:
    void fileCommandsWriteWhatTheProgramWrites_data()
    {
        // Makes ten rows, five commands under two profiles. The first word of a list is the
        // command and the rest are its options; a setting of 0 leaves unit and clock to the
        // document.
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<int>("unitSetting");
        QTest::addColumn<int>("clockSetting");

        for (const auto& [name, command] : {std::pair{"stats", QStringList{"stats"}},
                                            std::pair{"export-csv", QStringList{"export-csv"}},
                                            std::pair{"export-csv oldest first", QStringList{"export-csv", "--oldest-first"}},
                                            std::pair{"export-csv plain", QStringList{"export-csv", "--plain"}},
                                            std::pair{"export-text", QStringList{"export-text"}}}) {
            QTest::addRow("%s, document settings", name) << command << 0 << 0;
            // The profile's display settings reach the tool: mmol/L, 24-hour clock.
            QTest::addRow("%s, profile forces mmol/L and 24 h", name) << command << 2 << 2;
        }
    }

    void fileCommandsWriteWhatTheProgramWrites()
    {
        QFETCH(QStringList, command);
        QFETCH(int, unitSetting);
        QFETCH(int, clockSetting);
        KvrBench bench;
        // Both settings are stored before the document is loaded and before kvr runs, so that the
        // text built here and the one kvr writes follow the same profile.
        QVERIFY(WriteSetting(*bench.store, ProfileKey::UnitSetting, unitSetting));
        QVERIFY(WriteSetting(*bench.store, ProfileKey::ClockFormatSetting, clockSetting));
        const std::unique_ptr<CKvrDoc> document = bench.Load(Fixture());
        QVERIFY(document);

        const StatisticsResult statistics = ComputeStatistics(*document, StatisticsMode::AllReadings).Result;
        QByteArray expected;
        // Builds the expected bytes with the writer the command stands for. --plain has to be
        // asked before export-csv, because both share the first word and the plain rows would
        // otherwise be compared with the comma-delimited text.
        if (command.first() == "stats") {
            QString report;
            for (int n = 0; n < StatisticsLineCount; ++n)
                report += FormatStatisticsLine(*document, n, statistics) + '\n';
            expected = report.toUtf8();
        } else if (command.contains("--plain")) {
            expected = BuildPlainCsvExport(*document);
        } else if (command.first() == "export-csv") {
            expected = BuildCommaDelimitedExport(*document, command.contains("--oldest-first")
                                                                ? CommaExportOrder::OldestFirst
                                                                : CommaExportOrder::NewestFirst);
        } else {
            // The text export is told which rows to write; the numbers from 0 up to the count less
            // one take in the whole document in its own order.
            std::vector<ReadingIndex> rows(document->GetReadingCount());
            std::iota(rows.begin(), rows.end(), ReadingIndex(0));
            expected = BuildTextExport(*document, rows, statistics);
        }

        // The file goes straight after the command and the options behind it, as in export-csv
        // FILE --oldest-first.
        const KvrResult run = bench.Run(QStringList{command.first(), Fixture()} + command.mid(1));
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.out, expected);

        // The rest is about -o, which is tried with the export commands alone.
        if (command.first() == "stats")
            return;
        // The same bytes through each spelling of -o, and nothing on standard output.
        const QString out = bench.dir.filePath("export.txt");
        for (const QStringList& output : {QStringList{"-o", out}, QStringList{"-o" + out}, QStringList{"--output", out},
                                          QStringList{"--output=" + out}}) {
            // Removed before each run, or a run that wrote nothing would pass on the file left by
            // the one before.
            QFile::remove(out);
            const KvrResult toFile = bench.Run(QStringList{command.first(), Fixture()} + output + command.mid(1));
            QCOMPARE(toFile.exitCode, 0);
            QCOMPARE(toFile.out, QByteArray());
            QCOMPARE(ReadAll(out), expected);
        }
    }

    // The report of the fixture worked out by hand (145 and 600 mg/dL): the
    // figures keep the point under any locale.
    void statsReportOfTheFixture()
    {
        // The 7 downloaded readings are 2 used, 2 checkstrip and 3 control solution readings. The
        // mean of 145 and 600 is 372.5; both lie 227.5 from it, so the standard deviation is
        // sqrt(2 * 227.5 * 227.5 / (2 - 1)) = 321.73, and 321.73 / 372.5 gives 86.37 %.
        KvrBench bench;
        const KvrResult run = bench.Run({"stats", Fixture()});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.out, QByteArray("Meter serial number:  S12345678\n"
                                     "\n"
                                     "Computer's clock at time of download:  Thursday, March 16, 2000, 09:05 AM\n"
                                     "Meter's clock at time of download:  Wednesday, March 15, 2000, 11:35 AM\n"
                                     "\n"
                                     "Readings downloaded:  7\n"
                                     "Checkstrip readings omitted:  2\n"
                                     "Control solution readings omitted:  3\n"
                                     "\n"
                                     "Readings used:  2\n"
                                     "Readings greater than 600.0 mg/dL:  1\n"
                                     "Suspect readings:  0\n"
                                     "\n"
                                     "Range (Min. - Max.):  145.0 - 600.0\n"
                                     "Mean [Average]:  372.50\n"
                                     "Median:  372.5\n"
                                     "Standard deviation:  321.73\n"
                                     "Coefficient of variation:  86.37%\n"
                                     "\n"));
    }

    void exportToUnwritablePlaceFails()
    {
        KvrBench bench;
        // The parent folder is missing, so the file cannot be opened. The error must name the path
        // given, and nothing may be left there.
        const QString out = bench.dir.filePath("no-such-folder/export.txt");
        const KvrResult run = bench.Run({"export-text", Fixture(), "-o", out});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains("Could not write/export to file."), run.err);
        QVERIFY2(run.err.contains(out.toLocal8Bit()), run.err);
        QVERIFY(!QFile::exists(out));
    }

    // Saves a changed copy of the fixture, loads it back and takes that document as the measure
    // for the dump. Comparing with the reloaded copy shows what the file holds, not what was set
    // in memory.
    void dumpShowsEveryFieldInOrder()
    {
        KvrBench bench;
        // Texts that JSON must escape, and one beyond ASCII.
        const std::unique_ptr<CKvrDoc> source = bench.Load(Fixture());
        QVERIFY(source);
        // Holds quotes, a backslash, a carriage return, a line feed, a tab and the control
        // character 1. The blank after \x01 has to stay: without it the e of "end" would be read
        // as a further hexadecimal digit.
        const QString comments = QStringLiteral("He said \"5.5\" \\ then\r\n\ttab \x01 end, caf\u00e9");
        source->SetComments(comments);
        const QString path = bench.dir.filePath("escapes.kvr");
        QVERIFY(SaveDocumentFile(*source, path).Ok());
        const std::unique_ptr<CKvrDoc> document = bench.Load(path);
        QVERIFY(document);

        const KvrResult run = bench.Run({"dump", path});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray());
        // The order is part of what is tested, so a field added to the dump has to be added here
        // at its place.
        QCOMPARE(KeysInOrder(run.out),
                 QStringList({"DocFormatNumber", "DownloadType", "ReadingCount", "MeterDate", "MeterTime",
                              "ComputerDate", "ComputerTime", "ExtendedEvents", "FirstName", "LastName", "Comments",
                              "SerialNumber", "TargetMgdl", "TargetMmol", "MeterLanguage", "StorageUnit",
                              "DateOrder", "ClockFormat", "DisplayUnit", "HighCount", "SuspectCount",
                              "CheckStripCount", "ControlCount", "Readings"}));

        QJsonParseError error;
        // If the text does not parse, object() is empty and error says why; the check on the next
        // line then stops the test before the fields are compared with an empty object.
        const QJsonObject json = QJsonDocument::fromJson(run.out, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        // Compared with a plain 30 and not with the document, so a change of the number the
        // program writes fails here.
        QCOMPARE(json["DocFormatNumber"].toInteger(), 30);
        QCOMPARE(json["DownloadType"].toInteger(), document->GetDownloadType());
        QCOMPARE(json["ReadingCount"].toInteger(), document->GetReadingCount());
        QCOMPARE(json["MeterDate"].toInteger(), document->GetMeterDate());
        QCOMPARE(json["MeterTime"].toInteger(), document->GetMeterTime());
        QCOMPARE(json["ComputerDate"].toInteger(), document->GetComputerDate());
        QCOMPARE(json["ComputerTime"].toInteger(), document->GetComputerTime());
        QCOMPARE(json["ExtendedEvents"].toInteger(), document->GetExtendedEvents());
        QCOMPARE(json["FirstName"].toString(), document->GetFirstName());
        QCOMPARE(json["LastName"].toString(), document->GetLastName());
        QCOMPARE(json["Comments"].toString(), comments);
        QCOMPARE(json["SerialNumber"].toString(), document->GetSerialNumber());
        // The target ranges are arrays of two numbers, low before high.
        QCOMPARE(json["TargetMgdl"].toArray(),
                 QJsonArray({qint64(document->GetTargetMgdl().Low), qint64(document->GetTargetMgdl().High)}));
        QCOMPARE(json["TargetMmol"].toArray(),
                 QJsonArray({qint64(document->GetTargetMmol().Low), qint64(document->GetTargetMmol().High)}));
        QCOMPARE(json["MeterLanguage"].toInteger(), document->GetMeterLanguage());
        QCOMPARE(json["StorageUnit"].toInteger(), document->GetStorageUnit());
        QCOMPARE(json["DateOrder"].toInteger(), document->GetDateOrder());
        QCOMPARE(json["ClockFormat"].toInteger(), document->GetClockFormat());
        QCOMPARE(json["DisplayUnit"].toInteger(), document->GetDisplayUnit());
        QCOMPARE(json["HighCount"].toInteger(), document->GetHighCount());
        QCOMPARE(json["SuspectCount"].toInteger(), document->GetSuspectCount());
        QCOMPARE(json["CheckStripCount"].toInteger(), document->GetCheckStripCount());
        QCOMPARE(json["ControlCount"].toInteger(), document->GetControlCount());
        QCOMPARE(ReadingsOf(json["Readings"].toArray()), ReadingsOf(*document));
    }

    // The figures worked out by hand; the facts of the document beside them.
    void statsAsJson_data()
    {
        // values are in mg/dL as stored, with 0 for over range, while figures are in the displayed
        // unit. A unit setting of 2 forces mmol/L; 0 leaves the mg/dL that SaveReadings puts into
        // the document.
        QTest::addColumn<QList<uint32_t>>("values");
        QTest::addColumn<int>("unitSetting");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QList<double>>("figures"); // min, max, mean, median, SD, CV; none: all null
        QTest::addColumn<QList<bool>>("overRange"); // of min, max, median

        // Mean 110, SD sqrt(200) = 14.1421, CV 14.1421 / 110 = 12.8565 %.
        QTest::newRow("two readings") << QList<uint32_t>{100, 120} << 0 << "mg/dL"
                                      << QList<double>{100, 120, 110, 110, 14.1421, 12.8565}
                                      << QList<bool>{false, false, false};
        // 99 mg/dL is 5.5 mmol/L, over range counts as 33.3: mean and median
        // 19.4, SD 27.8 / sqrt(2) = 19.6576, CV 101.3277 %; the maximum is HIGH.
        QTest::newRow("over range, shown in mmol/L") << QList<uint32_t>{99, 0} << 2 << "mmol/L"
                                                     << QList<double>{5.5, 33.3, 19.4, 19.4, 19.6576, 101.3277}
                                                     << QList<bool>{false, true, false};
        // The stored 0 counts as the meter's limit of 600. With one reading there is no spread, so
        // the standard deviation and the coefficient are 0, not null.
        QTest::newRow("only over range") << QList<uint32_t>{0} << 0 << "mg/dL"
                                         << QList<double>{600, 600, 600, 600, 0, 0} << QList<bool>{true, true, true};
        // A document without readings still has a unit; the figures and marks are null because
        // there is nothing to work them out from.
        QTest::newRow("no readings") << QList<uint32_t>{} << 0 << "mg/dL" << QList<double>{} << QList<bool>{};
    }

    void statsAsJson()
    {
        QFETCH(QList<uint32_t>, values);
        QFETCH(int, unitSetting);
        QFETCH(QString, unit);
        QFETCH(QList<double>, figures);
        QFETCH(QList<bool>, overRange);
        KvrBench bench;
        QVERIFY(WriteSetting(*bench.store, ProfileKey::UnitSetting, unitSetting));
        const QString path = bench.dir.filePath("readings.kvr");
        QVERIFY(SaveReadings(bench, path, values));

        const KvrResult run = bench.Run({"stats", path, "--json"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(KeysInOrder(run.out),
                 QStringList({"serialNumber", "computerClock", "meterClock", "readingsDownloaded", "checkStripCount",
                              "controlSolutionCount", "readingCount", "overRangeCount", "suspectCount", "unit",
                              "meterLimit", "minimum", "maximum", "mean", "median", "standardDeviation",
                              "coefficientOfVariation", "minimumIsOverRange", "maximumIsOverRange",
                              "medianIsOverRange"}));
        QJsonParseError error;
        const QJsonObject json = QJsonDocument::fromJson(run.out, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);

        QCOMPARE(json["serialNumber"].toString(), "KV0000042");
        QCOMPARE(json["computerClock"].toString(), "2000-03-16T00:05");
        QVERIFY(json["meterClock"].isNull()); // the document has no meter date
        // The downloaded count is the sum of the stored readings, 3 checkstrip and 4 control
        // readings: 9 for two values and 7 for none. Suspect readings are not added on top.
        QCOMPARE(json["readingsDownloaded"].toInteger(), values.size() + 3 + 4);
        QCOMPARE(json["checkStripCount"].toInteger(), 3);
        QCOMPARE(json["controlSolutionCount"].toInteger(), 4);
        QCOMPARE(json["readingCount"].toInteger(), values.size());
        QCOMPARE(json["overRangeCount"].toInteger(), 1);
        QCOMPARE(json["suspectCount"].toInteger(), 2);
        QCOMPARE(json["unit"].toString(), unit);
        // The limit follows the displayed unit, like the figures after it.
        QCOMPARE(json["meterLimit"].toDouble(), unit == "mg/dL" ? 600.0 : 33.3);

        const QStringList figureKeys{"minimum", "maximum", "mean", "median", "standardDeviation",
                                     "coefficientOfVariation"};
        const QStringList markKeys{"minimumIsOverRange", "maximumIsOverRange", "medianIsOverRange"};
        for (qsizetype i = 0; i < figureKeys.size(); ++i) {
            const QJsonValue figure = json[figureKeys[i]];
            if (figures.isEmpty()) {
                QVERIFY2(figure.isNull(), qPrintable(figureKeys[i]));
                continue;
            }
            QVERIFY2(figure.isDouble(), qPrintable(figureKeys[i]));
            // The expected figures have at most four decimals, so a small tolerance is needed:
            // sqrt(200) is 14.14214 against 14.1421 in the table. A figure off by 0.001 still
            // fails.
            QVERIFY2(qAbs(figure.toDouble() - figures[i]) < 0.0005,
                     qPrintable(QStringLiteral("%1: %2").arg(figureKeys[i]).arg(figure.toDouble())));
        }
        for (qsizetype i = 0; i < markKeys.size(); ++i) {
            const QJsonValue mark = json[markKeys[i]];
            if (overRange.isEmpty())
                QVERIFY2(mark.isNull(), qPrintable(markKeys[i]));
            else
                QVERIFY2(mark.isBool() && mark.toBool() == overRange[i], qPrintable(markKeys[i]));
        }
        // Single-precision figures in their shortest form: 5.5 and 33.3, not 33.2999992.
        if (unit == "mmol/L")
            QVERIFY2(run.out.contains("\"minimum\": 5.5,") && run.out.contains("\"maximum\": 33.3,"), run.out);
    }

    void unreadableFileIsAFileError_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QByteArray>("message");

        const QByteArray fixture = ReadAll(Fixture());
        QByteArray otherFormat = fixture;
        // The file starts with its format number, 30 in the fixture; 31 makes it a file of another
        // format with the rest unchanged.
        otherFormat[0] = 31;
        // Empty contents mean that the file is not made at all.
        QTest::newRow("missing") << "missing.kvr" << QByteArray() << QByteArray("Unable to open");
        QTest::newRow("cut short") << "short.kvr" << fixture.left(40) << QByteArray("Unable to read");
        QTest::newRow("another format number") << "other.kvr" << otherFormat << QByteArray("cannot read");
    }

    void unreadableFileIsAFileError()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, contents);
        QFETCH(QByteArray, message);
        KvrBench bench;
        const QString path = bench.dir.filePath(name);
        // The file object goes out of scope at the end of this block, which writes out and closes
        // the file before kvr reads it.
        if (!contents.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
        // The four commands must fail alike: code 2, nothing on standard output, and a message
        // that holds the path.
        for (const char* command : {"dump", "stats", "export-csv", "export-text"}) {
            const KvrResult run = bench.Run({command, path});
            QCOMPARE(run.exitCode, 2);
            QCOMPARE(run.out, QByteArray());
            QVERIFY2(run.err.contains(message) && run.err.contains(path.toLocal8Bit()), run.err);
        }
    }

    // Follows one download through its results: the saved file read back with dump, the log in the
    // profile, and the capture and the trace, which are run through the exchange again and must
    // give the same readings.
    void downloadThenDump()
    {
        KvrBench bench;
        // Sets the low target alone, so the 120 expected beside the 90 further down is what the
        // profile gives for a high target that was not written.
        QVERIFY(WriteSetting(*bench.store, ProfileKey::MgdlTargetLow, 90));
        MeterProcess meter;
        const QString device = meter.Start(MeterArguments());
        QVERIFY(device.startsWith("/dev/"));
        const QString capture = bench.dir.filePath("download.cap");
        const QString trace = bench.dir.filePath("download.trace");

        const KvrResult run = bench.Run({"download", "--device", device, "--capture", capture, "--trace", trace});
        QVERIFY2(run.exitCode == 0, run.err);
        QCOMPARE(run.exitStatus, QProcess::NormalExit);
        // Without -o the file lands in the working folder under the download's title. Standard
        // output holds its path and a line feed and nothing else, so a script can take it as it
        // is.
        const QString saved = QDir(bench.workDir).filePath(DownloadTitle + ".kvr");
        QCOMPARE(QString::fromLocal8Bit(run.out), saved + '\n');

        const KvrResult dump = bench.Run({"dump", saved});
        QCOMPARE(dump.exitCode, 0);
        const QJsonObject json = QJsonDocument::fromJson(dump.out).object();
        QCOMPARE(json["DownloadType"].toInteger(), 0);
        QCOMPARE(json["SerialNumber"].toString(), "KV0000042");
        QCOMPARE(json["MeterDate"].toInteger(), 20000315);
        QCOMPARE(json["MeterTime"].toInteger(), 1135);
        QCOMPARE(json["StorageUnit"].toInteger(), 1);
        QCOMPARE(json["DateOrder"].toInteger(), 1);
        QCOMPARE(json["ClockFormat"].toInteger(), 1);
        QCOMPARE(json["HighCount"].toInteger(), 1);
        QCOMPARE(json["SuspectCount"].toInteger(), 1);
        QCOMPARE(json["CheckStripCount"].toInteger(), 1);
        QCOMPARE(json["ControlCount"].toInteger(), 1);
        // The profile's targets were copied in, and the meter's date logged.
        QCOMPARE(json["TargetMgdl"].toArray(), QJsonArray({90, 120}));
        // kvr wrote the log from another process, so a new ProfileStore is opened on the same file
        // to read it.
        QCOMPARE(ReadDownloadLog(ProfileStore(bench.store->FilePath()))[0], "20000315");
        const QList<QList<qint64>> readings = ReadingsOf(json["Readings"].toArray());
        // Newest first. The row with value 0 is the over-range reading that HighCount stands for.
        // The first numbers, 3 and 1, are Wednesday and Monday, counted from Sunday as 0.
        QCOMPARE(readings, QList<QList<qint64>>({{3, 20000315, 1130, 85, 1},
                                                 {3, 20000315, 800, 0, 2},
                                                 {1, 20000313, 2210, 123, 9}}));

        // The capture replays into the same readings.
        const std::unique_ptr<CKvrDoc> replayed = std::make_unique<CKvrDoc>(*bench.settings, bench.prompter);
        // Feeds the captured bytes to the exchange without a port and lets the sink fill an empty
        // document from them.
        ReplaySource replay(ReadAll(capture));
        DocumentSink sink(*replayed);
        QCOMPARE(RunDatalogExchange(replay, sink), MeterResult::Success);
        QCOMPARE(ReadingsOf(*replayed), readings);
        QCOMPARE(replayed->GetSerialNumber(), "KV0000042");

        // So does the trace, the link following it to its end.
        const std::optional<QList<TraceEvent>> events = ParseTrace(ReadAll(trace));
        QVERIFY(events);
        // Equal readings are not enough for the trace: the exchange must also not have strayed
        // from the recorded events, which can be asked only after it has run.
        TraceReplay traced(*events);
        CKvrDoc fromTrace(*bench.settings, bench.prompter);
        DocumentSink traceSink(fromTrace);
        QCOMPARE(RunDatalogExchange(traced.Link(), traceSink), MeterResult::Success);
        QCOMPARE(traced.Divergence(), QString());
        QCOMPARE(ReadingsOf(fromTrace), readings);
    }

    // Two runs meet one occupied name: kvr must refuse it when it made the name up itself, and
    // accept it when the user gives it with -o.
    void downloadNeverReplacesAFileUnlessNamed()
    {
        KvrBench bench;
        const QString taken = QDir(bench.workDir).filePath(DownloadTitle + ".kvr");
        const QByteArray earlier = "an earlier download";
        {
            // The inner block closes the file, so its bytes are on the disk before kvr looks at
            // the name.
            QFile file(taken);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(earlier);
        }
        MeterProcess meter;
        const QString device = meter.Start(MeterArguments({"--keep-serving"}));
        QVERIFY(device.startsWith("/dev/"));

        const KvrResult refused = bench.Run({"download", "--device", device});
        QCOMPARE(refused.exitCode, 2);
        QCOMPARE(refused.out, QByteArray());
        QVERIFY2(refused.err.contains("exists already"), refused.err);
        // The earlier bytes must be untouched; that some file is still there would not be enough.
        QCOMPARE(ReadAll(taken), earlier);

        const KvrResult named = bench.Run({"download", "--device", device, "-o", taken});
        QVERIFY2(named.exitCode == 0, named.err);
        QCOMPARE(QString::fromLocal8Bit(named.out), taken + '\n');
        // Loading the file and finding 3 readings shows that the earlier text gave way to a whole
        // document.
        const std::unique_ptr<CKvrDoc> document = bench.Load(taken);
        QVERIFY(document);
        QCOMPARE(document->GetReadingCount(), 3u);
    }

    void failedDownloadExitsWithItsCode_data()
    {
        // The faults go to the virtual meter, not to kvr. The messages are compared line by line
        // and in order, so the row without real readings expects both of its lines.
        QTest::addColumn<QStringList>("faults");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("messages");

        // Labelled as errors, because the download failed, whatever icon the
        // program shows them with.
        QTest::newRow("no entries") << QStringList{"--fault", "count-zero"} << 60
                                    << QStringList{"kvr: error: No usable readings in meter."};
        QTest::newRow("no real readings") << QStringList{"--fault", "only-check-control"} << 90
                                          << QStringList{"kvr: error: Meter does not contain any 'real' readings.",
                                                         "kvr: error: No usable readings in meter."};
        QTest::newRow("wrong marker") << QStringList{"--fault", "bad-marker=2"} << 80
                                      << QStringList{"kvr: error: Line test failed."};
        QTest::newRow("no unit") << QStringList{"--fault", "no-unit"} << 50
                                 << QStringList{"kvr: error: Bad parsing of units."};
        QTest::newRow("clock reply after two strays") << QStringList{"--fault", "stray-2"} << 20
                                                      << QStringList{"kvr: error: Bad parse from initial link."};
    }

    void failedDownloadExitsWithItsCode()
    {
        QFETCH(QStringList, faults);
        QFETCH(int, exitCode);
        QFETCH(QStringList, messages);
        KvrBench bench;
        MeterProcess meter;
        const QString device = meter.Start(MeterArguments(faults));
        QVERIFY(device.startsWith("/dev/"));

        const KvrResult run = bench.Run({"download", "--device", device});
        QCOMPARE(run.exitStatus, QProcess::NormalExit);
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.out, QByteArray());
        // Empty pieces are dropped, so the line feed at the end does not count as a message of its
        // own.
        QCOMPARE(QString::fromLocal8Bit(run.err).split('\n', Qt::SkipEmptyParts), messages);
        // A failed download must leave nothing behind: no file in the working folder, and no date
        // in the profile's log, where a successful one is entered.
        QCOMPARE(QDir(bench.workDir).entryList(QDir::Files), QStringList());
        QCOMPARE(ReadDownloadLog(ProfileStore(bench.store->FilePath()))[0], QString());
    }

    void portThatDoesNotOpen()
    {
        KvrBench bench;
        const QString missing = bench.dir.filePath("no-such-device");
        // Port 3 of the profile is given the same missing path, so --port 3 and --device must end
        // in the same message.
        QVERIFY(bench.store->WriteText(ProfileKey::Ports, ProfileKey::PortDeviceKey(3), missing));

        for (const QStringList& choice : {QStringList{"--device", missing}, QStringList{"--port", "3"},
                                          QStringList{"--device=" + missing}, QStringList{"--port=3"}}) {
            const KvrResult run = bench.Run(QStringList{"download"} + choice);
            QCOMPARE(run.exitCode, 5);
            const QString err = QString::fromLocal8Bit(run.err);
            QVERIFY2(err.startsWith("kvr: error: WARNING!  Unable to open the Com-Port."), run.err);
            QVERIFY2(err.contains(missing), run.err);
            // The way out is on the command line, not in the program's options.
            QVERIFY2(err.contains("--device PATH") && !err.contains("options"), run.err);
            QVERIFY2(err.endsWith("kvr: error: Failed to create dialog.\n"), run.err);
        }
    }

    void interruptCancelsTheDownload()
    {
        KvrBench bench;
        MeterProcess meter;
        // A silent meter keeps kvr waiting, which leaves time to send the signal while the link is
        // at work.
        const QString device = meter.Start(MeterArguments({"--fault", "silent"}));
        QVERIFY(device.startsWith("/dev/"));
        const QString capture = bench.dir.filePath("cancelled.cap");

        QProcess process;
        bench.Start(process, {"download", "--device", device, "--capture", capture});
        QVERIFY(process.waitForStarted());
        // Waits up to 10 seconds for kvr's own handler. A SIGINT sent earlier would meet the
        // default action and end the process by the signal, and the check for a normal exit would
        // fail.
        QVERIFY(QTest::qWaitFor([&] { return CatchesInterrupt(process.processId()); }, 10000));
        ::kill(pid_t(process.processId()), SIGINT);

        const KvrResult run = KvrBench::Finish(process);
        QVERIFY(run.finished);
        QCOMPARE(run.exitStatus, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(run.err.contains("cancelled"), run.err);
        QCOMPARE(QDir(bench.workDir).entryList(QDir::Files), QStringList());
        // The capture outlives the cancelled download, although no readings file is saved.
        QVERIFY(QFile::exists(capture));
    }

    void downloadSavesWhereOutputSays_data()
    {
        // saved is the expected path, relative to the working folder. folder tells whether -o
        // named a folder, in which case a second run is tried.
        QTest::addColumn<QStringList>("output");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<bool>("folder");

        const QString file = DownloadTitle + ".kvr";
        QTest::newRow("folder/") << QStringList{"-o", "saved/"} << "saved/" + file << true;
        QTest::newRow("folder") << QStringList{"-o", "saved"} << "saved/" + file << true;
        QTest::newRow("current folder") << QStringList{"-o", "."} << file << true;
        QTest::newRow("--output=FOLDER") << QStringList{"--output=saved"} << "saved/" + file << true;
        // The name has no ending, so kvr adds one and named becomes named.kvr. The name in the
        // next row has it already and is kept as it is.
        QTest::newRow("-oFILE") << QStringList{"-onamed"} << "named.kvr" << false;
        QTest::newRow("--output=FILE") << QStringList{"--output=named.kvr"} << "named.kvr" << false;
    }

    // A folder gets the title's file name inside it, and then, as without
    // -o, an existing file of that name is left alone.
    void downloadSavesWhereOutputSays()
    {
        QFETCH(QStringList, output);
        QFETCH(QString, saved);
        QFETCH(bool, folder);
        KvrBench bench;
        // The folder must exist before kvr runs: "saved" without a slash is taken as a folder
        // because there is one of that name, where "named" becomes a file.
        QVERIFY(QDir(bench.workDir).mkdir("saved"));
        MeterProcess meter;
        const QString device = meter.Start(MeterArguments({"--keep-serving"}));
        QVERIFY(device.startsWith("/dev/"));

        const KvrResult run = bench.Run(QStringList{"download", "--device", device} + output);
        QVERIFY2(run.exitCode == 0, run.err);
        const QString path = QDir(bench.workDir).filePath(saved);
        QCOMPARE(QString::fromLocal8Bit(run.out), QDir::cleanPath(path) + '\n');
        QVERIFY(bench.Load(path));
        // The names that would come out if a folder were treated as a file name and given the
        // ending: "saved/" would turn into saved/.kvr and "." into ..kvr.
        QVERIFY(!QFile::exists(QDir(bench.workDir).filePath("saved/.kvr")));
        QVERIFY(!QFile::exists(QDir(bench.workDir).filePath("..kvr")));
        // A file the user names may be replaced, so the refusal of a second run is tried with
        // folders alone.
        if (!folder)
            return;

        const QByteArray first = ReadAll(path);
        // The same line again now meets the file of the first run. The file name came from kvr and
        // not from the user, so it must refuse with code 2 and leave the bytes alone.
        const KvrResult again = bench.Run(QStringList{"download", "--device", device} + output);
        QCOMPARE(again.exitCode, 2);
        QCOMPARE(again.out, QByteArray());
        QVERIFY2(again.err.startsWith("kvr: error: ") && again.err.contains("exists already"), again.err);
        QCOMPARE(ReadAll(path), first);
    }

    void downloadRefusesTargetsThatAreNotFiles_data()
    {
        // notCreated is the path that must not come into being. For the device and the pipe it is
        // the name with .kvr added, for the last two rows the name without the ending or the
        // slash.
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("notCreated");

        QTest::newRow("a device") << "/dev/null" << "/dev/null.kvr";
        QTest::newRow("a named pipe") << "pipe" << "pipe.kvr";
        QTest::newRow("a folder that does not exist") << "missing/" << "missing";
        // Here taken itself is free, but the name with its ending, taken.kvr, is a folder made by
        // the test.
        QTest::newRow("a name whose .kvr is a folder") << "taken" << "taken";
    }

    // Refused before the meter is asked: the device given does not exist,
    // and no port message comes.
    void downloadRefusesTargetsThatAreNotFiles()
    {
        QFETCH(QString, output);
        QFETCH(QString, notCreated);
        KvrBench bench;
        QDir work(bench.workDir);
        QCOMPARE(::mkfifo(QFile::encodeName(work.filePath("pipe")).constData(), 0600), 0);
        QVERIFY(work.mkdir("taken.kvr"));
        // /dev/null.kvr lies outside the bench, and filePath returns an absolute name unchanged.
        // So the test remembers whether the path was there before and asks for no change, not for
        // absence.
        const bool existedBefore = QFileInfo::exists(work.filePath(notCreated));

        const KvrResult run =
            bench.Run({"download", "--device", bench.dir.filePath("no-such-device"), "-o", output});
        QCOMPARE(run.exitStatus, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(run.err.startsWith("kvr: error: ") && run.err.contains("neither a regular file nor a folder"),
                 run.err);
        QVERIFY2(!run.err.contains("Com-Port"), run.err);
        QCOMPARE(QFileInfo::exists(work.filePath(notCreated)), existedBefore);
    }

    void writesPastTheFileSizeLimitFail_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("toStandardOutput");
        QTest::addColumn<QByteArray>("message");

        // The two exports write their file themselves. dump writes to standard output, which the
        // test sends to a file, because the size limit holds for files and not for pipes.
        QTest::newRow("export-text -o") << QStringList{"export-text", Fixture(), "-o", "out.txt"} << false
                                        << QByteArray("kvr: error: Could not write/export to file.");
        QTest::newRow("export-csv -o") << QStringList{"export-csv", Fixture(), "-o", "out.txt"} << false
                                       << QByteArray("kvr: error: Could not write/export to file.");
        QTest::newRow("dump to standard output") << QStringList{"dump", Fixture()} << true
                                                 << QByteArray("kvr: error: Could not write to standard output.");
    }

    // The limit's signal would end kvr halfway; instead the write fails with
    // its message and nothing half-written is left.
    void writesPastTheFileSizeLimitFail()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, toStandardOutput);
        QFETCH(QByteArray, message);
        KvrBench bench;
        const QString out = QDir(bench.workDir).filePath("out.txt");
        KvrRunOptions options;
        // The three outputs are longer than 16 bytes, so the limit is met while kvr is writing.
        options.fileSizeLimit = 16;
        if (toStandardOutput)
            options.outputFile = out;

        const KvrResult run = bench.Run(arguments, options);
        // A process ended by the size limit's signal would not count as a normal exit.
        QCOMPARE(run.exitStatus, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.startsWith(message) && ShowsReason(run.err, EFBIG, "File too large"), run.err);
        // With standard output redirected, the file belongs to the test's own set-up and may stay;
        // the file kvr made for -o has to be gone.
        if (!toStandardOutput)
            QVERIFY(!QFile::exists(out));
    }

    void readsDocumentsFromStandardInput_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("file");

        // Makes eight rows: four commands, with standard input named once by a dash and once by
        // its path.
        for (const char* command : {"dump", "stats", "export-csv", "export-text"}) {
            QTest::addRow("%s -", command) << command << "-";
            // A pipe named by its path, as a shell's <(...) gives one.
            QTest::addRow("%s /dev/stdin", command) << command << "/dev/stdin";
        }
    }

    void readsDocumentsFromStandardInput()
    {
        QFETCH(QString, command);
        QFETCH(QString, file);
        KvrBench bench;
        // The run on the named file is the measure for the piped one, whatever the command prints.
        const KvrResult fromFile = bench.Run({command, Fixture()});
        QCOMPARE(fromFile.exitCode, 0);

        KvrRunOptions piped;
        piped.input = ReadAll(Fixture());
        const KvrResult run = bench.Run({command, file}, piped);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.out, fromFile.out);

        // The same input cut to 40 bytes must fail as a short file does, and no part of the output
        // may have been printed before the end was found missing.
        piped.input = piped.input->left(40);
        const KvrResult cut = bench.Run({command, file}, piped);
        QCOMPARE(cut.exitCode, 2);
        QCOMPARE(cut.out, QByteArray());
        // The message calls the dash "standard input" and shows a path as it was given.
        const QByteArray shown = file == "-" ? QByteArray("standard input") : file.toLocal8Bit();
        QVERIFY2(cut.err.startsWith("kvr: error: Unable to read " + shown), cut.err);
    }

    void failedWriteToStandardOutputFails_data()
    {
        QTest::addColumn<QStringList>("arguments");

        // Help and version texts stand here beside the real output, since a failed write must not
        // end with code 0 for them either.
        QTest::newRow("--help") << QStringList{"--help"};
        QTest::newRow("--version") << QStringList{"--version"};
        QTest::newRow("download --help") << QStringList{"download", "--help"};
        QTest::newRow("meter --help") << QStringList{"meter", "--help"};
        QTest::newRow("help clock") << QStringList{"help", "clock"};
        QTest::newRow("dump") << QStringList{"dump", Fixture()};
        QTest::newRow("stats") << QStringList{"stats", Fixture()};
        QTest::newRow("export-csv") << QStringList{"export-csv", Fixture()};
    }

    void failedWriteToStandardOutputFails()
    {
        QFETCH(QStringList, arguments);
        KvrBench bench;
        KvrRunOptions full;
        // On Linux /dev/full can be opened but writes to it fail with ENOSPC, so the failure comes
        // when the text is written out.
        full.outputFile = QStringLiteral("/dev/full");
        const KvrResult run = bench.Run(arguments, full);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.startsWith("kvr: error: Could not write to standard output.") &&
                     ShowsReason(run.err, ENOSPC, "No space left on device"),
                 run.err);
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("hint");

        // The hint names the command where there is one. A line with no command, an unknown one or
        // an option in its place gets the general help instead.
        QTest::newRow("nothing") << QStringList{} << QByteArray("Try 'kvr --help'.");
        QTest::newRow("unknown command") << QStringList{"fax", "a.kvr"} << QByteArray("Try 'kvr --help'.");
        QTest::newRow("option before the command") << QStringList{"-o", "x", "dump"} << QByteArray("Try 'kvr --help'.");
        QTest::newRow("no file") << QStringList{"stats"} << QByteArray("Try 'kvr stats --help'.");
        QTest::newRow("two files") << QStringList{"dump", "a.kvr", "b.kvr"} << QByteArray("Try 'kvr dump --help'.");
        QTest::newRow("option of another command") << QStringList{"export-text", "a.kvr", "--oldest-first"}
                                                   << QByteArray("Try 'kvr export-text --help'.");
        QTest::newRow("-o on dump") << QStringList{"dump", "a.kvr", "-o", "x"} << QByteArray("Try 'kvr dump --help'.");
        QTest::newRow("-o without a value") << QStringList{"export-csv", "a.kvr", "-o"}
                                            << QByteArray("Try 'kvr export-csv --help'.");
        // Ports run from 1 to 4; the 5 here and the 0 further down try both sides of that range.
        QTest::newRow("port out of range") << QStringList{"download", "--port", "5"}
                                           << QByteArray("Try 'kvr download --help'.");
        QTest::newRow("port not a number") << QStringList{"download", "--port", "COM2"}
                                           << QByteArray("Try 'kvr download --help'.");
        QTest::newRow("port and device") << QStringList{"download", "--port", "1", "--device", "/dev/ttyS0"}
                                         << QByteArray("Try 'kvr download --help'.");
        QTest::newRow("download with a file") << QStringList{"download", "out.kvr"}
                                              << QByteArray("Try 'kvr download --help'.");
        QTest::newRow("option twice") << QStringList{"export-csv", "a.kvr", "-o", "x", "-o", "y"}
                                      << QByteArray("Try 'kvr export-csv --help'.");
        // -o and --output are one option, so giving both counts as giving it twice.
        QTest::newRow("-o and --output") << QStringList{"export-csv", "a.kvr", "-ox", "--output=y"}
                                         << QByteArray("Try 'kvr export-csv --help'.");
        // An equals sign with nothing after it counts as a missing value, not as an empty file
        // name.
        QTest::newRow("--output= without a value") << QStringList{"export-text", "a.kvr", "--output="}
                                                   << QByteArray("Try 'kvr export-text --help'.");
        QTest::newRow("--output on dump") << QStringList{"dump", "a.kvr", "--output=x"}
                                          << QByteArray("Try 'kvr dump --help'.");
        QTest::newRow("a value for a switch") << QStringList{"export-csv", "a.kvr", "--oldest-first=yes"}
                                              << QByteArray("Try 'kvr export-csv --help'.");
        QTest::newRow("--port= out of range") << QStringList{"download", "--port=0"}
                                              << QByteArray("Try 'kvr download --help'.");
        QTest::newRow("--json on export-csv") << QStringList{"export-csv", "a.kvr", "--json"}
                                              << QByteArray("Try 'kvr export-csv --help'.");
        QTest::newRow("--plain on stats") << QStringList{"stats", "a.kvr", "--plain"}
                                          << QByteArray("Try 'kvr stats --help'.");
        QTest::newRow("--plain and --oldest-first") << QStringList{"export-csv", "a.kvr", "--plain", "--oldest-first"}
                                                    << QByteArray("Try 'kvr export-csv --help'.");
        // help has no page of its own to point to, so its mistakes get the general hint.
        QTest::newRow("help of no command") << QStringList{"help", "fax"} << QByteArray("Try 'kvr --help'.");
        QTest::newRow("help of two") << QStringList{"help", "dump", "stats"} << QByteArray("Try 'kvr --help'.");
        QTest::newRow("a value for --plain") << QStringList{"export-csv", "a.kvr", "--plain=yes"}
                                             << QByteArray("Try 'kvr export-csv --help'.");
    }

    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, hint);
        KvrBench bench;
        const KvrResult run = bench.Run(arguments);
        QCOMPARE(run.exitCode, 64);
        QCOMPARE(run.out, QByteArray());
        // The hint must be the last line: endsWith with the line feed leaves no room for further
        // text.
        QVERIFY2(run.err.startsWith("kvr: ") && run.err.endsWith(hint + '\n'), run.err);
        // Several rows name an output such as x or y, and the refused line must not have made it.
        QCOMPARE(QDir(bench.workDir).entryList(QDir::Files), QStringList());
    }

    void helpAndVersion_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("start");

        QTest::newRow("overview") << QStringList{"--help"} << QByteArray("Usage: kvr COMMAND");
        // The program's name and version stand here word for word and have to be changed along
        // with them.
        QTest::newRow("version") << QStringList{"--version"} << QByteArray("kvr (Kelvora) 4.6\n");
        // The usage line of these six commands goes on with the command's name. meter and clock
        // have rows of their own below, because theirs is expected to begin with show.
        for (const char* command : {"download", "dump", "stats", "export-csv", "export-text", "print"}) {
            QTest::addRow("%s", command) << QStringList{command, "--help"}
                                         << QByteArray("Usage: kvr ") + command;
        }
        QTest::newRow("help") << QStringList{"help"} << QByteArray("Usage: kvr COMMAND");
        QTest::newRow("help help") << QStringList{"help", "help"} << QByteArray("Usage: kvr COMMAND");
        QTest::newRow("meter --help") << QStringList{"meter", "--help"} << QByteArray("Usage: kvr meter show");
        QTest::newRow("clock --help") << QStringList{"clock", "--help"} << QByteArray("Usage: kvr clock show");
        // Help is given even when the rest of the line is not understood.
        QTest::newRow("help beside a bad option") << QStringList{"download", "--port", "9", "-h"}
                                                  << QByteArray("Usage: kvr download");
    }

    void helpAndVersion()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, start);
        KvrBench bench;
        const KvrResult run = bench.Run(arguments);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray());
        // Only the start is compared, so a help text can grow without a change here.
        QVERIFY2(run.out.startsWith(start), run.out);
    }

    // "-o -" is standard output where a command writes text; a command that
    // writes a file of its own refuses it rather than making a file named "-".
    void dashOutputIsStandardOutput_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("toStandardOutput");

        for (const char* command : {"export-csv", "export-text", "logbook"})
            QTest::addRow("%s", command) << QStringList{command, Fixture()} << true;
        QTest::newRow("export-csv --plain") << QStringList{"export-csv", Fixture(), "--plain"} << true;
        QTest::newRow("print") << QStringList{"print", Fixture()} << false;
        QTest::newRow("print --logbook") << QStringList{"print", Fixture(), "--logbook"} << false;
        QTest::newRow("summary") << QStringList{"summary", Fixture()} << false;
        QTest::newRow("chart") << QStringList{"chart", Fixture(), "--kind", "main"} << false;
        // The input is not there, nor is the device of the next row. The dash must be refused
        // first, or another error would come.
        QTest::newRow("render") << QStringList{"render", "a.kvg"} << false;
        QTest::newRow("download") << QStringList{"download", "--device", "/nonexistent"} << false;
    }

    void dashOutputIsStandardOutput()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, toStandardOutput);
        KvrBench bench;
        for (const QStringList& dash : {QStringList{"-o", "-"}, QStringList{"--output=-"}}) {
            const KvrResult run = bench.Run(arguments + dash);
            // Looked at before the two cases part, so it holds for both: no file named "-" may
            // appear, and QDir::Hidden takes in names that begin with a dot.
            QCOMPARE(QDir(bench.workDir).entryList(QDir::Files | QDir::Hidden), QStringList());
            if (!toStandardOutput) {
                QCOMPARE(run.exitCode, 64);
                QCOMPARE(run.out, QByteArray());
                const QByteArray command = arguments.first().toUtf8();
                // The whole of standard error is compared, and the command's name stands in it
                // twice.
                QCOMPARE(run.err, "kvr: " + command +
                                      " writes a file, not standard output: name the file after -o (./- for a file "
                                      "named -)\nTry 'kvr " +
                                      command + " --help'.\n");
                continue;
            }
            // The run without -o is the measure: with the dash kvr must print the same bytes.
            const KvrResult plain = bench.Run(arguments);
            QCOMPARE(plain.exitCode, 0);
            QCOMPARE(run.exitCode, 0);
            QCOMPARE(run.err, QByteArray());
            QCOMPARE(run.out, plain.out);
        }
        // A file named "-" is still there to be had.
        if (toStandardOutput) {
            // Comes after the loop because it makes a file named "-", which the check for an empty
            // folder would not accept.
            QCOMPARE(bench.Run(arguments + QStringList{"-o", "./-"}).exitCode, 0);
            QCOMPARE(ReadAll(QDir(bench.workDir).filePath("-")), bench.Run(arguments).out);
        }
    }

    // One scanner reads every command's options: the same mistake gets the
    // same words, and a meter command's mistakes are named as they are.
    void everyCommandIsRefusedInTheSameWords_data()
    {
        // error holds the middle of the message; the test puts "kvr: " before it and the hint
        // after it.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("error");

        // The port 9 is given to meter, clock and download, joined or apart, and one wording is
        // expected from the three.
        QTest::newRow("meter --port=9") << QStringList{"meter", "show", "all", "--port=9"}
                                        << QByteArray("--port takes a number from 1 to 4, not '9'");
        QTest::newRow("clock --port 9") << QStringList{"clock", "show", "--port", "9"}
                                        << QByteArray("--port takes a number from 1 to 4, not '9'");
        QTest::newRow("download --port=9")
            << QStringList{"download", "--port=9"} << QByteArray("--port takes a number from 1 to 4, not '9'");
        QTest::newRow("meter --port twice")
            << QStringList{"meter", "show", "--port", "1", "--port", "2"} << QByteArray("--port is given twice");
        QTest::newRow("clock --port twice")
            << QStringList{"clock", "sync", "--port=1", "--port", "2"} << QByteArray("--port is given twice");
        QTest::newRow("download --port twice")
            << QStringList{"download", "--port", "1", "--port", "2"} << QByteArray("--port is given twice");
        QTest::newRow("meter --port and --device")
            << QStringList{"meter", "show", "--port", "1", "--device", "/dev/ttyS0"}
            << QByteArray("--port and --device cannot be given together");
        QTest::newRow("meter --port without a value")
            << QStringList{"meter", "show", "--port"} << QByteArray("--port needs a value");
        QTest::newRow("meter --trace") << QStringList{"meter", "show", "--trace", "t.txt"}
                                       << QByteArray("meter does not take the option --trace");
        QTest::newRow("clock --trace") << QStringList{"clock", "show", "--trace=t.txt"}
                                       << QByteArray("clock does not take the option --trace");
        QTest::newRow("meter set without a value")
            << QStringList{"meter", "set", "code"} << QByteArray("meter set code needs a value");
        QTest::newRow("meter set alone") << QStringList{"meter", "set"}
                                         << QByteArray("meter set needs a setting and its value");
        QTest::newRow("meter alone") << QStringList{"meter"} << QByteArray("meter takes show, set or clear");
        QTest::newRow("meter of another word")
            << QStringList{"meter", "sync"} << QByteArray("meter takes show, set or clear, not 'sync'");
        QTest::newRow("meter show twice") << QStringList{"meter", "show", "units", "code"}
                                          << QByteArray("'code' is one word too many for meter show");
        QTest::newRow("--yes beside show")
            << QStringList{"meter", "show", "--yes"} << QByteArray("--yes is for meter clear only");
        QTest::newRow("clock set without a time")
            << QStringList{"clock", "set"} << QByteArray("clock set needs the time as \"YYYY-MM-DD HH:MM:SS\"");
        // The date and the time are one argument with a blank inside, so the message quotes them
        // as one word.
        QTest::newRow("clock show with a time") << QStringList{"clock", "show", "2005-03-05 14:05:09"}
                                                << QByteArray("'2005-03-05 14:05:09' is one word too many for "
                                                              "clock show");
        QTest::newRow("print to a picture")
            << QStringList{"print", "a.kvr", "-o", "a.png"}
            << QByteArray("print writes a PDF file: the name after -o must end in .pdf, not 'a.png'");
        QTest::newRow("summary to a picture")
            << QStringList{"summary", "a.kvr", "-o", "a.png"}
            << QByteArray("summary writes a PDF file: the name after -o must end in .pdf, not 'a.png'");
        QTest::newRow("print without -o") << QStringList{"print", "a.kvr"} << QByteArray("print needs -o FILE.pdf");
        QTest::newRow("render to a gif") << QStringList{"render", "a.kvg", "-o", "a.gif"}
                                         << QByteArray("render takes the kind of picture from the name after -o, "
                                                       "which must end in .png, .svg or .pdf, not 'a.gif'");
    }

    void everyCommandIsRefusedInTheSameWords()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, error);
        KvrBench bench;
        const KvrResult run = bench.Run(arguments);
        QCOMPARE(run.exitCode, 64);
        QCOMPARE(run.out, QByteArray());
        // An exact comparison, unlike the one in usageErrors, which looks at both ends and leaves
        // the wording between them open.
        QCOMPARE(run.err, "kvr: " + error + "\nTry 'kvr " + arguments.first().toUtf8() + " --help'.\n");
    }

    void helpOfACommandEitherWay_data()
    {
        QTest::addColumn<QString>("command");
        // The list is kept by hand: a new command is covered here once its name is added.
        for (const char* command : {"download", "dump", "stats", "export-csv", "export-text", "chart", "render",
                                    "logbook", "print", "summary", "meter", "clock", "history"})
            QTest::newRow(command) << command;
    }

    void helpOfACommandEitherWay()
    {
        QFETCH(QString, command);
        KvrBench bench;
        const KvrResult asked = bench.Run({"help", command});
        QCOMPARE(asked.exitCode, 0);
        QCOMPARE(asked.err, QByteArray());
        // The blank after the name makes sure that the word ends there and is not the start of a
        // longer one.
        QVERIFY2(asked.out.startsWith("Usage: kvr " + command.toUtf8() + ' '), asked.out);
        QVERIFY2(asked.out.contains("\nExit status:"), asked.out);
        // --help and -h after the command must print the same bytes as help before it, not just a
        // similar text.
        QCOMPARE(bench.Run({command, "--help"}).out, asked.out);
        QCOMPARE(bench.Run({command, "-h"}).out, asked.out);
    }

    // A serial number that would set the terminal's title: replaced on a
    // terminal, kept byte for byte in a pipe.
    void outsideTextReachesATerminalHarmless_data()
    {
        QTest::addColumn<QString>("command");
        for (const char* command : {"stats", "export-text", "logbook", "dump"})
            QTest::newRow(command) << command;
    }

    void outsideTextReachesATerminalHarmless()
    {
        QFETCH(QString, command);
        KvrBench bench;
        const std::unique_ptr<CKvrDoc> source = bench.Load(Fixture());
        QVERIFY(source);
        // An escape character, "]0;", a text and a bell are the sequence by which xterm and others
        // take a new window title.
        source->SetSerialNumber(QStringLiteral("\x1b]0;TITLE\x07"));
        const QString path = bench.dir.filePath("title.kvr");
        QVERIFY(SaveDocumentFile(*source, path).Ok());

        const KvrResult piped = bench.Run({command, path});
        QCOMPARE(piped.exitCode, 0);
        const QByteArray escape =
            command == "dump" ? QByteArray("\\u001b]0;TITLE\\u0007") : QByteArray("\x1b]0;TITLE\x07");
        // The logbook is a delimited file: its own cell rule already turns
        // control characters into blanks, whatever it is written to.
        if (command == "logbook")
            QVERIFY2(!piped.out.contains('\x1b') && piped.out.contains(" ]0;TITLE "), piped.out);
        else
            QVERIFY2(piped.out.contains(escape), piped.out);

        KvrRunOptions onTerminal;
        // Gives kvr a terminal as its standard output; what it shows there is read from the
        // result's terminal field, not from out.
        onTerminal.terminal = KvrTerminal::StandardOutput;
        const KvrResult shown = bench.Run({command, path}, onTerminal);
        QCOMPARE(shown.exitCode, 0);
        // On the terminal the two control characters become question marks and the text between
        // them stays. dump and logbook must show what they piped: dump is left out of the
        // replacement, and for logbook it finds nothing, as blanks already stand in their place.
        QByteArray expected = piped.out;
        if (command != "dump")
            expected.replace("\x1b]0;TITLE\x07", "?]0;TITLE?");
        QCOMPARE(shown.terminal, expected);
    }

    // Checked before the link opens: a download that could not be saved
    // would take its minute for nothing. The device does not exist, so a
    // line that got as far as the port would fail differently.
    void downloadRefusesAFolderItCannotWriteIn_data()
    {
        // folder is the folder as the message names it, "." when the path has none. error is the
        // system's error number whose text must follow.
        QTest::addColumn<QStringList>("output");
        QTest::addColumn<bool>("sizeLimit");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("error");

        QTest::newRow("a file under a file") << QStringList{"-o", "plain/new.kvr"} << false << "plain" << ENOTDIR;
        // Nothing is really full here; the limit of 16 bytes on files takes that part, so the
        // reason is EFBIG.
        QTest::newRow("the current folder, full") << QStringList{} << true << "." << EFBIG;
        QTest::newRow("a named file, full") << QStringList{"-o", "new.kvr"} << true << "." << EFBIG;
        QTest::newRow("a folder, full") << QStringList{"-o", "saved"} << true << "saved" << EFBIG;
        QTest::newRow("a folder that does not exist")
            << QStringList{"-o", "missing/new.kvr"} << false << "missing" << ENOENT;
        // The trace gets the same check as the readings file: its folder alone is at fault here,
        // and the download is refused all the same.
        QTest::newRow("a trace under a file")
            << QStringList{"--trace", "plain/link.trace"} << false << "plain" << ENOTDIR;
    }

    void downloadRefusesAFolderItCannotWriteIn()
    {
        QFETCH(QStringList, output);
        QFETCH(bool, sizeLimit);
        QFETCH(QString, folder);
        QFETCH(int, error);
        // The system's reason, in the language of the locale the test runs in.
        const QByteArray reason = QString::fromLocal8Bit(std::strerror(error)).toUtf8();
        KvrBench bench;
        QDir work(bench.workDir);
        QVERIFY(work.mkdir("saved"));
        {
            // An empty regular file, which two rows use as if it were a folder.
            QFile plain(work.filePath("plain"));
            QVERIFY(plain.open(QIODevice::WriteOnly));
        }
        KvrRunOptions options;
        if (sizeLimit)
            options.fileSizeLimit = 16;

        const KvrResult run =
            bench.Run(QStringList{"download", "--device", bench.dir.filePath("no-such-device")} + output, options);
        QCOMPARE(run.exitStatus, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.err, "kvr: error: A new file cannot be written in " + folder.toUtf8() +
                              ", so the meter was not asked.\n  " + reason + '\n');
        // plain is the test's own file. Anything kvr may write to try a folder has to be gone
        // again, hidden names included.
        QCOMPARE(work.entryList(QDir::Files | QDir::Hidden), QStringList{"plain"});
        QCOMPARE(QDir(work.filePath("saved")).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // A terminal that cannot redraw a line gets each status on a line of its
    // own, without escape sequences; one that can gets the redrawn bar.
    void downloadProgressFollowsTheTerminal_data()
    {
        QTest::addColumn<QString>("term");
        QTest::newRow("xterm") << "xterm";
        QTest::newRow("dumb") << "dumb";
    }

    void downloadProgressFollowsTheTerminal()
    {
        QFETCH(QString, term);
        KvrBench bench;
        MeterProcess meter;
        const QString device = meter.Start(MeterArguments());
        QVERIFY(device.startsWith("/dev/"));
        KvrRunOptions options;
        // The progress goes to standard error, so that is where the terminal is attached. TERM is
        // handed to kvr in its environment and decides the form of the progress.
        options.terminal = KvrTerminal::StandardError;
        options.environment.insert("TERM", term);

        const KvrResult run = bench.Run({"download", "--device", device}, options);
        QCOMPARE(run.exitCode, 0);
        if (term == "xterm") {
            // The carriage return takes the bar back to the start of its line and ESC[K clears to
            // the line's end, so a shorter text leaves nothing of a longer one.
            QVERIFY2(run.terminal.contains("\rDownloading data... [") && run.terminal.contains("\x1b[K"), run.terminal);
            return;
        }
        // Compared in full: each status stands once, and a carriage return used for redrawing or
        // an escape sequence would make it fail.
        QCOMPARE(run.terminal, QByteArray("Linking with meter...\nDownloading data...\n"));
    }
};

// This process needs no display. The QCoreApplication that QTEST_GUILESS_MAIN makes is enough for
// the event loop qWaitFor runs in the interrupt test.
QTEST_GUILESS_MAIN(TestKvrTool)
#include "test_kvr_tool.moc"
