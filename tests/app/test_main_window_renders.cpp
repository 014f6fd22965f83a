#include <QtTest>

#include <QImage>
#include <QSet>

#include "AppFixture.h"

class TestMainWindowRenders : public QObject
{
    Q_OBJECT
private slots:
    void mainWindowIsNotBlank();
};

// Not a pixel comparison: the window with a readings document must show
// its menu bar, toolbar pictures, status bar and document window, so the
// picture holds many colours, and its menu bar area is not one flat colour.
void TestMainWindowRenders::mainWindowIsNotBlank()
{
    AppFixture f;
    QVERIFY(f.Start({TestFile("two-readings.kvr")}));
    AppFixture::CloseSplash();
    QVERIFY(QTest::qWaitForWindowExposed(&f.Frame()));

    const QImage image = f.Frame().grab().toImage();
    QCOMPARE(image.size(), f.Frame().size());
    image.save(QStringLiteral(KVR_BINARY_DIR "/test-profiles/main-window.png"));

    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    QVERIFY2(colours.size() > 20, qPrintable(QString::number(colours.size())));

    const QRect toolbar = f.Frame().ToolBar()->geometry();
    QSet<QRgb> toolbarColours;
    for (int x = toolbar.left(); x < toolbar.right(); ++x)
        toolbarColours.insert(image.pixel(x, toolbar.center().y()));
    QVERIFY2(toolbarColours.size() > 5, qPrintable(QString::number(toolbarColours.size())));
}

QTEST_MAIN(TestMainWindowRenders)
#include "test_main_window_renders.moc"
