#pragma once
#include <cstdint>
#include <optional>

#include <QString>

// What the about box tells of the computer.

// Installed physical memory in KB; nothing when the system will not say.
std::optional<uint64_t> PhysicalMemoryKb();

// Free space of the file system that holds `path`, in KB, and where that
// file system starts ("C:/" on Windows, a mount point elsewhere).
struct DiskSpace {
    uint64_t FreeKb = 0;
    QString Root;
};
std::optional<DiskSpace> DiskSpaceOf(const QString& path);

// The about box lines: "%lu KB", and "%lu KB Free on %c:" where the root is
// a drive letter, the mount point otherwise; "Unavailable" without a value.
QString MemoryText(std::optional<uint64_t> kb);
QString DiskSpaceText(const std::optional<DiskSpace>& space);
