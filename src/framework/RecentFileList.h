#pragma once
#include <QString>
#include <QStringList>

// Where the recent-file list is kept between runs (the profile).
class RecentFileStore
{
public:
    virtual ~RecentFileStore() = default;
    virtual QStringList LoadRecentFiles() const = 0;
    virtual void SaveRecentFiles(const QStringList& paths) = 0;
};

// The last five documents opened or saved, newest first, as absolute paths.
// Every change is kept in the store at once, so a crash loses nothing.
class RecentFileList
{
public:
    static constexpr int MaxEntries = 5;

    explicit RecentFileList(RecentFileStore* store = nullptr);

    QStringList Entries() const { return m_entries; }
    // Puts the file in front (moving it up when it is listed already).
    void Add(const QString& path);
    void Remove(const QString& path);

private:
    static QString Normalised(const QString& path);
    void Keep();

    RecentFileStore* m_store;
    QStringList m_entries;
};
