// Every place that states the version states the one of CMake's project().
#include <QRegularExpression>
#include <QtTest>

#include "ProgramRun.h"

// KVR_VERSION has to be a string literal: the rows below join it to the text beside it at compile
// time.
class TestVersions : public QObject
{
    Q_OBJECT

private slots:
    void programsPrintTheVersion_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("expected");
        // The whole output is compared, so the final newline belongs to the expected text and any
        // extra line fails the row.
        QTest::newRow("kelvora") << "src/app/kelvora"
                                 << "kelvora (Kelvora) " KVR_VERSION "\n";
        QTest::newRow("kvr") << "tools/kvr/kvr"
                             << "kvr (Kelvora) " KVR_VERSION "\n";
        QTest::newRow("kelvora-metersim") << "tools/metersim/kelvora-metersim"
                                          << "kelvora-metersim (Kelvora) " KVR_VERSION "\n";
    }
    void programsPrintTheVersion()
    {
        QFETCH(QString, program);
        QFETCH(QString, expected);
        QCOMPARE(RunForOutput(BuiltPath(program), {QStringLiteral("--version")}), expected);
    }

    // The first match of each pattern in its file is the newest version.
    void filesStateTheVersion_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("pattern");
        // The raw strings use the delimiter re because some patterns contain a closing parenthesis
        // followed by a quote, which would end a plain raw string. Each pattern captures the
        // version alone as group 1: "Kelvora 1.2 (" gives "1.2".
        QTest::newRow("NEWS") << "NEWS"
                              << R"re(^Kelvora (\S+) \()re";
        QTest::newRow("changelog") << "debian/changelog"
                                   << R"re(^kelvora \(([^)]+)\))re";
        // This pattern has no line anchor, so the element may be indented.
        QTest::newRow("metainfo") << "src/app/desktop/io.github.kelvora.Kelvora.metainfo.xml"
                                  << R"re(<release version="([^"]+)")re";
        QTest::newRow("kelvora.1") << "data/man/kelvora.1"
                                   << R"re(^\.TH .* "Kelvora ([^"]+)")re";
        QTest::newRow("kvr.1") << "data/man/kvr.1"
                               << R"re(^\.TH .* "Kelvora ([^"]+)")re";
        QTest::newRow("kelvora-metersim.1") << "data/man/kelvora-metersim.1"
                                            << R"re(^\.TH .* "Kelvora ([^"]+)")re";
    }
    void filesStateTheVersion()
    {
        QFETCH(QString, file);
        QFETCH(QString, pattern);
        const QString text = ReadText(SourcePath(file));
        // An empty text is reported with the file's name, apart from a file that has text but no
        // match.
        QVERIFY2(!text.isEmpty(), qPrintable(file));
        // MultilineOption lets ^ match at the start of every line and not just at the start of the
        // file.
        const QRegularExpressionMatch match =
            QRegularExpression(pattern, QRegularExpression::MultilineOption).match(text);
        QVERIFY2(match.hasMatch(), qPrintable(file));
        QCOMPARE(match.captured(1), QStringLiteral(KVR_VERSION));
    }
};

QTEST_GUILESS_MAIN(TestVersions)
#include "test_versions.moc"
