#pragma once
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "settings/ProfileStore.h"

// A profile file in a folder of its own, written by hand as a user would.
struct ProfileFixture {
    QTemporaryDir dir;

    QString Path() const { return dir.filePath(QStringLiteral("KVR.INI")); }

    // A profile path that can never be written: its folder would have to be
    // made under a regular file (ENOTDIR, even for root).
    QString UnwritablePath() const
    {
        QFile blocker(dir.filePath(QStringLiteral("blocker")));
        if (!blocker.exists()) {
            blocker.open(QIODevice::WriteOnly);
            blocker.close();
        }
        return dir.filePath(QStringLiteral("blocker/Kelvora/KVR.INI"));
    }

    void Write(const QByteArray& contents) const
    {
        QFile file(Path());
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(contents);
    }

    QByteArray Contents() const
    {
        QFile file(Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// A store whose writes of one key fail, as a full disk would make them, or
// of every key ("*"), as a read-only profile would. It records every write
// it is asked for, failed or not.
class FaultyProfileStore : public ProfileStore
{
public:
    FaultyProfileStore(const QString& filePath, const QString& failingKey)
        : ProfileStore(filePath)
        , m_failingKey(failingKey)
    {
    }

    bool WriteInt(const QString& section, const QString& key, int value) override
    {
        writes.append(section + QLatin1Char('/') + key);
        return !Fails(key) && ProfileStore::WriteInt(section, key, value);
    }

    bool WriteText(const QString& section, const QString& key, const QString& text) override
    {
        writes.append(section + QLatin1Char('/') + key);
        return !Fails(key) && ProfileStore::WriteText(section, key, text);
    }

    QStringList writes;

private:
    bool Fails(const QString& key) const { return key == m_failingKey || m_failingKey == QLatin1String("*"); }

    QString m_failingKey;
};
