#include <QtTest>

#include <QImage>
#include <QPainter>

#include "app/CommandPictures.h"
#include "resources/Commands.h"

namespace {
// The smallest rectangle holding every pixel that is not transparent.
QRect Ink(const QImage& picture)
{
    QRect ink;
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// The icon as a button or a menu draws it, on a surface of the screen's scale.
QImage Painted(const QIcon& icon, QIcon::Mode mode, qreal scale)
{
    QImage surface(QSize(20, 20) * scale, QImage::Format_ARGB32_Premultiplied);
    surface.setDevicePixelRatio(scale);
    surface.fill(Qt::transparent);
    QPainter painter(&surface);
    icon.paint(&painter, QRect(0, 0, 20, 20), Qt::AlignCenter, mode);
    return surface;
}
} // namespace

// At 200 % the greyed pictures of the toolbar and the menus are as large
// as the others.
class TestScaledPictures : public QObject
{
    Q_OBJECT
private slots:
    void greyedPicturesAtFullSize_data();
    void greyedPicturesAtFullSize();
    void programPictureAsDrawnFromItsFile_data();
    void programPictureAsDrawnFromItsFile();
};

void TestScaledPictures::greyedPicturesAtFullSize_data()
{
    QTest::addColumn<int>("command");
    for (CommandId command : ToolbarButtons())
        if (command != ToolbarSeparator)
            QTest::addRow("%d", static_cast<int>(command)) << static_cast<int>(command);
}

void TestScaledPictures::greyedPicturesAtFullSize()
{
    QFETCH(int, command);
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    const QIcon icon = CommandPicture(CommandId(command));

    const QPixmap normal = icon.pixmap(QSize(20, 20), QIcon::Normal);
    const QPixmap greyed = icon.pixmap(QSize(20, 20), QIcon::Disabled);
    QCOMPARE(greyed.deviceIndependentSize(), QSizeF(20, 20));
    QCOMPARE(greyed.devicePixelRatio(), 2.0);
    QCOMPARE(Ink(greyed.toImage()), Ink(normal.toImage()));

    const QRect ink = Ink(Painted(icon, QIcon::Normal, 2.0));
    QVERIFY(ink.width() > 20);
    QCOMPARE(Ink(Painted(icon, QIcon::Disabled, 2.0)), ink);
}

void TestScaledPictures::programPictureAsDrawnFromItsFile_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QIcon::Mode>("mode");
    for (int side : {16, 48, 96}) {
        QTest::addRow("%d normal", side) << side << QIcon::Normal;
        QTest::addRow("%d greyed", side) << side << QIcon::Disabled;
        QTest::addRow("%d selected", side) << side << QIcon::Selected;
    }
}

// The windows, the splash and the about box show the same pixels as an icon
// read from the file would give them.
void TestScaledPictures::programPictureAsDrawnFromItsFile()
{
    QFETCH(int, side);
    QFETCH(QIcon::Mode, mode);
    const QPixmap fromFile = QIcon(QStringLiteral(":/icons/kelvora.svg")).pixmap(QSize(side, side), mode);
    const QPixmap drawn = ProgramPicture().pixmap(QSize(side, side), mode);
    QVERIFY(!fromFile.isNull());
    QCOMPARE(drawn.deviceIndependentSize(), fromFile.deviceIndependentSize());
    QCOMPARE(drawn.devicePixelRatio(), fromFile.devicePixelRatio());
    QCOMPARE(drawn.toImage().convertToFormat(QImage::Format_ARGB32),
             fromFile.toImage().convertToFormat(QImage::Format_ARGB32));
}

int main(int argc, char* argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    TestScaledPictures test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_scaled_pictures.moc"
