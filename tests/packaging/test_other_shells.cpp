// The zsh and fish completions of kvr, read by their own shells. A shell
// that is not installed skips its row with NOT CHECKED, which CTest shows
// as a skipped test.
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include "ProgramRun.h"

class TestOtherShells : public QObject
{
    Q_OBJECT

private slots:
    void shellsReadTheirCompletion_data()
    {
        QTest::addColumn<QString>("shell");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("zsh") << "zsh" << QStringList{"-n", SourcePath(QStringLiteral("data/completions/_kvr"))};
        QTest::newRow("fish") << "fish"
                              << QStringList{"--no-execute", SourcePath(QStringLiteral("data/completions/kvr.fish"))};
    }
    void shellsReadTheirCompletion()
    {
        QFETCH(QString, shell);
        QFETCH(QStringList, arguments);
        const QString program = QStandardPaths::findExecutable(shell);
        if (program.isEmpty())
            QSKIP(qPrintable("NOT CHECKED: " + shell + " is not installed, so its completion of kvr was not read"));
        QProcess process;
        process.start(program, arguments);
        QVERIFY(process.waitForFinished(-1));
        QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
    }

    // What fish offers, as a user at the prompt sees it.
    void fishCompletes()
    {
        const QString fish = QStandardPaths::findExecutable(QStringLiteral("fish"));
        if (fish.isEmpty())
            QSKIP("NOT CHECKED: fish is not installed");
        const QString script = QStringLiteral("source %1; complete -C 'kvr st'; complete -C 'kvr chart f --kind ti'; "
                                              "complete -C 'kvr --history h history ex'")
                                   .arg(SourcePath(QStringLiteral("data/completions/kvr.fish")));
        QProcess process;
        process.start(fish, {QStringLiteral("--no-config"), QStringLiteral("-c"), script});
        QVERIFY(process.waitForFinished(-1));
        QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()),
                 QStringLiteral("stats\tThe statistics report of a .kvr file\ntimerange\tThe kind of chart\n"
                                "export\tA period of one meter as a .kvr file\n"));
    }
};

QTEST_GUILESS_MAIN(TestOtherShells)
#include "test_other_shells.moc"
