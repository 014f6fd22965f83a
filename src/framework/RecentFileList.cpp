/*
 * Keeps paths in absolute form so that duplicates can be found by comparing text, and writes the
 * list to the store after changes.
 */
#include "framework/RecentFileList.h"

#include <QFileInfo>

RecentFileList::RecentFileList(RecentFileStore* store) : m_store(store)
{
    if (!m_store)
        return;
    for (const QString& path : m_store->LoadRecentFiles()) {
        const QString entry = Normalised(path);
        // Stored entries are checked again: empty ones, repeats and those beyond the limit are
        // skipped, keeping the first.
        if (!entry.isEmpty() && !m_entries.contains(entry) && m_entries.size() < MaxEntries)
            m_entries.append(entry);
    }
}

QString RecentFileList::Normalised(const QString& path)
{
    return path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
}

void RecentFileList::Add(const QString& path)
{
    const QString entry = Normalised(path);
    if (entry.isEmpty())
        return;
    // Removing before prepending moves a listed file up without a duplicate.
    m_entries.removeAll(entry);
    m_entries.prepend(entry);
    while (m_entries.size() > MaxEntries)
        m_entries.removeLast();
    Keep();
}

void RecentFileList::Remove(const QString& path)
{
    if (m_entries.removeAll(Normalised(path)) > 0)
        Keep();
}

void RecentFileList::Keep()
{
    if (m_store)
        m_store->SaveRecentFiles(m_entries);
}
