/*
 * Runs meter commands from the user's choice to the final message, with fakes in place of the
 * port, the main window, the prompts and the clock dialog. CommandBench ties the fakes to one
 * FakeClock; a test first sets the answers, the reply and any fault, then runs the command, and
 * last compares the bytes written, the messages shown and the state left behind. Replies come from
 * the line's onWrite hook, so the meter answers only once a command has been written. Several
 * tests replace that hook to move time on, to cancel or to look at the state at the moment of
 * writing.
 */
#include <QtTest>

#include "framework/Text.h"
#include "meter/LinkFakes.h"
#include "meter/link/MeterCommands.h"
#include "meter/protocol/MeterSettings.h"
#include "resources/CommandIds.h"
#include "support/ScriptedPrompter.h"

namespace {
// The bench queues this at 300 ms. Clearing line.pending before the run takes it away, which makes
// a meter that is off.
const QByteArray Prompt = "INSERT STRIP\r\n";

// The main window, noting whether the link was still open each time it was
// enabled again: it must be enabled before the link closes.
class OrderedOwner : public RecordingOwner
{
public:
    explicit OrderedOwner(LineScript& line) : m_line(line) {}
    void SetEnabled(bool enabled) override
    {
        RecordingOwner::SetEnabled(enabled);
        // Only enabling is noted, so a command that disables and enables once leaves one entry. It
        // is true only if the port was open and the link window's monitor still existed.
        if (enabled)
            linkOpenWhenEnabled.append(m_line.open && monitor.alive);
    }
    QList<bool> linkOpenWhenEnabled;

private:
    LineScript& m_line;
};

// Runs `onAsk` as each cable question is answered (the user takes a while),
// and notes at each message whether the link was still open then.
class BenchPrompter : public ScriptedPrompter
{
public:
    explicit BenchPrompter(LineScript& line) : m_line(line) {}
    bool AskYesNo(const QString& text, PromptIcon icon = PromptIcon::Question, bool beep = false) override
    {
        // The scripted answer is taken first and onAsk runs before the caller gets it, so time
        // added there falls between the question and the command.
        const bool answer = ScriptedPrompter::AskYesNo(text, icon, beep);
        if (onAsk)
            onAsk();
        return answer;
    }
    void Show(PromptIcon icon, const QString& text, const QString& detail = QString()) override
    {
        ScriptedPrompter::Show(icon, text, detail);
        // Noted for Show() only, not for questions, so the list has one entry for each message
        // that tells a result.
        linkOpenWhenShown.append(m_line.open);
    }
    std::function<void()> onAsk;
    QList<bool> linkOpenWhenShown;

private:
    LineScript& m_line;
};

// Stands for the clock dialog. An unset answer means Cancel, and is the default; `offered` stays
// unset if the dialog was never asked for.
class ScriptedClockChooser : public ClockChooser
{
public:
    std::optional<ClockDialogValues> ChooseClock(const ClockDialogValues& opening) override
    {
        offered = opening;
        return answer;
    }
    std::optional<ClockDialogValues> offered;
    std::optional<ClockDialogValues> answer;
};

// A meter on a scripted line: it prompts, and answers every command with
// `reply` a little later.
struct CommandBench {
    // The clock function counts its calls, so tests can prove that a command reads the computer's
    // clock once. Both lambdas hold `this`, so a bench must stay where it was built.
    CommandBench()
        : pump(clock),
          line(clock),
          opener(line),
          owner(line),
          prompter(line),
          commands({opener, owner, clock, pump}, prompter, chooser, [this] {
              ++clockReads;
              return now;
          })
    {
        line.Arrive(300, Prompt);
        // The reply is looked up at each write, so a test may set it after the bench is built. An
        // empty reply makes a meter that prompts but never answers.
        line.onWrite = [this](const QByteArray&) {
            if (!reply.isEmpty())
                line.ArriveIn(40, reply);
        };
    }
    // For the tests that build a MeterCommandRunner of their own over the same fakes.
    LinkServices Services() { return {opener, owner, clock, pump}; }

