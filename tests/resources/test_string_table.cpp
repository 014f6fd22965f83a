#include <QtTest>

#include "resources/StringTable.h"

class TestStringTable : public QObject
{
    Q_OBJECT
private slots:
    void knownAndUnknownIds()
    {
        QCOMPARE(LoadText(TextId::AppTitle), std::string_view("Kelvora"));
        QVERIFY(LoadText(-1).empty());
    }
};

QTEST_APPLESS_MAIN(TestStringTable)
#include "test_string_table.moc"
