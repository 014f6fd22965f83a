/*
 * Drives the program's meter commands and its download against a virtual meter, and checks the
 * messages and documents that come out. Each test builds a fresh Program, calls StartMeter, then
 * sends menu commands through Run or downloads through New, while a scripted prompter gives the
 * answers and keeps the messages. The meter keeps what one command changed, so a later command or
 * download in the same test must show it. Dialogs that would block are answered by timers set
 * before the blocking call.
 */
#include <QtTest>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include "document/KvrDoc.h"
#include "document/ReadingsTemplate.h"
#include "framework/DocumentManager.h"
#include "framework/DocumentTemplate.h"
#include "framework/RecentFileList.h"
#include "framework/Text.h"
#include "meter/DatalogAnswer.h"
#include "meter/VirtualMeterProcess.h"
#include "meter/WireRelay.h"
#include "meter/protocol/MeterSettings.h"
#include "meter/widgets/ProgramDownload.h"
#include "meter/widgets/ProgramMeterCommands.h"
#include "meter/widgets/SetClockDialog.h"
#include "resources/CommandIds.h"
#include "settings/ProfileStore.h"
#include "settings/SettingsCache.h"
#include "support/ScriptedFileChooser.h"
#include "support/ScriptedPrompter.h"
#include "support/ScriptedSaveQuestion.h"

namespace {
const char SmallDatalog[] = "reading 2000-03-15 11:30:00 180 0\n"
                            "reading 2000-03-14 12:05:00 90 1\n";

// The program's meter commands and its download over one virtual meter behind
// a 9600-baud cable, with a profile of its own that maps COM2 to it.
struct Program {
    Program()
    {
        mainWindow.resize(640, 480);
        mainWindow.show();
        readings = &manager.AddTemplate(MakeReadingsTemplate(settings, prompter, &download));
    }

    // Each step feeds the next: the meter is given the name of a finished datalog file, the relay
    // needs the meter's device, and the profile entry needs the relay's device. The first failure
    // returns false and skips the rest.
    bool StartMeter(const QStringList& arguments)
    {
        QFile file(dir.filePath("datalog.txt"));
        // The array ends in a zero byte that is not part of the log, so the expected count is one
        // less than its size. A short write counts as a failure.
        if (!file.open(QIODevice::WriteOnly) || file.write(SmallDatalog) != qint64(sizeof SmallDatalog - 1))
            return false;
        // Closing flushes what is still buffered; otherwise the meter could read a file with lines
        // missing.
        file.close();
        if (!meter.Start(arguments + QStringList{"--datalog", file.fileName()}) || !wire.Start(meter.Device()))
            return false;
        return store.WriteText("Ports", "COM2", wire.ProgramDevice());
    }

    // Runs a menu command, answering every question Yes; the last message.
    QString Run(CommandId command, int questions = 1)
    {
        // Without this, a command that shows nothing would return the message of the command
        // before it.
        prompter.messages.clear();
        prompter.answers = QList<bool>(questions, true);
        meterCommands.Commands().Run(command);
        return prompter.messages.isEmpty() ? QString() : prompter.messages.last().text;
    }

    CKvrDoc* New()
    {
        // NewDocument returns only when the download is over, so the answer is queued first and
        // runs from an event loop inside that call.
        QTimer::singleShot(0, [] { ChooseDatalogIfAsked(); });
        return dynamic_cast<CKvrDoc*>(manager.NewDocument(*readings));
    }

    // Members are built from top to bottom and destroyed in reverse. The profile path needs dir,
    // and the download and the commands need the window, store and prompter above them, so the
    // order matters.
    QTemporaryDir dir;
    ProfileStore store{dir.filePath("KVR.INI")};
    ScriptedPrompter prompter;
    SettingsCache settings{store, prompter};
    QWidget mainWindow;
    ScriptedFileChooser files;
    ScriptedSaveQuestion saveQuestion;
    RecentFileList recentFiles;
    DocumentManager manager{prompter, files, saveQuestion, recentFiles};
    ProgramDownload download{&mainWindow, store, prompter};
    ProgramMeterCommands meterCommands{&mainWindow, download, prompter};
    const DocumentTemplate* readings = nullptr;
    VirtualMeterProcess meter;
    WireRelay wire;
};
} // namespace

class TestMeterCommandsEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void everySettingSetAndReadBack_data();
    void everySettingSetAndReadBack();
    void unitsChangeShowsInTheNextDownload();
    void clearThenDownload();
    void setClockThenShow();
    void faultyMeterIsToldOnce_data();
    void faultyMeterIsToldOnce();
};

void TestMeterCommandsEndToEnd::everySettingSetAndReadBack_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("display");
    QTest::addColumn<QString>("shown");
    using enum CommandId;
    // The strip code is part of the command id: 215 - 199 = 16 and 202 - 199 = 3. A one-digit code
    // is shown with a blank in front.
    QTest::newRow("CODE 16") << 215 << int(StripCodeDisplay) << "16";
    QTest::newRow("CODE 3") << 202 << int(StripCodeDisplay) << " 3";
    QTest::newRow("beeper off") << int(BeeperOff) << int(BeeperDisplay) << "Beep is off.";
    QTest::newRow("beeper on") << int(BeeperOn) << int(BeeperDisplay) << "Beep is on.";
    QTest::newRow("24 hour") << int(TimeFormat24Hour) << int(TimeFormatDisplay) << "24 hour.";
    QTest::newRow("AM/PM") << int(TimeFormatAmPm) << int(TimeFormatDisplay) << "A.M./P.M.";
    QTest::newRow("day first") << int(DateFormatDmy) << int(DateFormatDisplay) << "D/M/Y";
    QTest::newRow("mmol/L") << int(UnitsMmol) << int(UnitsDisplay) << "mmol/L";
    QTest::newRow("comma") << int(PunctuationComma) << int(PunctuationDisplay) << "Comma.";
    QTest::newRow("British") << int(LanguageLast) << int(LanguageDisplay) << "British";
    QTest::newRow("German") << int(LanguageFirst) + 7 << int(LanguageDisplay) << "German";
}

