// The two file types as the desktop's shared MIME database sees them, by
// their first bytes and by their names, with our MIME XML compiled by
// update-mime-database into a data folder of the test's own.
#include <QDir>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "ProgramRun.h"

namespace {

// These names have to match the ones in the MIME XML exactly, as the tests compare them as text.
// The third is what QMimeDatabase answers for data that fits no type it knows.
const QString Readings = QStringLiteral("application/x-kelvora-readings");
const QString Graph = QStringLiteral("application/x-kelvora-graph");
const QString Unknown = QStringLiteral("application/octet-stream");

// A fixture that cannot be opened comes back empty; for the rows that use it unchanged, the size
// check in magicNamesTheType then fails.
QByteArray Fixture(const QString& name)
{
    QFile file(QStringLiteral(KVR_TEST_DATA_DIR "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestFileTypes : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;

private slots:
    // QTest runs this once before the other tests. The order matters: the XML is copied, then
    // compiled, and only then is the environment pointed at the folder, ahead of the first lookup.
    void initTestCase()
    {
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
        if (tool.isEmpty())
            QFAIL("update-mime-database is missing: scripts/install-deps installs shared-mime-info");
        // The tool reads the XML files in "packages" and writes its result into the folder above.
        // That folder must be called "mime", since that is what is looked for inside a data
        // folder.
        QVERIFY(QDir().mkpath(m_data.filePath(QStringLiteral("mime/packages"))));
        QVERIFY(QFile::copy(SourcePath(QStringLiteral("src/app/desktop/kelvora-mime.xml")),
                            m_data.filePath(QStringLiteral("mime/packages/kelvora.xml"))));
        QProcess update;
        update.start(tool, {m_data.filePath(QStringLiteral("mime"))});
        // No time limit; the result is false when the tool could not be started, so the exit code
        // below is looked at only after a real run.
        QVERIFY(update.waitForFinished(-1));
        QVERIFY2(update.exitCode() == 0, update.readAllStandardError().constData());
        // Before the first QMimeDatabase, which reads the folders once.
        qputenv("XDG_DATA_HOME", m_data.path().toLocal8Bit());
    }

    void magicNamesTheType_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("readings") << Fixture(QStringLiteral("document/two-readings.kvr")) << Readings;
        // A copy of the fixture with one byte changed, so the row shows that byte 4 may also be 1
        // and the type stays the same.
        QByteArray insulin = Fixture(QStringLiteral("document/two-readings.kvr"));
        insulin[4] = 1; // download type Insulin + Datalog
        QTest::newRow("readings, insulin") << insulin << Readings;
        for (const char* name : {"main-4", "target", "day-of-week", "time-range", "xy-3", "stacked-ranges-5",
                                 "undated-time-range", "undated-xy-1"})
            QTest::newRow(name) << Fixture(QStringLiteral("graphs/%1.kvg").arg(QLatin1String(name))) << Graph;
        // The old kinds 0 and 1 of a graph begin as a readings document does:
        // only their name tells them apart.
        QTest::newRow("undated main chart") << Fixture(QStringLiteral("graphs/undated-main.kvg")) << Readings;
        // A graph whose chart kind the rules do not list must remain unknown, and must not slip
        // through as readings either.
        QTest::newRow("no chart kind") << Fixture(QStringLiteral("graphs/unknown-kind-11.kvg")) << Unknown;
        // Only the first byte differs from the valid fixture. The download type is still right, so
        // the row shows that the format number is checked as well.
        QByteArray otherFormat = Fixture(QStringLiteral("document/two-readings.kvr"));
        otherFormat[0] = 0x1f;
        QTest::newRow("other format number") << otherFormat << Unknown;
        // Bytes 4 and 5 are one number, low byte first: 2 + 1 * 256 = 258. A rule that looked at
        // byte 4 alone would not notice the 1 in byte 5.
        QByteArray download2 = Fixture(QStringLiteral("document/two-readings.kvr"));
        download2[4] = 2;
        download2[5] = 1; // 258: neither a download type nor a chart kind
        QTest::newRow("no download type") << download2 << Unknown;
    }
    void magicNamesTheType()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        // Guards against a fixture that was not read: too few bytes would otherwise show up only
        // as a puzzling type name.
        QVERIFY(bytes.size() > 8);
        QCOMPARE(QMimeDatabase().mimeTypeForData(bytes).name(), expected);
    }

    void nameWinsOverMagic_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("readings") << "document/two-readings.kvr"
                                  << "today.kvr" << Readings;
        QTest::newRow("graph") << "graphs/target.kvg"
                               << "target.kvg" << Graph;
        // The decisive row: magicNamesTheType expects Readings for these same bytes, and here the
        // .kvg extension has to turn the answer into Graph.
        QTest::newRow("undated main chart") << "graphs/undated-main.kvg"
                                            << "old.kvg" << Graph;
        // Without an extension the name says nothing, so the first bytes have to decide. The graph
        // below does the same.
        QTest::newRow("readings, no extension") << "document/two-readings.kvr"
                                                << "today" << Readings;
        QTest::newRow("graph, no extension") << "graphs/xy-3.kvg"
                                             << "chart" << Graph;
    }
    void nameWinsOverMagic()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        // The copy gives the fixture's bytes a name of the row's choosing. Each row has a folder
        // of its own, so no earlier copy is in the way; QFile::copy does not overwrite.
        QVERIFY(QFile::copy(QStringLiteral(KVR_TEST_DATA_DIR "/") + fixture, path));
        QCOMPARE(QMimeDatabase().mimeTypeForFile(path).name(), expected);
    }

    void typesHaveTheirIcons()
    {
        const QMimeDatabase mime;
        QCOMPARE(mime.mimeTypeForName(Readings).iconName(), QStringLiteral("application-x-kelvora-readings"));
        QCOMPARE(mime.mimeTypeForName(Graph).iconName(), QStringLiteral("application-x-kelvora-graph"));
        // The path is built from the icon name the database reports, so renaming either the icon
        // or its SVG without the other fails here.
        for (const QString& type : {Readings, Graph}) {
            const QString svg = SourcePath(
                QStringLiteral("src/resources/icons/desktop/%1.svg").arg(mime.mimeTypeForName(type).iconName()));
            QVERIFY2(QFile::exists(svg), qPrintable(svg));
        }
    }
};

QTEST_GUILESS_MAIN(TestFileTypes)
#include "test_file_types.moc"
