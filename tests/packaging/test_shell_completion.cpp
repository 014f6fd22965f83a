// The bash completion of kvr, run in a bash child for a few words, and its
// commands against kvr's own help.
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "ProgramRun.h"

namespace {

// What the bash completion offers for WORDS, the cursor on the last word,
// in FOLDER; one entry a line, sorted.
QStringList BashCompletion(const QStringList& words, const QString& folder)
{
    // The words reach the script as positional parameters, so none of them needs quoting. After
    // the shift only they are left in $@, and COMP_CWORD counts from zero: for "kvr st" $# is 2
    // and the index is 1.
    QString script = QStringLiteral("source \"$1\"; shift; COMP_WORDS=(\"$@\"); COMP_CWORD=$(($# - 1)); "
                                    "COMPREPLY=(); _kvr; printf '%s\\n' \"${COMPREPLY[@]}\"");
    QProcess bash;
    // File names are completed relative to the working directory, so the files made in
    // initTestCase are offered by their bare names.
    bash.setWorkingDirectory(folder);
    // The "bash" after the script becomes $0, which puts the completion file in $1. The two --no
    // options keep a user's startup files from changing the result.
    bash.start(QStringLiteral("bash"), QStringList{"--norc", "--noprofile", "-c", script, "bash",
                                                   SourcePath(QStringLiteral("data/completions/kvr.bash"))} +
                                           words);
    // The error is returned as an entry of the list, so the caller's comparison fails and shows
    // what bash wrote.
    if (!bash.waitForFinished(-1) || bash.exitCode() != 0)
        return {QStringLiteral("bash failed: ") + QString::fromUtf8(bash.readAllStandardError())};
    // With an empty COMPREPLY printf still writes one newline. Skipping empty parts turns that
    // into an empty list, which the row with no offers expects.
    QStringList offered = QString::fromUtf8(bash.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    offered.sort();
    return offered;
}

} // namespace

class TestShellCompletion : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

private slots:
    void initTestCase()
    {
        // A missing bash fails here instead of skipping, and a failure in initTestCase keeps the
        // other tests from running.
        QVERIFY(!QStandardPaths::findExecutable(QStringLiteral("bash")).isEmpty());
        // Only the names matter, so the files stay empty. Their different first letters let a one
        // or two letter prefix pick out a single file.
        for (const char* name : {"today.kvr", "chart.kvg", "notes.txt"}) {
            QFile file(m_folder.filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }

    void bashCompletes_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("command") << QStringList{"kvr", "st"} << QStringList{"stats"};
        QTest::newRow("commands with e") << QStringList{"kvr", "ex"} << QStringList{"export-csv", "export-text"};
        QTest::newRow("option") << QStringList{"kvr", "export-csv", "today.kvr", "--p"} << QStringList{"--plain"};
        QTest::newRow("kind") << QStringList{"kvr", "chart", "today.kvr", "--kind", "t"}
                              << QStringList{"target", "timerange"};
        // An empty last word stands for Tab pressed after a space: everything possible at that
        // place is offered.
        QTest::newRow("port") << QStringList{"kvr", "download", "--port", ""} << QStringList{"1", "2", "3", "4"};
        QTest::newRow("document") << QStringList{"kvr", "stats", "to"} << QStringList{"today.kvr"};
        QTest::newRow("output") << QStringList{"kvr", "render", "chart.kvg", "-o", "n"} << QStringList{"notes.txt"};
        // Expected lists must be written in sorted order, where the dashes of an option come
        // before letters.
        QTest::newRow("meter action") << QStringList{"kvr", "meter", ""}
                                      << QStringList{"--help", "clear", "set", "show"};
        QTest::newRow("meter setting") << QStringList{"kvr", "meter", "set", "d"} << QStringList{"date-format"};
        QTest::newRow("clock action") << QStringList{"kvr", "clock", "s"} << QStringList{"set", "show", "sync"};
        QTest::newRow("nothing after dump's file") << QStringList{"kvr", "dump", "--x"} << QStringList{};
        QTest::newRow("history action") << QStringList{"kvr", "history", ""}
                                        << QStringList{"--help", "backup", "check", "export", "import", "list"};
        QTest::newRow("history export option") << QStringList{"kvr", "history", "export", "--meter", "KV1", "--"}
                                               << QStringList{"--from", "--help", "--meter", "--output", "--to"};
        // The option and its value take up two words, so the command is looked for at the fourth
        // word, and just these three are offered there.
        QTest::newRow("after the history file")
            << QStringList{"kvr", "--history", "notes.txt", ""} << QStringList{"download", "history", "summary"};
        QTest::newRow("summary of the history")
            << QStringList{"kvr", "summary", "--h"} << QStringList{"--help", "--history"};
    }
    void bashCompletes()
    {
        QFETCH(QStringList, words);
        QFETCH(QStringList, expected);
        QCOMPARE(BashCompletion(words, m_folder.path()), expected);
    }

    // A command that kvr's help lists and the completion does not offer
    // would be one a user never finds by Tab.
    void bashOffersEveryCommandOfTheHelp()
    {
        const QString help = RunForOutput(BuiltPath(QStringLiteral("tools/kvr/kvr")), {"--help"});
        const qsizetype start = help.indexOf(QLatin1String("Commands:\n"));
        QVERIFY(start >= 0);
        // The search for the blank line begins at the heading, so blank lines earlier in the help
        // do not cut the list short.
        const QString list = help.mid(start, help.indexOf(QLatin1String("\n\n"), start) - start);
        const QStringList offered = BashCompletion({QStringLiteral("kvr"), QString()}, m_folder.path());
        QStringList missing;
        // Exactly two spaces must precede the name, so lines indented further are passed over. A
        // line "  export-csv FILE" gives "export-csv".
        const QRegularExpression command(QStringLiteral("^  ([a-z][a-z-]*)"), QRegularExpression::MultilineOption);
        for (const QRegularExpressionMatch& match : command.globalMatch(list)) {
            if (!offered.contains(match.captured(1)))
                missing << match.captured(1);
        }
        // Fails on an empty or failed answer from bash even if the pattern found no command in the
        // help, when missing would be empty too.
        QVERIFY(offered.contains(QStringLiteral("download")));
        QVERIFY2(missing.isEmpty(), qPrintable("not offered: " + missing.join(u' ')));
    }
};

// Child processes and files need no display, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestShellCompletion)
#include "test_shell_completion.moc"
