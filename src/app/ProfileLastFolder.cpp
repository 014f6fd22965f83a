#include "app/ProfileLastFolder.h"

#include "settings/ProfileKeys.h"
#include "settings/ProfileStore.h"

QString ProfileLastFolder::LoadLastFolder() const
{
    return m_store.ReadText(QLatin1String(ProfileKey::FileDialogs), QLatin1String(ProfileKey::LastFolder));
}

void ProfileLastFolder::SaveLastFolder(const QString& folder)
{
    // A failed write only means the next dialog opens elsewhere.
    m_store.WriteText(QLatin1String(ProfileKey::FileDialogs), QLatin1String(ProfileKey::LastFolder), folder);
}
