#include "app/WindowPlacement.h"

#include <algorithm>
#include <cstdint>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "settings/ProfileKeys.h"
#include "settings/ProfileStore.h"

namespace {
// One side: a length no longer than the area's and a start that keeps it
// inside; in 64 bits, since the profile may hold any int.
void FitSide(int64_t& start, int64_t& length, int64_t areaStart, int64_t areaLength)
{
    length = std::clamp<int64_t>(length, 0, areaLength);
    start = std::clamp<int64_t>(start, areaStart, areaStart + areaLength - length);
}

int ReadSizeSetting(const ProfileStore& profile, const ProfileIntKey& key, int defaultValue)
{
    return profile.ReadInt(QLatin1String(key.Section), QLatin1String(key.Key), defaultValue);
}

QRect AvailableArea(const QPoint& corner)
{
    const QScreen* screen = QGuiApplication::screenAt(corner);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // Without a screen, Qt's own limit still keeps the numbers sane.
    return screen ? screen->availableGeometry() : QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}
} // namespace

QRect ReadFittedPlacement(const ProfileStore& profile, const QSize& defaultSize)
{
    int64_t x = ReadSetting(profile, ProfileKey::HorizPos);
    int64_t y = ReadSetting(profile, ProfileKey::VertPos);
    int64_t width = ReadSizeSetting(profile, ProfileKey::Width, defaultSize.width());
    int64_t height = ReadSizeSetting(profile, ProfileKey::Height, defaultSize.height());
    const QRect area = AvailableArea(QPoint(int(x), int(y)));
    FitSide(x, width, area.x(), area.width());
    FitSide(y, height, area.y(), area.height());
    return QRect(int(x), int(y), int(width), int(height));
}
