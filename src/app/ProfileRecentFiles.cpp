/*
 * Keeps the recent files as numbered profile values, one per slot up to MaxEntries.
 */
#include "app/ProfileRecentFiles.h"

#include "settings/ProfileKeys.h"
#include "settings/ProfileStore.h"

QStringList ProfileRecentFiles::LoadRecentFiles() const
{
    QStringList paths;
    for (int i = 0; i < RecentFileList::MaxEntries; ++i) {
        const QString path = m_store.ReadText(QLatin1String(ProfileKey::RecentFiles), ProfileKey::RecentFileKey(i));
        // Empty slots are skipped, so gaps close up: a, empty, b loads as a, b.
        if (!path.isEmpty())
            paths.append(path);
    }
    return paths;
}

// Slots past the end of `paths` are blanked, so a shortened list leaves no old entries behind.
void ProfileRecentFiles::SaveRecentFiles(const QStringList& paths)
{
    // A failed write only costs the list its newest change.
    for (int i = 0; i < RecentFileList::MaxEntries; ++i)
        m_store.WriteText(QLatin1String(ProfileKey::RecentFiles), ProfileKey::RecentFileKey(i),
                          i < paths.size() ? paths[i] : QString());
}