void TestMeterCommandsEndToEnd::everySettingSetAndReadBack()
{
    QFETCH(int, set);
    QFETCH(int, display);
    QFETCH(QString, shown);
    Program p;
    QVERIFY2(p.StartMeter({"--pace"}), qPrintable(p.meter.Error()));
    // The set command already reports the new value. The display command further down asks again,
    // which shows that the meter kept it.
    QCOMPARE(p.Run(CommandId(set)), shown);
    QCOMPARE(p.prompter.messages.last().title, Text(FindSettingCommand(CommandId(set))->setting->caption));
    QCOMPARE(p.Run(CommandId(display)), shown);
    QVERIFY(p.mainWindow.isEnabled());
}

void TestMeterCommandsEndToEnd::unitsChangeShowsInTheNextDownload()
{
    Program p;
    QVERIFY2(p.StartMeter({}), qPrintable(p.meter.Error()));
    QCOMPARE(p.Run(CommandId::UnitsMmol), QStringLiteral("mmol/L"));
    CKvrDoc* doc = p.New();
    QVERIFY2(doc, qPrintable(p.prompter.Texts().join(" | ")));
    QCOMPARE(doc->GetStorageUnit(), 0);
    // The first reading is 180 mg/dL; divided by about 18 that is 10.0 mmol/L, held as the whole
    // number 100.
    QCOMPARE(doc->GetValue(0), 100u); // 180 mg/dL as tenths of mmol/L
}

void TestMeterCommandsEndToEnd::clearThenDownload()
{
    Program p;
    QVERIFY2(p.StartMeter({}), qPrintable(p.meter.Error()));
    // Clearing asks two questions, so two Yes answers are scripted.
    QCOMPARE(p.Run(CommandId::ClearMeterDatalog, 2), Text(TextId::MeterMemoryCleared));
    p.prompter.messages.clear();
    QVERIFY(!p.New());
    QCOMPARE(p.prompter.Texts(), QStringList{Text(TextId::NoUsableReadings)});
}

void TestMeterCommandsEndToEnd::setClockThenShow()
{
    Program p;
    QVERIFY2(p.StartMeter({"--clock", "2000-03-15 11:35:00"}), qPrintable(p.meter.Error()));
    // Run blocks while the clock dialog is open, so this is queued beforehand and fills in the
    // dialog from its own event loop.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<SetClockDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // These fields make March 5, 2005, 02:05:09 PM: the year is entered as 5, and the PM
        // button turns hour 2 into 14 in the download below.
        dialog->Month()->setValue(3);
        dialog->Day()->setValue(5);
        dialog->Year()->setValue(5);
        dialog->Hour()->setValue(2);
        dialog->Minute()->setValue(5);
        dialog->Second()->setValue(9);
        dialog->PmButton()->setChecked(true);
        dialog->accept();
    });
    const QString set = p.Run(CommandId::SetMeterClock);
    // The meter's clock runs on, so the text is compared only up to the minute. The later display
    // stops at "02:0", which still matches if the minute has moved to 02:06.
    QVERIFY2(set.startsWith("METER CLOCK\n\nToday is:\t\tSAT, 03/05/05\nCurrent time is:\t02:05:"), qPrintable(set));
    const QString shown = p.Run(CommandId::DisplayMeterClock);
    QVERIFY2(shown.startsWith("METER CLOCK\n\nToday is:\t\tSAT, 03/05/05\nCurrent time is:\t02:0"), qPrintable(shown));
    QVERIFY(shown.contains("COMPUTER CLOCK"));
    QVERIFY(p.mainWindow.isEnabled());
    // The next download reads the meter's new clock.
    p.prompter.messages.clear();
    CKvrDoc* doc = p.New();
    QVERIFY2(doc, qPrintable(p.prompter.Texts().join(" | ")));
    QCOMPARE(doc->GetMeterDate(), 20050305);
    // The time is hours times 100 plus minutes, so 1405 / 100 gives 14 and a minute that has moved
    // on does no harm.
    QCOMPARE(doc->GetMeterTime() / 100, 14);
}

void TestMeterCommandsEndToEnd::faultyMeterIsToldOnce_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("told");
    QTest::newRow("meter off") << "silent" << int(CommandId::BeeperDisplay) << Text(TextId::MeterCommandNoAnswer);
    QTest::newRow("reply one short") << "short-reply" << int(CommandId::UnitsDisplay)
                                     << Text(TextId::MeterCommandReplyCut);
    QTest::newRow("a zero byte in the reply")
        << "zero-byte" << int(CommandId::DisplayMeterClock) << Text(TextId::MeterCommandReplyCut);
}

void TestMeterCommandsEndToEnd::faultyMeterIsToldOnce()
{
    QFETCH(QString, fault);
    QFETCH(int, command);
    QFETCH(QString, told);
    Program p;
    QVERIFY2(p.StartMeter({"--fault", fault}), qPrintable(p.meter.Error()));
    p.Run(CommandId(command));
    // The whole list is compared, so a second warning about the same fault would fail the test as
    // surely as a missing one.
    QCOMPARE(p.prompter.Texts(), (QStringList{Text(TextId::CableQuestionContinue), told}));
    QCOMPARE(p.prompter.messages.last().icon, PromptIcon::Warning);
    QVERIFY(p.mainWindow.isEnabled());
}

QTEST_MAIN(TestMeterCommandsEndToEnd)
#include "test_meter_commands_end_to_end.moc"