    FakeClock clock;
    FakePump pump;
    LineScript line;
    ScriptedOpener opener;
    OrderedOwner owner;
    BenchPrompter prompter;
    ScriptedClockChooser chooser;
    // The computer's time of day, separate from FakeClock's milliseconds: it stands still unless a
    // test moves it, however long the link waits.
    QDateTime now{QDate(2005, 3, 5), QTime(14, 5, 9)};
    int clockReads = 0;
    QByteArray reply;
    // Declared last because members are built in order of declaration: the fakes, `now` and
    // `clockReads` must exist before it and outlive it.
    MeterCommands commands;
};

// The meter's 02:07:00 PM differs from the bench's 14:05:09 by 1 min 51 s, so a message that mixed
// up the two clocks would show.
QByteArray ClockReply()
{
    //                0         1         2         3
    //                0123456789012345678901234567890
    return QByteArray("F \"SAT\",\"03/05/05\",\"02:07:00 PM\"");
}
} // namespace

class TestMeterCommands : public QObject
{
    Q_OBJECT

private slots:
    void runnerFailuresLeaveNothingOpen_data();
    void runnerFailuresLeaveNothingOpen();
    void runnerGivesTheReply();
    void settingShowsItsResult_data();
    void settingShowsItsResult();
    void clearAsksTwiceBeforeErasing_data();
    void clearAsksTwiceBeforeErasing();
    void clockConversions_data();
    void clockConversions();
    void clockDialogOpening_data();
    void clockDialogOpening();
    void matchComputerSendsTheSnapshot();
    void clockShowsBothClocksFromOneSnapshot();
    void clockCancelledSendsNothing();
    void clockWithoutReplySaysSo();
    void clockIsReadRightBeforeItIsSent_data();
    void clockIsReadRightBeforeItIsSent();
    void failedCommandIsToldOnce_data();
    void failedCommandIsToldOnce();
};

// `sent` parts the failures before the command goes out from those after it. Declining, pressing
// Cancel and quitting all give Cancelled; a missing prompt and a missing reply have results of
// their own.
void TestMeterCommands::runnerFailuresLeaveNothingOpen_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("sent");
    QTest::newRow("No at the cable question") << "declined" << int(MeterResult::Cancelled) << false;
    QTest::newRow("port does not open") << "port" << int(MeterResult::LinkNotOpened) << false;
    QTest::newRow("no link window") << "window" << int(MeterResult::LinkNotOpened) << false;
    QTest::newRow("meter off") << "noPrompt" << int(MeterResult::CommandNoPrompt) << false;
    QTest::newRow("reply one short") << "short" << int(MeterResult::CommandNoReply) << true;
    QTest::newRow("no reply") << "silent" << int(MeterResult::CommandNoReply) << true;
    QTest::newRow("Cancel in the prompt wait") << "cancelPrompt" << int(MeterResult::Cancelled) << false;
    QTest::newRow("Cancel in the reply wait") << "cancelReply" << int(MeterResult::Cancelled) << true;
    QTest::newRow("quit in the reply wait") << "quitReply" << int(MeterResult::Cancelled) << true;
}

