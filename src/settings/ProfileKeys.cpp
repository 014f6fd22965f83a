/*
 * Turns the settings named in ProfileKeys.h into calls on a ProfileStore. The key builders number
 * the entries of a group, and the readers and writers of that group share them, so both sides
 * agree on the names. No state is held here: each call goes back to the store passed in, which
 * looks at its file or memory again. A group is read or written key by key, not as one unit, so a
 * change to the file in between can show up in part of a result.
 */
#include "settings/ProfileKeys.h"

#include <algorithm>
#include <limits>

#include "settings/ProfileStore.h"

namespace {

// A hand-edited size may be no size at all, which reads as the default, or
// reach past the coordinates a QRect can hold (it adds origin and size), where
// it is cut.
int WindowSpan(int origin, int span, int defaultSpan)
{
    // Taken in 64 bits because a negative origin would overflow int: from -100 the room is the
    // largest int plus 100, and any span then fits. From 100, a stored span of the largest int is
    // cut by 100.
    const qint64 room = qint64(std::numeric_limits<int>::max()) - origin;
    return int(std::min<qint64>(span < 1 ? defaultSpan : span, room));
}

const char* GlucoseBandPrefix(GlucoseUnit unit)
{
    // Any unit other than MgdL gets the mmol/L prefix; ReadGraphGlucoseRanges picks its defaults
    // by the same test, so names and defaults stay paired.
    return unit == GlucoseUnit::MgdL ? "MGDL_" : "MMOLL_";
}

} // namespace

QString ProfileKey::TimeRangeKey(int index)
{
    return QString::asprintf("Range%d", index);
}

QString ProfileKey::GlucoseBandLowKey(GlucoseUnit unit, int band)
{
    return QString::asprintf("%sLow%d", GlucoseBandPrefix(unit), band);
}

QString ProfileKey::GlucoseBandHighKey(GlucoseUnit unit, int band)
{
    return QString::asprintf("%sHigh%d", GlucoseBandPrefix(unit), band);
}

QString ProfileKey::DownloadLogKey(int index)
{
    return QString::asprintf("L%d", index);
}

QString ProfileKey::RecentFileKey(int index)
{
    return QString::asprintf("File%d", index + 1);
}

QString ProfileKey::PortDeviceKey(int port)
{
    return QString::asprintf("COM%d", port);
}

// Ports count from 1 but the Linux devices from 0, so port 2 gives "/dev/ttyS1".
QString ProfileKey::DefaultPortDevice(int port)
{
#ifdef Q_OS_WIN
    return QString::asprintf("COM%d", port);
#else
    // The usual mapping of COM1..COM4 on Linux.
    return QString::asprintf("/dev/ttyS%d", port - 1);
#endif
}

int ReadSetting(const ProfileStore& store, const ProfileIntKey& key)
{
    // The default also stands in for a text that is no integer or does not fit an int. Any other
    // number comes back as stored, so callers check its range themselves.
    return store.ReadInt(QLatin1String(key.Section), QLatin1String(key.Key), key.Default);
}

bool WriteSetting(ProfileStore& store, const ProfileIntKey& key, int value)
{
    return store.WriteInt(QLatin1String(key.Section), QLatin1String(key.Key), value);
}

int ReadPortNumber(const ProfileStore& store)
{
    return ReadSetting(store, ProfileKey::Port);
}

QString ReadPortDevice(const ProfileStore& store, int port)
{
    return store.ReadText(QLatin1String(ProfileKey::Ports), ProfileKey::PortDeviceKey(port),
                          ProfileKey::DefaultPortDevice(port));
}

int ReadDelimiter(const ProfileStore& store)
{
    return ReadSetting(store, ProfileKey::Delimiter);
}

bool ReadKeepDownloadsInHistory(const ProfileStore& store)
{
    // Any number but 0 means yes. A word such as "no" is not a number and reads as the default 1,
    // so it means yes as well.
    return ReadSetting(store, ProfileKey::KeepDownloadsInHistory) != 0;
}

QString ReadHistoryFile(const ProfileStore& store)
{
    // A text of blanks alone becomes empty here and so counts as the usual place.
    return store.ReadText(QLatin1String(ProfileKey::History), QLatin1String(ProfileKey::HistoryFile)).trimmed();
}

