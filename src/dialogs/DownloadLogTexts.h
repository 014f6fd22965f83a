#pragma once
#include <array>

#include <QString>

#include "settings/ProfileKeys.h"

class ProfileStore;

// One line of the download log as shown: the stored YYYYMMDD text as a date,
// month first whatever the date order settings; an empty entry stays empty.
QString DownloadLogText(const QString& stored);

// The ten lines, newest first.
std::array<QString, ProfileKey::DownloadLogSize> DownloadLogTexts(const ProfileStore& store);
