// kvr print: the readings report as a PDF file without a display, all
// readings in document order or the header block alone, a file that cannot
// be written, and the command lines refused.
#include <QtTest>

#include "support/PdfText.h"
#include "tools/KvrRun.h"

namespace {
// The pages' text in columns (a 10-point fixed-pitch character is 6 points wide).
QStringList PdfLines(const QString& path)
{
    // Form feeds are kept inside the lines, since the split is at line feeds alone; the page count
    // further down relies on them.
    return PdfText(path, QStringLiteral("6")).split(u'\n');
}

// Runs kvr without a display, as on a server.
KvrResult RunHeadless(const KvrBench& bench, const QStringList& arguments)
{
    // Builds the child's environment from a copy of this process's own and takes out the variables
    // that would name a display or a Qt platform, so kvr must get along without them. The
    // configuration folder is then pointed at the bench's, away from that of the user who runs the
    // tests.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), bench.configHome);
    // Qt's own note about a shared runtime folder is no message of kvr's.
    const QString runtime = bench.dir.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    // Qt warns on standard error when the runtime folder is open to others, and the report test
    // demands an empty standard error. The folder has to exist before its permissions can be set.
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(bench.workDir);
    process.start(KvrBench::Program(), arguments);
    return KvrBench::Finish(process);
}
} // namespace

class TestKvrPrint : public QObject
{
    Q_OBJECT

private slots:
    void printsEveryReadingWithoutADisplay()
    {
        KvrBench bench;
        const QString pdf = bench.dir.filePath(QStringLiteral("report.pdf"));
        const KvrResult run = RunHeadless(bench, {"print", Fixture(), "-o", pdf});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.isEmpty(), run.err);
        QVERIFY(run.out.isEmpty());
        QVERIFY(ReadAll(pdf).startsWith("%PDF"));

        const QStringList lines = PdfLines(pdf);
        // value(0) gives an empty string when no line matches, so the next check fails with the
        // page's text as its message and no index runs out of range.
        const QString header = lines.filter(QStringLiteral("Page 1")).value(0);
        QVERIFY2(header.contains(QStringLiteral("two-readings.kvr")), qPrintable(lines.join(u'\n')));
        QVERIFY(!lines.filter(QStringLiteral("Meter serial number:  S12345678")).isEmpty());
        const QStringList readings = lines.filter(QRegularExpression(QStringLiteral("^ +[12]      ")));
        // Leaves the test when a row is missing, which keeps readings[0] and readings[1] below
        // within range.
        QCOMPARE(readings.size(), 2);
        QVERIFY(readings[0].contains(QStringLiteral("  1      ")) &&
                readings[0].contains(QStringLiteral("Pre Breakfast")));
        QVERIFY(readings[1].contains(QStringLiteral("  2      ")));
        // Each line starts at the left margin.
        const qsizetype left = header.indexOf(QStringLiteral("two-readings"));
        // The row number has two blanks before it that belong to the row: if the file name in the
        // header starts at column 8, the 1 has to stand at column 10.
        QCOMPARE(readings[0].indexOf(QStringLiteral("1")) - 2, left);
    }

    void selectedNoneHoldsTheHeaderBlockAlone()
    {
        KvrBench bench;
        const QString pdf = bench.dir.filePath(QStringLiteral("header.pdf"));
        QCOMPARE(RunHeadless(bench, {"print", Fixture(), "--selected-none", "-o", pdf}).exitCode, 0);
        const QStringList lines = PdfLines(pdf);
        QVERIFY2(!lines.filter(QStringLiteral("Event/Insulin Type")).isEmpty(), qPrintable(lines.join(u'\n')));
        // The header block still counts both readings of the document; it is the rows that are
        // gone, as the missing "Pre Breakfast" of the first reading shows.
        QVERIFY(!lines.filter(QStringLiteral("Readings used:  2")).isEmpty());
        QVERIFY(lines.filter(QStringLiteral("Pre Breakfast")).isEmpty());
        QCOMPARE(lines.join(u'\n').count(u'\f'), 1);
    }

    void unwritableFileFailsAndLeavesNoFile()
    {
        KvrBench bench;
        const QString pdf = bench.dir.filePath(QStringLiteral("missing/report.pdf"));
        const KvrResult run = bench.Run({"print", Fixture(), "-o", pdf});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains("Could not write the printed pages.") && run.err.contains("missing/report.pdf"),
                 run.err);
        QVERIFY(!QFile::exists(pdf));

        // The second failure is on the input side, as none.kvr does not exist. out.pdf is a
        // relative name, so it would appear in the bench's working folder, and it must not be left
        // there when the input cannot be read.
        const KvrResult unreadable = bench.Run({"print", bench.dir.filePath("none.kvr"), "-o", "out.pdf"});
        QCOMPARE(unreadable.exitCode, 2);
        QVERIFY(!QFile::exists(QDir(bench.workDir).filePath("out.pdf")));
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("hint");
        // Shared by the rows for print; the last row runs an export and so expects the hint of
        // that command.
        const QByteArray print("Try 'kvr print --help'.");
        QTest::newRow("without -o") << QStringList{"print", "a.kvr"} << print;
        QTest::newRow("to a picture") << QStringList{"print", "a.kvr", "-o", "a.png"} << print;
        QTest::newRow("without a file") << QStringList{"print", "-o", "a.pdf"} << print;
        QTest::newRow("a value to a flag")
            << QStringList{"print", "a.kvr", "-o", "a.pdf", "--selected-none=yes"} << print;
        QTest::newRow("the flag twice") << QStringList{"print", "a.kvr",           "-o",
                                                       "a.pdf", "--selected-none", "--selected-none"}
                                        << print;
        QTest::newRow("another command's flag")
            << QStringList{"print", "a.kvr", "-o", "a.pdf", "--oldest-first"} << print;
        QTest::newRow("the flag on an export")
            << QStringList{"export-text", "a.kvr", "--selected-none"} << QByteArray("Try 'kvr export-text --help'.");
    }
    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, hint);
        KvrBench bench;
        const KvrResult run = bench.Run(arguments);
        QCOMPARE(run.exitCode, 64);
        QVERIFY2(run.err.startsWith("kvr: ") && run.err.endsWith(hint + '\n'), run.err);
        // a.pdf and a.png in these lines are relative names, so an empty working folder shows that
        // the refused line wrote nothing.
        QCOMPARE(QDir(bench.workDir).entryList(QDir::Files), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestKvrPrint)
#include "test_kvr_print.moc"
