#include "app/ProfileRecentFiles.h"

#include "settings/ProfileStore.h"

namespace {
const QString kSection = QStringLiteral("Recent File List");

QString Key(int index)
{
    return QStringLiteral("File%1").arg(index + 1);
}
} // namespace

QStringList ProfileRecentFiles::LoadRecentFiles() const
{
    QStringList paths;
    for (int i = 0; i < RecentFileList::MaxEntries; ++i) {
        const QString path = m_store.ReadText(kSection, Key(i));
        if (!path.isEmpty())
            paths.append(path);
    }
    return paths;
}

void ProfileRecentFiles::SaveRecentFiles(const QStringList& paths)
{
    // A failed write only costs the list its newest change.
    for (int i = 0; i < RecentFileList::MaxEntries; ++i)
        m_store.WriteText(kSection, Key(i), i < paths.size() ? paths[i] : QString());
}