// Each fault changes one thing in a bench that would otherwise succeed. Whatever the fault, the
// main window must end enabled, the port closed and the monitor gone.
void TestMeterCommands::runnerFailuresLeaveNothingOpen()
{
    QFETCH(QString, fault);
    CommandBench b;
    b.prompter.answers = {fault != "declined"};
    // Eleven bytes, the length asked of Run() below; the "short" fault leaves ten, so the wait for
    // the eleventh runs out.
    b.reply = "B  BEEP  \r\n";
    if (fault == "port")
        b.opener.fail = true;
    if (fault == "window")
        b.owner.failMonitor = true;
    if (fault == "noPrompt" || fault == "cancelPrompt")
        b.line.pending.clear();
    if (fault == "short")
        b.reply.chop(1);
    if (fault == "silent")
        b.reply.clear();
    // With the prompt taken away the link is still waiting for it at 2000 ms, so this Cancel falls
    // in the prompt wait.
    if (fault == "cancelPrompt")
        b.pump.At(2000, [&] { b.owner.monitor.cancel(); });
    if (fault == "cancelReply" || fault == "quitReply") {
        b.reply.clear();
        // Replaces the bench's hook, so no reply comes. Counting 500 ms from the write puts the
        // Cancel or the quit inside the reply wait, whenever the prompt came.
        b.line.onWrite = [&](const QByteArray&) {
            b.pump.At(b.line.Elapsed() + 500, [&] {
                if (fault == "cancelReply")
                    b.owner.monitor.cancel();
                else
                    b.pump.quitting = true;
            });
        };
    }

    MeterCommandRunner runner(b.Services(), b.prompter);
    const CommandReply reply = runner.Run("DMSB?", 11);

    QTEST(int(reply.result), "result");
    // Part of a reply is not handed on: the ten bytes of the "short" row must not show up here.
    QVERIFY(reply.reply.isEmpty());
    QTEST(!b.line.written.isEmpty(), "sent");
    // The runner asks the cable question and tells nothing about the failure; the message is left
    // to its caller.
    QCOMPARE(b.prompter.Texts(), QStringList{Text(TextId::CableQuestionContinue)});
    QCOMPARE(b.prompter.messages[0].icon, PromptIcon::Information);
    QVERIFY(b.owner.enabled);
    QVERIFY(!b.line.open);
    QVERIFY(!b.owner.monitor.alive);
    // A No comes before anything is touched: no port opened, no window disabled. The other faults,
    // even a port that does not open, disable the window once and enable it once.
    if (fault == "declined") {
        QCOMPARE(b.opener.opens, 0);
        QVERIFY(b.owner.changes.isEmpty());
    } else {
        QCOMPARE(b.owner.changes, (QList<bool>{false, true}));
    }
}

void TestMeterCommands::runnerGivesTheReply()
{
    CommandBench b;
    b.prompter.answers = {true};
    b.reply = "U MMOL/L \r\n";
    bool disabledWhileSending = false;
    // Replaces the bench's hook to see whether the main window is disabled at the moment the
    // command is written.
    b.line.onWrite = [&](const QByteArray&) {
        disabledWhileSending = !b.owner.enabled;
        b.line.ArriveIn(40, b.reply);
    };
    MeterCommandRunner runner(b.Services(), b.prompter);
    QCOMPARE(runner.RunMeterCommand("DMSU1", 11), b.reply);
    QCOMPARE(b.line.written, QList<QByteArray>{"DMSU1"});
    QVERIFY(disabledWhileSending);
    QCOMPARE(b.owner.changes, (QList<bool>{false, true}));
    // One enabling, made while the link was still open; the checks after it show that the link did
    // close.
    QCOMPARE(b.owner.linkOpenWhenEnabled, QList<bool>{true});
    QVERIFY(!b.line.open);
    QVERIFY(!b.owner.monitor.alive);
}

void TestMeterCommands::settingShowsItsResult_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("shown"); // null: nothing
    QTest::addColumn<int>("caption");
    QTest::newRow("beeper off") << 221 << QByteArray("B NOBEEP \r\n") << Text(TextId::BeepOff)
                                << int(TextId::CaptionBeep);
    QTest::newRow("British") << 248 << QByteArray("L BRIT    \r\n") << "British" << int(TextId::CaptionLanguage);
    // The code fills the eleven bytes up to the end, with no line end after it, and only the
    // digits are shown.
    QTest::newRow("code") << 216 << QByteArray("S CODE = 12") << "12" << int(TextId::CaptionStripCode);
    // caption 0: a failure, under the application's name.
    QTest::newRow("no token") << 292 << QByteArray("U ??????\r\n\r") << Text(TextId::MeterCommandReplyUnknown) << 0;
    // An incomplete reply and a complete one without a known word are told with different texts,
    // here and in the row above.
    QTest::newRow("no reply") << 252 << QByteArray() << Text(TextId::MeterCommandReplyCut) << 0;
}

