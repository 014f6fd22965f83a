/*
 * Checks the text made from a stored download date, first one string at a time from a data table,
 * then the whole list read back from a store. The store tests build a DialogsFixture of their own,
 * and the last one fills the log through a document, so writing and reading are tested together.
 */
#include <QtTest>

#include "dialogs/DialogsFixture.h"
#include "dialogs/DownloadLogTexts.h"

class TestDownloadLogTexts : public QObject
{
    Q_OBJECT

private slots:
    void line_data();
    void line();
    void emptyProfileShowsTenEmptyLines();
    void threeDownloadsNewestFirst();
};

void TestDownloadLogTexts::line_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a leading zero in the month") << "19990104" << "01-04-1999";
    QTest::newRow("month first") << "19990414" << "04-14-1999";
    QTest::newRow("no entry") << "" << "";
    QTest::newRow("digits then letters") << "20011231xyz" << "12-31-2001";
    QTest::newRow("leading blanks") << "  20000229" << "02-29-2000";
    // The digits are read as one number and split from the right: 1999 gives day 99, month 19 and
    // year 0, with no check against the calendar.
    QTest::newRow("too short") << "1999" << "19-99-0000";
    QTest::newRow("no digits reads as 0") << "abc" << "00-00-0000";
    QTest::newRow("beyond any date: as stored") << "199901040000" << "199901040000";
}

void TestDownloadLogTexts::line()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QCOMPARE(DownloadLogText(stored), shown);
}

void TestDownloadLogTexts::emptyProfileShowsTenEmptyLines()
{
    DialogsFixture f;
    for (const QString& text : DownloadLogTexts(f.store))
        QCOMPARE(text, QString());
}

void TestDownloadLogTexts::threeDownloadsNewestFirst()
{
    DialogsFixture f;
    // Month-day-year whatever the application's and the documents' date order.
    f.settings.SetDateOrderSetting(2);
    auto doc = f.Document();
    doc->SetDateOrder(0);
    // Added oldest first, so the expected order below is the reverse of the order of adding.
    for (int32_t date : {19990104, 19990414, 20001231})
        doc->AddDownloadLogEntry(date);
    const auto texts = DownloadLogTexts(f.store);
    QCOMPARE(texts[0], QStringLiteral("12-31-2000"));
    QCOMPARE(texts[1], QStringLiteral("04-14-1999"));
    QCOMPARE(texts[2], QStringLiteral("01-04-1999"));
    for (size_t i = 3; i < texts.size(); ++i)
        QCOMPARE(texts[i], QString());
}

QTEST_GUILESS_MAIN(TestDownloadLogTexts)
#include "test_download_log_texts.moc"
