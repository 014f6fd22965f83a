/*
 * Keeps the recent paths under numbered profile keys, in list order.
 */
#include "document/RecentFilesProfile.h"

#include "settings/ProfileStore.h"

namespace {
const char* const kSection = "Recent File List";

QString Key(int index)
{
    return QStringLiteral("File%1").arg(index + 1);
}
} // namespace

QStringList RecentFilesProfile::LoadRecentFiles() const
{
    QStringList paths;
    for (int i = 0; i < RecentFileList::MaxEntries; ++i) {
        const QString path = m_store.ReadText(kSection, Key(i));
        // Skipping empty keys closes gaps: with only File1 and File3 filled, two paths load.
        if (!path.isEmpty())
            paths.append(path);
    }
    return paths;
}

void RecentFilesProfile::SaveRecentFiles(const QStringList& paths)
{
    // Every key is written; value(i) past the end is empty, which clears entries left by a longer
    // list.
    for (int i = 0; i < RecentFileList::MaxEntries; ++i)
        m_store.WriteText(kSection, Key(i), paths.value(i));
}