void TestMeterCommands::settingShowsItsResult()
{
    QFETCH(int, id);
    QFETCH(QString, shown);
    QFETCH(QByteArray, reply);
    QFETCH(int, caption);
    CommandBench b;
    b.prompter.answers = {true};
    b.reply = reply;
    QVERIFY(MeterCommands::Handles(CommandId(id)));
    b.commands.Run(CommandId(id));
    // The expected text comes from the same lookup by id, so this checks that the id's own command
    // is sent once, not how that command is spelled.
    QCOMPARE(b.line.written, QList<QByteArray>{FindSettingCommand(CommandId(id))->Text()});
    // The cable question comes first and the result second.
    QCOMPARE(b.prompter.messages.size(), 2);
    const ScriptedPrompter::Message& box = b.prompter.messages[1];
    QCOMPARE(box.text, shown);
    QCOMPARE(box.icon, caption ? PromptIcon::Information : PromptIcon::Warning);
    QCOMPARE(box.title, caption ? Text(TextId(caption)) : QString());
    QVERIFY(!box.question);
}

// The answers are used in order: the erase question, then the cable question. A single No must end
// the command before the second is asked.
void TestMeterCommands::clearAsksTwiceBeforeErasing_data()
{
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("No at the erase question") << QList<bool>{false} << QByteArray("Z\r\n") << false << false;
    QTest::newRow("No at the cable question") << QList<bool>{true, false} << QByteArray("Z\r\n") << false << false;
    QTest::newRow("two Yes") << QList<bool>{true, true} << QByteArray("Z\r\n") << true << true;
    // Three bytes like the proper reply: for this command the length counts, not the content.
    QTest::newRow("any reply will do") << QList<bool>{true, true} << QByteArray("???") << true << true;
    QTest::newRow("no reply") << QList<bool>{true, true} << QByteArray() << true << false;
}

void TestMeterCommands::clearAsksTwiceBeforeErasing()
{
    QFETCH(QList<bool>, answers);
    QFETCH(QByteArray, reply);
    QFETCH(bool, sent);
    QFETCH(bool, cleared);
    CommandBench b;
    b.prompter.answers = answers;
    b.reply = reply;
    b.commands.Run(CommandId::ClearMeterDatalog);

    const ScriptedPrompter::Message& erase = b.prompter.messages.value(0);
    QCOMPARE(erase.text, Text(TextId::ClearMeterQuestion));
    QVERIFY(erase.question);
    QCOMPARE(erase.icon, PromptIcon::Error); // the stop sign
    QVERIFY(erase.defaultNo);
    QVERIFY(erase.beep);
    QStringList expected{Text(TextId::ClearMeterQuestion)};
    // A second scripted answer means that the first was Yes, so the cable question must have been
    // asked too.
    if (answers.size() > 1)
        expected.append(Text(TextId::CableQuestionContinue));
    if (cleared)
        expected.append(Text(TextId::MeterMemoryCleared));
    else if (sent)
        expected.append(Text(TextId::MeterCommandReplyCut));
    QCOMPARE(b.prompter.Texts(), expected);
    QCOMPARE(b.line.written, sent ? QList<QByteArray>{"DMZ"} : QList<QByteArray>{});
    // Three messages are two questions and a result; after a No there is no result to look at.
    if (b.prompter.messages.size() == 3) {
        QCOMPARE(b.prompter.messages[2].icon, cleared ? PromptIcon::Information : PromptIcon::Warning);
        QVERIFY(b.prompter.messages[2].title.isEmpty()); // the application's name
    }
}

