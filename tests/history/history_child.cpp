// A second process on one history, for the tests: it imports while the test
// kills it, or imports in a loop while another child does the same.
//   history_child hang HISTORY READINGS   says "in transaction" halfway, then waits to be killed
//   history_child loop HISTORY SERIAL FIRST-DAY COUNT
//                                         COUNT imports of one day each, every other day from
//                                         FIRST-DAY (days after 2020-01-01); exit 1 on a failure
#include <cstdio>
#include <thread>

#include <QCoreApplication>

#include "HistoryFixture.h"
#include "history/SqliteHistory.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4)
        return 2;
    OpenedHistory opened = OpenSqliteHistory(args[2]);
    if (!opened.store) {
        std::fprintf(stderr, "%s\n", qPrintable(opened.failure.message + QLatin1Char(' ') + opened.failure.detail));
        return 1;
    }
    if (args[1] == QLatin1String("hang")) {
        const int readings = args[3].toInt();
        const DocumentRecord record = MakeRecord(QStringLiteral("KV0000009"), QDate(2020, 1, 1), readings / 4, 4);
        opened.store->Import(record, HistorySource::Download(), [&](uint32_t done, uint32_t total) {
            if (done >= total / 2) {
                std::printf("in transaction\n");
                std::fflush(stdout);
                for (;;)
                    std::this_thread::sleep_for(std::chrono::seconds(1));
            }
        });
        return 3; // never reached: the test kills it first
    }
    if (args[1] == QLatin1String("loop") && args.size() == 6) {
        const int first = args[4].toInt();
        const int count = args[5].toInt();
        for (int i = 0; i < count; ++i) {
            const DocumentRecord record = MakeRecord(args[3], QDate(2020, 1, 1).addDays(first + 2 * i), 1, 3);
            const ImportOutcome outcome = opened.store->Import(record, HistorySource::Download());
            if (!outcome.failure.Ok() || outcome.added != 3) {
                std::fprintf(stderr, "import %d: %s %s (%u added)\n", i, qPrintable(outcome.failure.message),
                             qPrintable(outcome.failure.detail), outcome.added);
                return 1;
            }
        }
        return 0;
    }
    return 2;
}
