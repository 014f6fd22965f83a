/*
 * Checks the text ConsolePrompter writes to a stream. Messages are held back until Finish gets the
 * exit status, which decides their labels, while a question is answered at once with No. Each test
 * gives the prompter a temporary file and reads it back through Printed.
 */
#include <QtTest>

#include <cstdio>

#include "ConsolePrompter.h"
#include "ToolCommands.h"

namespace {
// Returns the whole file from its start, whatever the current position.
QByteArray Printed(std::FILE* file)
{
    std::fflush(file);
    std::rewind(file);
    QByteArray bytes;
    char chunk[256];
    // Reading up to the end of the file also allows the stream to be written again, which the
    // first test does after its early check.
    while (const size_t got = std::fread(chunk, 1, sizeof chunk, file))
        bytes.append(chunk, qsizetype(got));
    return bytes;
}
} // namespace

// kvr's messages are labelled by how the command ended, not by the icon the
// program would show them with.
class TestConsolePrompter : public QObject
{
    Q_OBJECT

private slots:
    void labelsFollowTheOutcome_data()
    {
        QTest::addColumn<int>("exitStatus");
        QTest::addColumn<QByteArray>("printed");

        // After success an error is labelled as a warning and a note has no label; after a failure
        // all three become errors.
        QTest::newRow("done") << int(ToolExit::Done)
                              << QByteArray("kvr: warning: went on\n  detail\nkvr: note\nkvr: warning: bad\n");
        QTest::newRow("cancelled") << int(ToolExit::Cancelled)
                                   << QByteArray("kvr: warning: went on\n  detail\nkvr: note\nkvr: warning: bad\n");
        QTest::newRow("file failed") << int(ToolExit::FileFailed)
                                     << QByteArray(
                                            "kvr: error: went on\n  detail\nkvr: error: note\nkvr: error: bad\n");
        // A plain number, since Finish takes other statuses than the ToolExit values.
        QTest::newRow("download failed") << 60
                                         << QByteArray(
                                                "kvr: error: went on\n  detail\nkvr: error: note\nkvr: error: bad\n");
    }

    void labelsFollowTheOutcome()
    {
        QFETCH(int, exitStatus);
        QFETCH(QByteArray, printed);
        std::FILE* file = std::tmpfile();
        QVERIFY(file);
        {
            ConsolePrompter prompter(file);
            prompter.Warning("went on", "detail");
            prompter.Information("note");
            prompter.Error("bad");
            QCOMPARE(Printed(file), QByteArray()); // kept until the outcome is known
            prompter.Finish(exitStatus);
            // The second call must add nothing to the file.
            prompter.Finish(exitStatus); // printed once
        }
        QCOMPARE(Printed(file), printed);
        std::fclose(file);
    }

    // A question comes after what was said before it, and is refused.
    void questionsAreAnsweredNo()
    {
        std::FILE* file = std::tmpfile();
        QVERIFY(file);
        ConsolePrompter prompter(file);
        prompter.Information("first");
        // False is the refusal.
        QVERIFY(!prompter.AskYesNo("Replace it?"));
        prompter.Finish(ToolExit::Done);
        QCOMPARE(Printed(file), QByteArray("kvr: first\nkvr: Replace it? No\n"));
        std::fclose(file);
    }
};

QTEST_GUILESS_MAIN(TestConsolePrompter)
#include "test_console_prompter.moc"
