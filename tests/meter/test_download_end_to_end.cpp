/*
 * Runs the program's "New" against a virtual meter and then checks the document, the messages, the
 * profile and the port. Program holds the objects a download needs; StartMeter puts the meter
 * behind the relay and maps COM2 to it, and New returns only when the download has ended. A test
 * therefore prepares everything beforehand and can act during a download only through a timer. The
 * same executable also serves as the other program that holds the port, so main chooses between
 * that mode and the tests.
 */
#include <QtTest>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSerialPort>
#include <QTemporaryDir>

#include <cstdio>

#include "document/KvrDoc.h"
#include "document/ReadingsTemplate.h"
#include "framework/DocumentManager.h"
#include "framework/DocumentTemplate.h"
#include "framework/RecentFileList.h"
#include "framework/Text.h"
#include "meter/DatalogAnswer.h"
#include "meter/RecordingSink.h"
#include "meter/VirtualMeterProcess.h"
#include "meter/WireRelay.h"
#include "meter/link/TraceReplay.h"
#include "meter/protocol/DatalogExchange.h"
#include "meter/transport/LinkTrace.h"
#include "meter/transport/SerialPort.h"
#include "meter/widgets/LinkWindow.h"
#include "meter/widgets/ProgramDownload.h"
#include "settings/ProfileStore.h"
#include "settings/SettingsCache.h"
#include "support/ScriptedFileChooser.h"
#include "support/ScriptedPrompter.h"
#include "support/ScriptedSaveQuestion.h"

namespace {
// Newest first: readings of both kinds with a HIGH and a suspect one, and one
// check-strip, control and insulin entry that are not readings.
const char SmallDatalog[] = "reading 2000-03-15 11:30:00 104 0\n"
                            "reading 2000-03-15 07:45:00 HIGH 2\n"
                            "check 2000-03-14 22:00:00 120 0\n"
                            "reading 2000-03-14 21:10:00 187 4 ?\n"
                            "control 2000-03-14 20:00:00 110 0\n"
                            "insulin 2000-03-14 19:00:00 4.5 1\n"
                            "reading-m 2000-03-14 12:05:00 95 1\n";

// Looks through the live top-level widgets on each call, so an empty list means no link window
// exists at that moment, not merely that none is visible.
QList<LinkWindow*> LinkWindows()
{
    QList<LinkWindow*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* link = qobject_cast<LinkWindow*>(w))
            windows.append(link);
    return windows;
}

// Records each message with what was on the screen when it came.
class WatchingPrompter : public ScriptedPrompter
{
public:
    void Show(PromptIcon icon, const QString& text, const QString& detail = QString()) override
    {
        // Both states are sampled before the base class handles the message, so the two lists keep
        // the order of the calls, with one element each per message.
        linkWindowShown.append(!LinkWindows().isEmpty());
        mainWindowEnabled.append(mainWindow && mainWindow->isEnabled());
        ScriptedPrompter::Show(icon, text, detail);
    }
    // Set by Program and not owned. While it is null, the main window is recorded as disabled.
    QWidget* mainWindow = nullptr;
    QList<bool> linkWindowShown;
    QList<bool> mainWindowEnabled;
};

// The program's own objects for "New (Meter Download)", without the rest of
// the application: a main window, a profile of its own that maps COM2 to the
// virtual meter, the document manager with the readings template, and the
// download the application installs.
struct Program {
    Program()
    {
        prompter.mainWindow = &mainWindow;
        mainWindow.resize(640, 480);
        mainWindow.show();
        // The address is kept because New has to name the template it wants a document from.
        readings = &manager.AddTemplate(MakeReadingsTemplate(settings, prompter, &download));
    }

    // The meter behind a cable at 9600 baud, mapped to COM2 in the profile.
    bool StartMeter(const QStringList& arguments)
    {
        // The order matters: the relay needs the device of a running meter, and the profile entry
        // needs the relay's device. If either fails to start, COM2 stays unmapped.
        if (!meter.Start(arguments) || !wire.Start(meter.Device()))
            return false;
        return store.WriteText("Ports", "COM2", wire.ProgramDevice());
    }

    QString WriteDatalog(const QByteArray& text)
    {
        // Each call overwrites the same file. It is closed when this function returns, so the text
        // is complete on disk before a meter is started with it. A failure gives an empty path.
        QFile file(dir.filePath("datalog.txt"));
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            return QString();
        return file.fileName();
    }