// The values are month, day, two-digit year, hour from 1 to 12, minute, second and whether it is
// PM. The command has a 24-hour time and no leading zeros: 2 PM becomes 2 + 12 = 14, while 12 AM
// becomes 0 and 12 PM stays 12.
void TestMeterCommands::clockConversions_data()
{
    QTest::addColumn<ClockDialogValues>("values");
    QTest::addColumn<QByteArray>("command");
    QTest::newRow("2:05:09 PM") << ClockDialogValues{3, 5, 5, 2, 5, 9, true} << QByteArray("DMT3/5/5 14:5:9\r");
    QTest::newRow("12:30 AM is hour 0") << ClockDialogValues{1, 1, 0, 12, 30, 0, false} << QByteArray("DMT1/1/0 0:30:0\r");
    QTest::newRow("12:30 PM is hour 12") << ClockDialogValues{1, 1, 0, 12, 30, 0, true}
                                         << QByteArray("DMT1/1/0 12:30:0\r");
    QTest::newRow("11:59:59 PM") << ClockDialogValues{12, 31, 99, 11, 59, 59, true}
                                 << QByteArray("DMT12/31/99 23:59:59\r");
    QTest::newRow("day 31 of February goes as chosen") << ClockDialogValues{2, 31, 26, 1, 0, 0, false}
                                                      << QByteArray("DMT2/31/26 1:0:0\r");
}

void TestMeterCommands::clockConversions()
{
    QFETCH(ClockDialogValues, values);
    QTEST(SetClockCommand(values), "command");
}

// The way back from clockConversions(): 14:05:09 in 2005 opens as hour 2, PM, year 5, and hour 0
// as 12 AM. The year keeps its last two digits, so 1999 gives 99.
void TestMeterCommands::clockDialogOpening_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<ClockDialogValues>("values");
    QTest::newRow("afternoon") << QDateTime(QDate(2005, 3, 5), QTime(14, 5, 9)) << ClockDialogValues{3, 5, 5, 2, 5, 9, true};
    QTest::newRow("00:15 is 12 AM") << QDateTime(QDate(2026, 12, 22), QTime(0, 15, 0))
                                    << ClockDialogValues{12, 22, 26, 12, 15, 0, false};
    QTest::newRow("noon is 12 PM") << QDateTime(QDate(2026, 1, 2), QTime(12, 0, 1))
                                   << ClockDialogValues{1, 2, 26, 12, 0, 1, true};
    QTest::newRow("before 2000") << QDateTime(QDate(1999, 7, 4), QTime(11, 59, 0))
                                 << ClockDialogValues{7, 4, 99, 11, 59, 0, false};
}

// The second check joins both conversions: 11:59:00 on 4 July 1999 opens as 11 AM and must come
// out as "DMT7/4/99 11:59:0" with a carriage return.
void TestMeterCommands::clockDialogOpening()
{
    QFETCH(QDateTime, now);
    QTEST(ClockDialogOpening(now), "values");
    // Opened and accepted unchanged, it sends the time it opened with.
    QCOMPARE(SetClockCommand(ClockDialogOpening(now)),
             QByteArray("DMT") +
                 QByteArray::number(now.date().month()) + '/' + QByteArray::number(now.date().day()) + '/' +
                 QByteArray::number(now.date().year() % 100) + ' ' + QByteArray::number(now.time().hour()) + ':' +
                 QByteArray::number(now.time().minute()) + ':' + QByteArray::number(now.time().second()) + '\r');
}

void TestMeterCommands::matchComputerSendsTheSnapshot()
{
    CommandBench b;
    b.prompter.answers = {true};
    b.reply = ClockReply();
    b.commands.Run(CommandId::SetMeterClockToComputer);
    // Unlike the command made from the dialog's values, this one pads each number to two digits:
    // 03/05/05, not 3/5/5.
    QCOMPARE(b.line.written, QList<QByteArray>{"DMT03/05/05 14:05:09\r"});
    QCOMPARE(b.clockReads, 1);
}

