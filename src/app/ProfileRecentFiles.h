#pragma once
#include "framework/RecentFileList.h"

class ProfileStore;

// The recent-file list in the profile: section "Recent File List", keys
// "File1" (newest) to "File5"; an empty text is no entry.
class ProfileRecentFiles : public RecentFileStore
{
public:
    explicit ProfileRecentFiles(ProfileStore& store) : m_store(store) {}

    QStringList LoadRecentFiles() const override;
    void SaveRecentFiles(const QStringList& paths) override;

private:
    ProfileStore& m_store;
};