    // "New": the type dialog is answered with "Datalog".
    CKvrDoc* New()
    {
        // Queued before the call below because NewDocument does not return while the type dialog
        // is open; the timer fires from the event loop that runs inside it. The result is null
        // both when no document was made and when it is of another type.
        QTimer::singleShot(0, [] { ChooseDatalogIfAsked(); });
        return dynamic_cast<CKvrDoc*>(manager.NewDocument(*readings));
    }

    bool PortIsFree()
    {
        // A prompter of its own keeps a failed attempt out of the messages the test compares. The
        // opened port is a temporary, so this check does not go on holding it.
        ScriptedPrompter quiet;
        return bool(SerialPort::Open("COM2", wire.ProgramDevice(), quiet));
    }

    // Members are built in this order and destroyed in reverse: the profile needs the directory,
    // the settings need the profile and the prompter. The directory comes first so that it is
    // removed last, after everything that uses files in it.
    QTemporaryDir dir;
    ProfileStore store{dir.filePath("KVR.INI")};
    WatchingPrompter prompter;
    SettingsCache settings{store, prompter};
    QWidget mainWindow;
    ScriptedFileChooser files;
    ScriptedSaveQuestion saveQuestion;
    RecentFileList recentFiles;
    DocumentManager manager{prompter, files, saveQuestion, recentFiles};
    ProgramDownload download{&mainWindow, store, prompter};
    const DocumentTemplate* readings = nullptr;
    VirtualMeterProcess meter;
    WireRelay wire;
};

// Another program holding the port: this test's own executable, run with
// --hold-port DEVICE, keeps the port open until its input closes.
int HoldPort(const char* device)
{
    // QSerialPort opens a port with exclusive access, which is what makes it unavailable to the
    // program under test.
    QSerialPort port(QString::fromLocal8Bit(device));
    if (!port.open(QIODevice::ReadWrite))
        return 1;
    std::puts("held");
    // Output to a pipe is buffered, so without the flush the parent would wait for the line until
    // its timeout while this process waits for input.
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
} // namespace

class TestDownloadEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void download_data();
    void download();
    void failures_data();
    void failures();
    void cancelDuringTheDatalog();
    void linkTraceAskedForInTheEnvironment();
    void portHeldByAnotherProgram();
};

void TestDownloadEndToEnd::download_data()
{
    QTest::addColumn<QStringList>("meterArguments");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("unit");

    // The title carries the date in the meter's own order and the time in its own format: 11:35
    // becomes AM_11+35 on the 12-hour clock, and 09:05 becomes _9+05 on the 24-hour one, with an
    // underscore filling the missing digit.
    QTest::newRow("month first, 12-hour clock")
        << QStringList{"--clock", "2000-03-15 11:35:00", "--date-order", "mdy", "--clock-format", "12"}
        << "(S12345678)[03-15-2000][AM_11+35]" << 1;
    QTest::newRow("24-hour clock") << QStringList{"--clock", "2000-03-15 09:05:00", "--clock-format", "24"}
                                   << "(S12345678)[03-15-2000][_9+05]" << 1;
    // The long header with all three discards behind it.
    QTest::newRow("mmol/L, day first, 24-hour, German")
        << QStringList{"--clock", "2000-03-15 09:05:00", "--clock-format", "24", "--date-order", "dmy", "--unit",
                       "mmol", "--language", "DEUTS"}
        << "(S12345678)[15-03-2000][_9+05]" << 0;
}

// Every character paced at the line rate, line feeds included: the line feed
// of the prompt line comes a character time after its carriage return.
void TestDownloadEndToEnd::download()
{
    QFETCH(QStringList, meterArguments);
    QFETCH(QString, title);
    QFETCH(int, unit);

    Program p;
    const QString datalog = p.WriteDatalog(SmallDatalog);
    QVERIFY(!datalog.isEmpty());
    QVERIFY2(p.StartMeter(meterArguments + QStringList{"--serial", "S12345678", "--pace", "--datalog", datalog}),
             qPrintable(p.meter.Error()));

    CKvrDoc* doc = p.New();
    QVERIFY2(doc, qPrintable(p.prompter.Texts().join(" | ")));
    QVERIFY(p.prompter.messages.isEmpty());
    QCOMPARE(doc->GetTitle(), title);
    QVERIFY(doc->IsModified());
    QCOMPARE(doc->GetSerialNumber(), QStringLiteral("S12345678"));
    QCOMPARE(doc->GetStorageUnit(), unit);
    QCOMPARE(doc->GetReadingCount(), 4u);
    QCOMPARE(doc->GetHighCount(), 1u);
    QCOMPARE(doc->GetSuspectCount(), 1u);
    QCOMPARE(doc->GetCheckStripCount(), 1u);
    QCOMPARE(doc->GetControlCount(), 1u);
    QCOMPARE(doc->GetInsulinCount(), 1);
    QCOMPARE(doc->GetDate(0), 20000315);
    QCOMPARE(doc->GetTime(0), 1130);
    // The 104 is the figure written in the datalog and is expected back only for unit 1; the
    // mmol/L row leaves the value unchecked.
    if (unit == 1)
        QCOMPARE(doc->GetValue(0), 104u);
    // The meter's clock and the newest entry both fall on this day, so the check does not tell
    // which of them supplies the date.
    QCOMPARE(p.store.ReadText("Log", "L0"), QStringLiteral("20000315"));
    QCOMPARE(p.manager.Documents().size(), size_t(1));
    QVERIFY(p.mainWindow.isEnabled());
    QVERIFY(LinkWindows().isEmpty());
    QVERIFY(p.PortIsFree());
}

