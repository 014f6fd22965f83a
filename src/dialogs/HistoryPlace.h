#pragma once
#include <QString>

class ProfileStore;

// Where the readings history lives: KELVORA_HISTORY when set (tests and
// scripts choose their own file there), else the file the profile names,
// else the usual place.
QString HistoryPathFor(const QString& profileFile);
QString HistoryPath(const ProfileStore& profile);
bool HistoryChosenByEnvironment();
