#include <QTest>

#include <set>

#include "resources/Commands.h"

class TestCommandRows : public QObject
{
    Q_OBJECT

private slots:
    void oneRowPerCommand();
};

// A second row of a command would never be found: its texts, keys or
// picture would be lost without a word.
void TestCommandRows::oneRowPerCommand()
{
    std::set<int> ids;
    for (const CommandRow& row : CommandRows())
        QVERIFY2(ids.insert(static_cast<int>(row.Id)).second, qPrintable(QString::number(static_cast<int>(row.Id))));
}

QTEST_GUILESS_MAIN(TestCommandRows)
#include "test_command_rows.moc"
