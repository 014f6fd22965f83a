#pragma once
#include "framework/RecentFileList.h"

class ProfileStore;

// The recent-file list kept in the profile, under the keys of
// settings/ProfileKeys.h.
class ProfileRecentFiles : public RecentFileStore
{
public:
    explicit ProfileRecentFiles(ProfileStore& store) : m_store(store) {}

    QStringList LoadRecentFiles() const override;
    void SaveRecentFiles(const QStringList& paths) override;

private:
    ProfileStore& m_store;
};
