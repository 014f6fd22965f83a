#pragma once
#include <array>

#include <QRect>
#include <QString>

#include "model/GlucoseUnit.h"

class ProfileStore;

// Every section, key and default of the profile, and the readers of the keys
// that are read where they are used. Nothing is written at installation: a
// missing key reads as its default.

// One integer key and the default its readers apply.
struct ProfileIntKey {
    const char* Section;
    const char* Key;
    int Default;
};

namespace ProfileKey {
// The application's target bands, mg/dL and tenths of mmol/L (cached).
inline constexpr ProfileIntKey MgdlTargetLow{"Target", "MGDL_Low", 80};
inline constexpr ProfileIntKey MgdlTargetHigh{"Target", "MGDL_High", 120};
inline constexpr ProfileIntKey MmolTargetLow{"Target", "MMOLL_Low", 44};
inline constexpr ProfileIntKey MmolTargetHigh{"Target", "MMOLL_High", 66};

// Which readings the readings print uses (cached).
inline constexpr ProfileIntKey PrintChoice{"Printing", "Data", 0};

// Document display settings (cached).
inline constexpr ProfileIntKey DateOrderSetting{"DocLoad", "DateDF", 0};
inline constexpr ProfileIntKey ClockFormatSetting{"DocLoad", "TimeDF", 0};
inline constexpr ProfileIntKey UnitSetting{"DocLoad", "UnitDF", 0};
inline constexpr ProfileIntKey TargetSourceSetting{"DocLoad", "TargetFormat", 0};
inline constexpr ProfileIntKey GraphReadingsSetting{"DocLoad", "GraphDisplay", 0};
inline constexpr ProfileIntKey StackedBarGroupsSetting{"DocLoad", "StackedXAxis", 0};

// The meter's serial port number, and the logbook's column separator
// (a character code; 92 is the backslash).
inline constexpr ProfileIntKey Port{"Settings", "Port", 2};
inline constexpr ProfileIntKey Delimiter{"Settings", "Delimiter", 92};

// The main window's normal rectangle.
inline constexpr ProfileIntKey HorizPos{"Init", "HorizPos", 0};
inline constexpr ProfileIntKey VertPos{"Init", "VertPos", 0};
inline constexpr ProfileIntKey Width{"Init", "Width", 640};
inline constexpr ProfileIntKey Height{"Init", "Height", 480};

// The four time ranges of the day as eight HHMM bounds: start and end of
// Breakfast, Lunch, Dinner and Bedtime. Keys "Range0" to "Range7".
inline constexpr char LogBookRanges[] = "LogBookRanges";
inline constexpr int TimeRangeBoundCount = 8;
inline constexpr std::array<int, TimeRangeBoundCount> TimeRangeBoundDefaults{
    630, 830, 1100, 1300, 1600, 1859, 1900, 2100};
QString TimeRangeKey(int index);

// The four glucose bands of the stacked bar chart, per unit, as eight
// bounds: low and high of band 0, then of band 1, and so on. Keys such as
// "MGDL_Low0" and "MMOLL_High3".
inline constexpr char GraphBGRanges[] = "GraphBGRanges";
inline constexpr int GlucoseBandCount = 4;
inline constexpr int GlucoseBandBoundCount = 2 * GlucoseBandCount;
inline constexpr std::array<int, GlucoseBandBoundCount> MgdlGlucoseBandDefaults{
    10, 60, 61, 110, 111, 160, 161, 250};
inline constexpr std::array<int, GlucoseBandBoundCount> MmolGlucoseBandDefaults{
    6, 33, 34, 61, 62, 88, 89, 139};
QString GlucoseBandLowKey(GlucoseUnit unit, int band);
QString GlucoseBandHighKey(GlucoseUnit unit, int band);

// The download log: the meter dates (YYYYMMDD) of the last ten downloads,
// newest in "L0"; an empty text is no entry.
inline constexpr char Log[] = "Log";
inline constexpr int DownloadLogSize = 10;
QString DownloadLogKey(int index);

// The recent-file list: "File1" (the newest) to "File5", for index 0 to 4;
// an empty text is no entry.
inline constexpr char RecentFiles[] = "Recent File List";
QString RecentFileKey(int index);

// The folder of the file chosen last in a file dialog, where the next one
// opens (a key of our own).
inline constexpr char FileDialogs[] = "FileDialogs";
inline constexpr char LastFolder[] = "LastFolder";

// The device behind each serial port number: keys "COM1" to "COM4".
inline constexpr char Ports[] = "Ports";
QString PortDeviceKey(int port);
QString DefaultPortDevice(int port);

// The readings history (keys of our own): whether each download is kept in
// it, and its file; an empty text is the usual place.
inline constexpr ProfileIntKey KeepDownloadsInHistory{"History", "KeepDownloads", 1};
inline constexpr char History[] = "History";
inline constexpr char HistoryFile[] = "File";
} // namespace ProfileKey

int ReadSetting(const ProfileStore& store, const ProfileIntKey& key);
bool WriteSetting(ProfileStore& store, const ProfileIntKey& key, int value);

int ReadPortNumber(const ProfileStore& store);
QString ReadPortDevice(const ProfileStore& store, int port);
int ReadDelimiter(const ProfileStore& store);
bool ReadKeepDownloadsInHistory(const ProfileStore& store);
QString ReadHistoryFile(const ProfileStore& store);

std::array<int, ProfileKey::TimeRangeBoundCount> ReadTimeRangeBounds(const ProfileStore& store);
std::array<int, ProfileKey::GlucoseBandBoundCount> ReadGraphGlucoseRanges(const ProfileStore& store, GlucoseUnit unit);
// As stored, but a width or height below 1 reads as its default and one that
// would reach past the largest coordinate is cut there.
QRect ReadWindowPlacement(const ProfileStore& store);
std::array<QString, ProfileKey::DownloadLogSize> ReadDownloadLog(const ProfileStore& store);

// Writers of the groups above, in key order; each stops at the first key that
// cannot be written and returns false.
bool WriteTimeRangeBounds(ProfileStore& store, const std::array<int, ProfileKey::TimeRangeBoundCount>& bounds);
bool WriteGraphGlucoseRanges(ProfileStore& store, GlucoseUnit unit,
                             const std::array<int, ProfileKey::GlucoseBandBoundCount>& bounds);
bool WriteWindowPlacement(ProfileStore& store, const QRect& rect);
bool WriteDownloadLog(ProfileStore& store, const std::array<QString, ProfileKey::DownloadLogSize>& entries);