std::array<int, ProfileKey::TimeRangeBoundCount> ReadTimeRangeBounds(const ProfileStore& store)
{
    std::array<int, ProfileKey::TimeRangeBoundCount> bounds{};
    // Each bound falls back by itself: with only "Range2" missing, the result is the stored bounds
    // with 1100 in third place. Their order is not checked.
    for (int i = 0; i < ProfileKey::TimeRangeBoundCount; ++i)
        bounds[i] = store.ReadInt(QLatin1String(ProfileKey::LogBookRanges), ProfileKey::TimeRangeKey(i),
                                  ProfileKey::TimeRangeBoundDefaults[i]);
    return bounds;
}

std::array<int, ProfileKey::GlucoseBandBoundCount> ReadGraphGlucoseRanges(const ProfileStore& store, GlucoseUnit unit)
{
    const QLatin1String section(ProfileKey::GraphBGRanges);
    const auto& defaults =
        unit == GlucoseUnit::MgdL ? ProfileKey::MgdlGlucoseBandDefaults : ProfileKey::MmolGlucoseBandDefaults;
    std::array<int, ProfileKey::GlucoseBandBoundCount> bounds{};
    for (int band = 0; band < ProfileKey::GlucoseBandCount; ++band) {
        // Band 2 fills places 4 and 5, in mg/dL from "MGDL_Low2" and "MGDL_High2" with defaults
        // 111 and 160.
        bounds[2 * band] = store.ReadInt(section, ProfileKey::GlucoseBandLowKey(unit, band), defaults[2 * band]);
        bounds[2 * band + 1] =
            store.ReadInt(section, ProfileKey::GlucoseBandHighKey(unit, band), defaults[2 * band + 1]);
    }
    return bounds;
}

QRect ReadWindowPlacement(const ProfileStore& store)
{
    // The origin is read first because the room left for each span depends on it.
    const int left = ReadSetting(store, ProfileKey::HorizPos);
    const int top = ReadSetting(store, ProfileKey::VertPos);
    return QRect(left, top, WindowSpan(left, ReadSetting(store, ProfileKey::Width), ProfileKey::Width.Default),
                 WindowSpan(top, ReadSetting(store, ProfileKey::Height), ProfileKey::Height.Default));
}

std::array<QString, ProfileKey::DownloadLogSize> ReadDownloadLog(const ProfileStore& store)
{
    std::array<QString, ProfileKey::DownloadLogSize> entries;
    for (int i = 0; i < ProfileKey::DownloadLogSize; ++i)
        entries[i] = store.ReadText(QLatin1String(ProfileKey::Log), ProfileKey::DownloadLogKey(i));
    return entries;
}

bool WriteTimeRangeBounds(ProfileStore& store, const std::array<int, ProfileKey::TimeRangeBoundCount>& bounds)
{
    for (int i = 0; i < ProfileKey::TimeRangeBoundCount; ++i) {
        // Each key is saved on its own, so after a failure the bounds before it keep their new
        // values.
        if (!store.WriteInt(QLatin1String(ProfileKey::LogBookRanges), ProfileKey::TimeRangeKey(i), bounds[i]))
            return false;
    }
    return true;
}

bool WriteGraphGlucoseRanges(ProfileStore& store, GlucoseUnit unit,
                             const std::array<int, ProfileKey::GlucoseBandBoundCount>& bounds)
{
    const QLatin1String section(ProfileKey::GraphBGRanges);
    for (int band = 0; band < ProfileKey::GlucoseBandCount; ++band) {
        if (!store.WriteInt(section, ProfileKey::GlucoseBandLowKey(unit, band), bounds[2 * band])
            || !store.WriteInt(section, ProfileKey::GlucoseBandHighKey(unit, band), bounds[2 * band + 1]))
            return false;
    }
    return true;
}

bool WriteWindowPlacement(ProfileStore& store, const QRect& rect)
{
    // A width or height below 1 is written as it is, but ReadWindowPlacement gives back the
    // default in its place.
    return WriteSetting(store, ProfileKey::HorizPos, rect.x()) && WriteSetting(store, ProfileKey::VertPos, rect.y())
        && WriteSetting(store, ProfileKey::Width, rect.width())
        && WriteSetting(store, ProfileKey::Height, rect.height());
}

bool WriteDownloadLog(ProfileStore& store, const std::array<QString, ProfileKey::DownloadLogSize>& entries)
{
    // Empty entries are written too; skipping them would leave an older date in the profile under
    // that key.
    for (int i = 0; i < ProfileKey::DownloadLogSize; ++i) {
        if (!store.WriteText(QLatin1String(ProfileKey::Log), ProfileKey::DownloadLogKey(i), entries[i]))
            return false;
    }
    return true;
}
