#pragma once
#include <QString>

class QSettings;

// The application's profile: one INI file (KVR.INI) read and written by
// section and key. Every write reaches the file at once and reports whether
// it did. A missing or unreadable file reads as all defaults.
class ProfileStore
{
public:
    // The profile at its usual place, <config dir>/Kelvora/KVR.INI.
    ProfileStore();
    // A profile at an explicit path (tests, the demo profile).
    explicit ProfileStore(const QString& filePath);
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
    QSettings* m_settings;
};
