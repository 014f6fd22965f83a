// Any bytes as a readings history file, opened read-only: opening refuses
// it or gives a store whose listing, exports and check all answer, and
// nothing crashes.
#include <cstdlib>

#include <QFile>
#include <QTemporaryDir>

#include "FuzzTarget.h"
#include "history/SqliteHistory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("history.sqlite"));
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
            std::abort();
    }
    OpenedHistory opened = OpenSqliteHistory(path, HistoryAccess::ReadOnly);
    if (!opened.store) {
        if (opened.failure.Ok())
            std::abort(); // a refusal always says why
        return 0;
    }
    const MetersOutcome meters = opened.store->ListMeters();
    size_t exported = 0;
    for (const HistoryMeter& meter : meters.meters) {
        if (++exported > 4)
            break;
        const ExportOutcome all = opened.store->ExportPeriod(meter.SerialNumber, {});
        if (all.failure.Ok() && all.record.SerialNumber != meter.SerialNumber)
            std::abort();
        opened.store->ExportPeriod(meter.SerialNumber, {meter.LastReadingDate, meter.LastReadingDate});
    }
    opened.store->Check();
    return 0;
}
