#include <QtTest>

#include "AppFixture.h"
#include "framework/DocumentManager.h"
#include "resources/Menus.h"
#include "settings/ProfileKeys.h"

namespace {
bool AnyWindowVisible()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            return true;
    return false;
}

const QStringList kNoDocumentMenus{"&File", "&View", "&Options", "&Help"};
} // namespace

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void refusedDisclaimerEndsBeforeAnyWindow_data();
    void refusedDisclaimerEndsBeforeAnyWindow();
    void plainStartShowsEmptyMainWindow();
    void placementComesFromTheProfile();
    void commandLineFile_data();
    void commandLineFile();
    void unopenableFileEndsAfterOneMessage_data();
    void unopenableFileEndsAfterOneMessage();
};

void TestStartup::refusedDisclaimerEndsBeforeAnyWindow_data()
{
    QTest::addColumn<QList<bool>>("answers");
    QTest::newRow("No") << QList<bool>{false};
    QTest::newRow("box closed without an answer") << QList<bool>{};
}

void TestStartup::refusedDisclaimerEndsBeforeAnyWindow()
{
    QFETCH(QList<bool>, answers);
    AppFixture f;
    f.prompter.answers = answers;
    f.app->SetDownloadRunner(&f.download);

    QVERIFY(!f.app->InitInstance({TestFile("two-readings.kvr")}));

    QCOMPARE(f.prompter.messages.size(), 1);
    const ScriptedPrompter::Message& question = f.prompter.messages.first();
    QVERIFY(question.question);
    QCOMPARE(question.text, Text(TextId::Disclaimer));
    QCOMPARE(question.icon, PromptIcon::Error);
    QVERIFY(!f.app->MainFrame());
    QVERIFY(!AnyWindowVisible());
    QVERIFY(f.app->Documents().Documents().empty());
    QCOMPARE(f.download.runs, 0);
}

void TestStartup::plainStartShowsEmptyMainWindow()
{
    AppFixture f;
    QVERIFY(f.Start());

    CMainFrame& frame = f.Frame();
    QVERIFY(frame.isVisible());
    QCOMPARE(frame.windowTitle(), QStringLiteral("Kelvora"));
    QCOMPARE(frame.CurrentMenuResource(), int(MenuResource::NoDocument));
    QCOMPARE(TopLevelMenuTitles(frame), kNoDocumentMenus);
    // An empty profile: the top left corner, 640 by 480.
    QCOMPARE(frame.frameGeometry().topLeft(), QPoint(0, 0));
    QCOMPARE(frame.size(), QSize(640, 480));
    QVERIFY(f.app->Documents().Documents().empty());
    QCOMPARE(f.download.runs, 0);
    QCOMPARE(f.prompter.messages.size(), 1); // the disclaimer alone
}

void TestStartup::placementComesFromTheProfile()
{
    AppFixture f;
    QVERIFY(WriteWindowPlacement(f.profile, QRect(30, 40, 700, 520)));
    QVERIFY(f.Start());
    QCOMPARE(f.Frame().RestoredPlacement(), QRect(30, 40, 700, 520));

    // Shown again after being hidden: placed from the profile again.
    f.Frame().hide();
    QVERIFY(WriteWindowPlacement(f.profile, QRect(50, 60, 800, 600)));
    f.Frame().show();
    QCOMPARE(f.Frame().RestoredPlacement(), QRect(50, 60, 800, 600));
}

void TestStartup::commandLineFile_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("documents");
    QTest::newRow("a readings file") << QStringList{TestFile("two-readings.kvr")} << 1;
    QTest::newRow("after --") << QStringList{"--", TestFile("two-readings.kvr")} << 1;
    // Printing from the shell, or any other flag, does nothing.
    QTest::newRow("print flag") << QStringList{"-p", TestFile("two-readings.kvr")} << 0;
}

void TestStartup::commandLineFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, documents);
    AppFixture f;
    QVERIFY(f.Start(arguments));

    QCOMPARE(int(f.app->Documents().Documents().size()), documents);
    QCOMPARE(f.prompter.messages.size(), 1);
    QCOMPARE(f.download.runs, 0);
    if (documents == 0) {
        QCOMPARE(f.Frame().CurrentMenuResource(), int(MenuResource::NoDocument));
        return;
    }
    QVERIFY(f.Frame().isVisible());
    Document* document = f.Frame().ActiveDocument();
    QVERIFY(document);
    QCOMPARE(document->GetTitle(), QStringLiteral("two-readings.kvr"));
    QCOMPARE(f.Frame().CurrentMenuResource(), int(MenuResource::Readings));
    QCOMPARE(f.Frame().windowTitle(), QStringLiteral("Kelvora - two-readings.kvr"));
}

void TestStartup::unopenableFileEndsAfterOneMessage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("missing") << QStringLiteral("missing.kvr") << QByteArray();
    QTest::newRow("cut short") << QStringLiteral("short.kvr") << QByteArray("\x1e\x00", 2);
}

void TestStartup::unopenableFileEndsAfterOneMessage()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    AppFixture f;
    const QString path = f.folder.filePath(name);
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QVERIFY(!f.Start({path}));

    QCOMPARE(f.prompter.messages.size(), 2); // the disclaimer, then the one failure
    const ScriptedPrompter::Message& failure = f.prompter.messages.last();
    QVERIFY(!failure.question);
    QVERIFY2(failure.text.contains(name), qPrintable(failure.text));
    QVERIFY(!f.app->MainFrame()->isVisible());
    QVERIFY(f.app->Documents().Documents().empty());
}

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
