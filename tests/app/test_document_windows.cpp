// The document windows inside the main window and the main window's title.
#include <QtTest>

#include <QMdiArea>

#include "AppFixture.h"
#include "app/DocumentFrame.h"
#include "resources/CommandIds.h"

namespace {
const QSize SmallMainWindow(640, 480);

struct WindowsFixture : AppFixture {
    bool StartAt(const QSize& size)
    {
        if (!Start())
            return false;
        CloseSplash();
        Frame().resize(size);
        if (!QTest::qWaitFor([&] { return Frame().size() == size; }))
            return false;
        QCoreApplication::processEvents();
        prompter.messages.clear(); // the disclaimer
        return Frame().size() == size;
    }

    // Readings and charts by turns: a downloaded document, then a chart of it.
    bool OpenWindow(int number)
    {
        if (number % 2 == 0)
            return Frame().RunCommand(CommandId::FileNew);
        return Frame().RunCommand(CommandId::MainChart);
    }

    std::vector<DocumentFrame*> Frames() const { return Frame().Windows().Frames(); }
};
} // namespace

class TestDocumentWindows : public QObject
{
    Q_OBJECT

private slots:
    void titleNamesTheActiveDocumentOnce_data()
    {
        QTest::addColumn<int>("windows");
        QTest::addColumn<bool>("maximise");
        QTest::addColumn<bool>("restore");
        QTest::addColumn<int>("expectedWindow"); // -1: none
        QTest::newRow("no window") << 0 << false << false << -1;
        QTest::newRow("normal window") << 1 << false << false << 0;
        QTest::newRow("maximised window") << 1 << true << false << 0;
        QTest::newRow("maximised, then restored") << 1 << true << true << 0;
        QTest::newRow("maximised, then another window opened") << 2 << true << false << 1;
    }
    void titleNamesTheActiveDocumentOnce()
    {
        QFETCH(int, windows);
        QFETCH(bool, maximise);
        QFETCH(bool, restore);
        QFETCH(int, expectedWindow);
        WindowsFixture f;
        QVERIFY(f.StartAt(SmallMainWindow));
        if (windows > 0)
            QVERIFY(f.OpenWindow(0));
        if (maximise) {
            f.Frame().ActiveFrame()->showMaximized();
            QCoreApplication::processEvents();
        }
        for (int i = 1; i < windows; ++i)
            QVERIFY(f.OpenWindow(i));
        if (restore) {
            f.Frame().ActiveFrame()->showNormal();
            QCoreApplication::processEvents();
        }

        const QString expected =
            expectedWindow < 0
                ? QStringLiteral("Kelvora")
                : QStringLiteral("Kelvora - ") + f.Frames()[std::size_t(expectedWindow)]->GetDocument()->GetTitle();
        QCOMPARE(f.Frame().windowTitle(), expected);
    }
};

QTEST_MAIN(TestDocumentWindows)
#include "test_document_windows.moc"