void TestMeterCommands::clockShowsBothClocksFromOneSnapshot()
{
    CommandBench b;
    b.prompter.answers = {true};
    b.reply = ClockReply();
    b.chooser.answer = ClockDialogValues{3, 5, 5, 2, 7, 0, true};
    // The computer's clock moves on while the meter is slow to answer.
    b.line.onWrite = [&](const QByteArray&) {
        // An hour passes at the write, so a second reading of the clock would give 15:05:09 in the
        // message instead of 14:05:09.
        b.now = b.now.addSecs(3600);
        b.line.ArriveIn(3000, b.reply);
    };
    b.commands.Run(CommandId::SetMeterClock);

    QCOMPARE(b.chooser.offered, ClockDialogOpening(QDateTime(QDate(2005, 3, 5), QTime(14, 5, 9))));
    // The time chosen in the dialog is sent, 2:07:00 PM as 14:7:0, and not the time the dialog
    // opened with.
    QCOMPARE(b.line.written, QList<QByteArray>{"DMT3/5/5 14:7:0\r"});
    QCOMPARE(b.clockReads, 1);
    QCOMPARE(b.prompter.messages.size(), 2);
    QCOMPARE(b.prompter.messages[1].icon, PromptIcon::Information);
    QCOMPARE(b.prompter.messages[1].text,
             QString("METER CLOCK\n\nToday is:\t\tSAT, 03/05/05\nCurrent time is:\t02:07:00 PM\n\n\n"
                     "COMPUTER CLOCK\n\nToday is:\t\tSaturday, March 05, 2005\nCurrent time is:\t14:05:09"));
}

void TestMeterCommands::clockCancelledSendsNothing()
{
    CommandBench b;
    b.prompter.answers = {true};
    b.reply = ClockReply();
    b.commands.Run(CommandId::SetMeterClock);
    // The dialog comes before the cable question, so cancelling it leaves no message and no opened
    // port. The scripted Yes goes unused.
    QVERIFY(b.chooser.offered);
    QVERIFY(b.prompter.messages.isEmpty()); // not even the cable question
    QCOMPARE(b.opener.opens, 0);
}

void TestMeterCommands::clockWithoutReplySaysSo()
{
    CommandBench b;
    b.prompter.answers = {true};
    // One byte short of the 31 that failedCommandIsToldOnce() takes as a full clock reply.
    b.reply = ClockReply().left(30);
    b.commands.Run(CommandId::DisplayMeterClock);
    QCOMPARE(b.line.written, QList<QByteArray>{"DMF"});
    QCOMPARE(b.prompter.Texts(),
             (QStringList{Text(TextId::CableQuestionContinue), Text(TextId::MeterCommandReplyCut)}));
    QVERIFY(b.owner.enabled);
    QVERIFY(!b.line.open);
}

void TestMeterCommands::clockIsReadRightBeforeItIsSent_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("match the computer's clock")
        << int(CommandId::SetMeterClockToComputer) << QByteArray("DMT03/05/05 14:05:34\r");
    QTest::newRow("display both clocks") << int(CommandId::DisplayMeterClock) << QByteArray("DMF");
}

// From 14:05:09, 20 s at the question and 5 s before the prompt make 14:05:34, the time both rows
// expect. A reading before the question would give 14:05:09, and one after the reply 14:05:37.
void TestMeterCommands::clockIsReadRightBeforeItIsSent()
{
    // The user answers the cable question 20 s after choosing the command,
    // and the meter takes 5 s more to prompt: the meter must not be set, or
    // compared, 25 s behind.
    QFETCH(int, id);
    CommandBench b;
    b.prompter.answers = {true};
    b.prompter.onAsk = [&b] { b.now = b.now.addSecs(20); };
    // The bench's prompt at 300 ms would come before the 5 s are added at 4000 ms, so a later one
    // takes its place.
    b.line.pending.clear();
    b.line.Arrive(5000, Prompt);
    b.pump.At(4000, [&b] { b.now = b.now.addSecs(5); });
    b.line.onWrite = [&b](const QByteArray&) {
        b.now = b.now.addSecs(3); // the reply is slow: still the time that was sent
        b.line.ArriveIn(3000, ClockReply());
    };
    b.commands.Run(CommandId(id));

    QTEST(b.line.written.value(0), "sent");
    // The time sent or compared and the time shown must come from one reading.
    QCOMPARE(b.clockReads, 1);
    QCOMPARE(b.prompter.messages.size(), 2);
    QVERIFY(b.prompter.messages[1].text.endsWith("Today is:\t\tSaturday, March 05, 2005\nCurrent time is:\t14:05:34"));
}