void TestDownloadEndToEnd::failures_data()
{
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<QStringList>("messages");

    const auto row = [](const char* name, const QStringList& faults, const QStringList& messages) {
        QTest::newRow(name) << faults << messages;
    };
    row("clock reply one short: -10", {"short-reply"}, {"Initial linking exit."});
    row("two stray characters before the clock: -20", {"stray-2"}, {"Bad parse from initial link."});
    row("no prompt before the datalog: -30", {"mute-after-clock"}, {"Main linking problem."});
    // Two different failures share this text, so the message alone does not identify the step that
    // failed. The number after bad-marker picks the place: 0 hits the header here, 3 hits an entry
    // further down.
    row("wrong header marker: -40", {"bad-marker=0"}, {"Bad parse from initial link."});
    row("no unit: -50", {"no-unit"}, {"Bad parsing of units."});
    row("no entries: -60", {"count-zero"}, {"No usable readings in meter."});
    row("cable pulled mid-transfer: -70", {"cable-pulled=3"}, {"Timeout error while retrieving readings."});
    row("wrong entry marker: -80", {"bad-marker=3"}, {"Line test failed."});
    row("check and control only: -90", {"only-check-control"},
        {"Meter does not contain any 'real' readings.", "No usable readings in meter."});
}

void TestDownloadEndToEnd::failures()
{
    QFETCH(QStringList, faults);
    QFETCH(QStringList, messages);

    Program p;
    const QString datalog = p.WriteDatalog(SmallDatalog);
    QStringList arguments{"--pace", "--datalog", datalog};
    for (const QString& fault : faults)
        arguments << "--fault" << fault;
    QVERIFY2(p.StartMeter(arguments), qPrintable(p.meter.Error()));

    QVERIFY(!p.New());
    // The whole list is compared, so an extra, missing or reordered message fails the row as well.
    QCOMPARE(p.prompter.Texts(), messages);
    for (const ScriptedPrompter::Message& m : p.prompter.messages)
        QCOMPARE(m.icon, PromptIcon::Information);
    // Each message once the link window is gone and the main window is back.
    QCOMPARE(p.prompter.linkWindowShown, QList<bool>(messages.size(), false));
    QCOMPARE(p.prompter.mainWindowEnabled, QList<bool>(messages.size(), true));
    QVERIFY(p.manager.Documents().empty());
    QCOMPARE(p.store.ReadText("Log", "L0"), QString());
    QVERIFY(p.PortIsFree());
}

