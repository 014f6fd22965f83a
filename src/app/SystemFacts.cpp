/*
 * Reads the memory size and free disk space from the system in KB and formats them for display. A
 * failed query becomes an empty optional, which the text functions turn into the "unavailable"
 * text.
 */
#include "app/SystemFacts.h"

#include <unistd.h>

#include <QStorageInfo>

#include "framework/Text.h"

std::optional<uint64_t> PhysicalMemoryKb()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0)
        return std::nullopt;
    // The page size is reduced to KB first, which keeps the product small: 1,000,000 pages of 4096
    // bytes give 1,000,000 * 4 = 4,000,000 KB.
    return uint64_t(pages) * (uint64_t(pageSize) / 1024);
}

std::optional<DiskSpace> DiskSpaceOf(const QString& path)
{
    const QStorageInfo storage(path);
    if (!storage.isValid() || !storage.isReady() || storage.bytesAvailable() < 0)
        return std::nullopt;
    return DiskSpace{uint64_t(storage.bytesAvailable()) / 1024, storage.rootPath()};
}

QString MemoryText(std::optional<uint64_t> kb)
{
    if (!kb)
        return Text(TextId::AboutUnavailable);
    return QString::asprintf(LoadText(TextId::AboutMemoryKb).data(), static_cast<unsigned long>(*kb));
}

QString DiskSpaceText(const std::optional<DiskSpace>& space)
{
    if (!space)
        return Text(TextId::AboutUnavailable);
    const QString& root = space->Root;
    // A root of "c:/" counts as a drive and is shown as 'C'; "/home" does not and is shown whole.
    const bool driveLetter = root.size() >= 2 && root[0].isLetter() && root[1] == u':';
    if (driveLetter)
        return QString::asprintf(LoadText(TextId::AboutDiskFreeKb).data(), static_cast<unsigned long>(space->FreeKb),
                                 root[0].toUpper().toLatin1());
    return QString::asprintf(LoadText(TextId::AboutDiskFreeOnMount).data(), static_cast<unsigned long>(space->FreeKb),
                             root.toUtf8().constData());
}
