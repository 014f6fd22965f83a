#pragma once
#include "framework/DialogFileChooser.h"

class ProfileStore;

// The file dialogs' last folder kept in the profile, under the key of
// settings/ProfileKeys.h.
class ProfileLastFolder : public LastFolderStore
{
public:
    explicit ProfileLastFolder(ProfileStore& store) : m_store(store) {}

    QString LoadLastFolder() const override;
    void SaveLastFolder(const QString& folder) override;

private:
    ProfileStore& m_store;
};