void TestDownloadEndToEnd::cancelDuringTheDatalog()
{
    Program p;
    QByteArray datalog;
    // Entries run from newest to oldest: twelve a day, two hours apart. Entry 0 is 03-28 23:00
    // with value 60; entry 299 is 03-04 01:59 with value 159.
    for (int i = 0; i < 300; ++i)
        datalog += QString::asprintf("reading 2000-03-%02d %02d:%02d:00 %d 0\n", 28 - i / 12, 23 - (i % 12) * 2,
                                     i % 60, 60 + i % 200)
                       .toLatin1();
    QVERIFY2(p.StartMeter({"--pace", "--datalog", p.WriteDatalog(datalog)}), qPrintable(p.meter.Error()));

    // Cancel once the bar shows some 20 of the 300 entries in.
    int valueAtCancel = -1;
    QTimer watcher;
    watcher.setInterval(20);
    // Runs inside the event loop of New below. QVERIFY here leaves only the lambda: if it fails,
    // no click follows, the download runs on and the check on New fails too.
    connect(&watcher, &QTimer::timeout, [&] {
        for (LinkWindow* window : LinkWindows()) {
            QProgressBar* bar = window->Progress();
            // A maximum of 300 shows that the bar is already counting entries. The negative start
            // value lets the click happen once, however often the timer fires afterwards.
            if (valueAtCancel < 0 && bar->maximum() == 300 && bar->value() >= 20) {
                valueAtCancel = bar->value();
                QVERIFY(!p.mainWindow.isEnabled());
                QTest::mouseClick(window->CancelButton(), Qt::LeftButton);
            }
        }
    });
    watcher.start();
    QVERIFY(!p.New());
    watcher.stop();

    QVERIFY(valueAtCancel >= 20 && valueAtCancel < 300);
    // Cancelling is silent, unlike the failures above, each of which brings at least one message.
    QVERIFY(p.prompter.messages.isEmpty());
    QVERIFY(p.manager.Documents().empty());
    QVERIFY(p.mainWindow.isEnabled());
    QVERIFY(LinkWindows().isEmpty());
    QVERIFY(p.PortIsFree());
}

// A trace of every link of the session, which replays to the same readings.
void TestDownloadEndToEnd::linkTraceAskedForInTheEnvironment()
{
    // A directory separate from the one in Program, because the path has to be in the environment
    // before Program is built.
    QTemporaryDir dir;
    const QString traceFile = dir.filePath("link.trace");
    qputenv("KELVORA_LINK_TRACE", QFile::encodeName(traceFile));
    // The variable has to be set while Program is constructed and is removed straight after, so
    // the programs built by other tests do not write a trace.
    Program p;
    qunsetenv("KELVORA_LINK_TRACE");
    QVERIFY2(p.StartMeter({"--pace", "--datalog", p.WriteDatalog(SmallDatalog)}), qPrintable(p.meter.Error()));
    CKvrDoc* doc = p.New();
    QVERIFY2(doc, qPrintable(p.prompter.Texts().join(" | ")));

    QFile file(traceFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // It holds the readings and the serial number: for nobody else's eyes.
    QCOMPARE(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    const std::optional<QList<TraceEvent>> events = ParseTrace(file.readAll());
    QVERIFY(events && !events->isEmpty());
    // The recorded events now take the meter's place for the same exchange, and its readings are
    // compared with the document made from the live session.
    TraceReplay replay(*events);
    RecordingSink sink;
    QCOMPARE(RunDatalogExchange(replay.Link(), sink), MeterResult::Success);
    QCOMPARE(replay.Divergence(), QString());
    QCOMPARE(uint32_t(sink.readings.size()), doc->GetReadingCount());
    QCOMPARE(sink.readings.first().Value, doc->GetValue(0));
}

void TestDownloadEndToEnd::portHeldByAnotherProgram()
{
    Program p;
    QVERIFY2(p.StartMeter({}), qPrintable(p.meter.Error()));
    QProcess holder;
    holder.start(QCoreApplication::applicationFilePath(), {"--hold-port", p.wire.ProgramDevice()});
    // Waiting for the line "held" makes sure the port is taken before New tries it; starting the
    // process alone would leave a race between the two.
    QVERIFY(holder.waitForReadyRead(10000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("held"));

    QVERIFY(!p.New());
    QCOMPARE(p.prompter.Texts(), QStringList({"WARNING!  Unable to open the Com-Port.\nIs another session active?",
                                              "Failed to create dialog."}));
    QCOMPARE(p.prompter.messages.at(0).icon, PromptIcon::Warning);
    QVERIFY(p.prompter.messages.at(0).detail.contains(p.wire.ProgramDevice()));
    QCOMPARE(p.prompter.linkWindowShown, QList<bool>({false, false})); // no link window at all
    QCOMPARE(p.prompter.mainWindowEnabled.last(), true);
    QVERIFY(p.manager.Documents().empty());

    // Closing the child's input ends its read loop, and its exit releases the port, which the last
    // check relies on.
    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(10000));
    QCOMPARE(holder.exitCode(), 0);
    QVERIFY(p.PortIsFree());
}

int main(int argc, char* argv[])
{
    // Decided before QApplication exists, so the holding process starts no user interface and its
    // arguments never reach the test runner, which does not know this option.
    if (argc == 3 && qstrcmp(argv[1], "--hold-port") == 0)
        return HoldPort(argv[2]);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestDownloadEndToEnd test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_download_end_to_end.moc"