void TestMeterCommands::failedCommandIsToldOnce_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("told"); // empty: nothing

    const QString noAnswer = Text(TextId::MeterCommandNoAnswer);
    const QString cut = Text(TextId::MeterCommandReplyCut);
    const QString unknown = Text(TextId::MeterCommandReplyUnknown);
    // One setting, the clear command and the clock display: three commands with different reply
    // lengths, put through the same faults.
    const struct {
        const char* name;
        int id;
    } commands[] = {
        {"beeper", 222}, {"clear", int(CommandId::ClearMeterDatalog)}, {"clock", int(CommandId::DisplayMeterClock)}};
    for (const auto& c : commands) {
        QTest::addRow("%s: meter off", c.name) << c.id << "silent" << noAnswer;
        QTest::addRow("%s: no reply", c.name) << c.id << "noReply" << cut;
        QTest::addRow("%s: reply one short", c.name) << c.id << "short" << cut;
        QTest::addRow("%s: a zero byte in the reply", c.name) << c.id << "zero" << cut;
        // Cancel and a port that does not open expect no message from the command itself.
        QTest::addRow("%s: Cancel", c.name) << c.id << "cancel" << QString();
        QTest::addRow("%s: port does not open", c.name) << c.id << "port" << QString();
    }
    // Only settings look for a word here; the clear command takes any reply of full length.
    QTest::newRow("beeper: no expected word") << 222 << "token" << unknown;
    QTest::newRow("units: no expected word") << 290 << "token" << unknown;
}

void TestMeterCommands::failedCommandIsToldOnce()
{
    QFETCH(int, id);
    QFETCH(QString, fault);
    QFETCH(QString, told);
    CommandBench b;
    // The clear command uses both answers, the others just the first.
    b.prompter.answers = {true, true};
    const int replyLength = id == int(CommandId::DisplayMeterClock)   ? 31
                            : id == int(CommandId::ClearMeterDatalog) ? 3
                                                                      : 11;
    // Filler of the exact length each command waits for: nine, 29 or one B before the line end.
    // The faults below then spoil one thing at a time.
    b.reply = QByteArray(replyLength - 2, 'B') + "\r\n";
    if (fault == "silent")
        b.line.pending.clear();
    if (fault == "noReply")
        b.reply.clear();
    if (fault == "short")
        b.reply.chop(1);
    // The length stays right, so it is the zero byte alone that must make the reply count as cut.
    if (fault == "zero")
        b.reply[1] = '\0';
    // Eleven bytes, a full reply for the two settings that use this fault, but with no word they
    // know.
    if (fault == "token")
        b.reply = "U ??????\r\n\r";
    if (fault == "cancel") {
        b.line.pending.clear();
        b.pump.At(2000, [&] { b.owner.monitor.cancel(); });
    }
    if (fault == "port")
        b.opener.fail = true;
    b.commands.Run(CommandId(id));

    QStringList questions;
    // Questions are set apart so that what is left over in Texts() can only be the failure
    // message.
    for (const ScriptedPrompter::Message& m : b.prompter.messages)
        if (m.question)
            questions.append(m.text);
    QCOMPARE(questions.size(), id == int(CommandId::ClearMeterDatalog) ? 2 : 1);
    // The failure is told once and after all the questions; with nothing to tell, the questions
    // must be all there is.
    QCOMPARE(b.prompter.Texts(), told.isEmpty() ? questions : questions + QStringList{told});
    if (!told.isEmpty()) {
        QCOMPARE(b.prompter.messages.last().icon, PromptIcon::Warning);
        // A single entry shows that one message was shown, and false that the port was closed by
        // then.
        QCOMPARE(b.prompter.linkOpenWhenShown, QList<bool>{false}); // once the link window is gone
    }
    QVERIFY(b.owner.enabled);
    QVERIFY(!b.line.open);
}

QTEST_GUILESS_MAIN(TestMeterCommands)
#include "test_meter_commands.moc"
