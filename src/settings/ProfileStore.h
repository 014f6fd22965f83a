#pragma once
#include <cstdint>

#include <QString>

#include "settings/IniText.h"

// The application's profile: one INI file (KVR.INI) read and written by
// section and key. Every read sees the file as it is now, edits made while
// the program runs included; every write reaches the file at once, whole or
// not at all, and reports whether it did. A missing or unreadable file reads
// as all defaults.
class ProfileStore
{
public:
    // The profile at its usual place, <config dir>/Kelvora/KVR.INI.
    ProfileStore();
    // A profile at an explicit path (tests, the demo profile).
    explicit ProfileStore(const QString& filePath);
    // A profile held in `memory` instead of a file, read and written as one
    // (the fuzzer, which would spend its time opening files). `memory`
    // outlives the store.
    explicit ProfileStore(QByteArray& memory);
    virtual ~ProfileStore();

    ProfileStore(const ProfileStore&) = delete;
    ProfileStore& operator=(const ProfileStore&) = delete;

    static QString DefaultFilePath();
    QString FilePath() const;

    virtual int ReadInt(const QString& section, const QString& key, int defaultValue) const;
    virtual bool WriteInt(const QString& section, const QString& key, int value);
    virtual QString ReadText(const QString& section, const QString& key, const QString& defaultValue = QString()) const;
    virtual bool WriteText(const QString& section, const QString& key, const QString& text);

private:
    // Enough of the file's status to tell that it changed since it was read.
    struct FileStamp {
        bool exists = false;
        bool regular = false;
        uint64_t device = 0;
        uint64_t inode = 0;
        int64_t size = 0;
        int64_t modifiedNs = 0;
        int64_t changedNs = 0;
        bool operator==(const FileStamp&) const = default;
    };
    enum class FileState { Missing, Read, Unreadable };
    struct FileContents {
        FileState state = FileState::Missing;
        FileStamp stamp;
        QByteArray bytes;
        IniText text;
        // Changed so shortly before it was read that a later change could
        // leave the same stamp.
        bool mayChangeUnseen = false;
    };

    static FileStamp Stamp(const QString& path);
    // Parses the file again only when its bytes differ from `known`'s.
    static FileContents ReadFile(const QString& path, const FileStamp& stamp, const FileContents& known);
    const IniText& Current() const;
    bool Write(const QString& section, const QString& key, const QString& text);

    QString m_filePath;
    QByteArray* m_memory = nullptr;
    mutable FileContents m_cache;
    mutable bool m_cacheValid = false;
};
