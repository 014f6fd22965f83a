#pragma once
#include "framework/RecentFileList.h"

class ProfileStore;

// The recent-file list in the profile: section "Recent File List", keys
// "File1" (newest) to "File5", each a path; unused keys are empty.
class RecentFilesProfile : public RecentFileStore
{
public:
    explicit RecentFilesProfile(ProfileStore& store) : m_store(store) {}

    QStringList LoadRecentFiles() const override;
    // A failed write is not reported: the list is a convenience.
    void SaveRecentFiles(const QStringList& paths) override;

private:
    ProfileStore& m_store;
};
