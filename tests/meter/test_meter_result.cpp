#include <QtTest>

#include <set>

#include "model/MeterResult.h"
#include "resources/StringTable.h"

// The result codes are what files of the past, the document's messages and
// kvr's exit statuses are keyed on: each stands for one result and no other.
class TestMeterResult : public QObject
{
    Q_OBJECT

private slots:
    void everyResultRoundTrips()
    {
        std::set<int> codes;
        for (MeterResult result : AllMeterResults) {
            QVERIFY2(codes.insert(int(result)).second, qPrintable(QString::number(int(result))));
            QCOMPARE(MeterResultFromCode(int(result)), std::optional<MeterResult>(result));
            const TextId text = MeterResultText(result);
            QCOMPARE(MeterResultText(int(result)), text);
            if (text != TextId::None)
                QVERIFY(!LoadText(text).empty());
        }
    }

    void unknownCodesShowNothing_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("zero") << 0;
        QTest::newRow("between two codes") << -15;
        QTest::newRow("positive") << 2;
    }
    void unknownCodesShowNothing()
    {
        QFETCH(int, code);
        QCOMPARE(MeterResultFromCode(code), std::optional<MeterResult>());
        QCOMPARE(MeterResultText(code), TextId::None);
    }
};

QTEST_APPLESS_MAIN(TestMeterResult)
#include "test_meter_result.moc"
