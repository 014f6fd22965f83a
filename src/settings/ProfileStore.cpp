#include "settings/ProfileStore.h"

#include <limits>

#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

namespace {

QString SettingsKey(const QString& section, const QString& key)
{
    return section + QLatin1Char('/') + key;
}

// QSettings remembers the first error of its lifetime, so one object cannot
// tell whether a later write failed. Each write gets an object of its own; the
// file's contents are shared between the objects of one path, so the reader
// sees the write at once. A format error only says that some hand-edited line
// could not be parsed; the write itself went through.
bool WriteValue(const QString& filePath, const QString& key, const QVariant& value)
{
    QSettings writer(filePath, QSettings::IniFormat);
    writer.setValue(key, value);
    writer.sync();
    return writer.status() != QSettings::AccessError;
}

} // namespace

ProfileStore::ProfileStore()
    : ProfileStore(DefaultFilePath())
{
}

ProfileStore::ProfileStore(const QString& filePath)
    : m_settings(new QSettings(filePath, QSettings::IniFormat))
{
}

ProfileStore::~ProfileStore()
{
    delete m_settings;
}

QString ProfileStore::DefaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Kelvora/KVR.INI");
}

QString ProfileStore::FilePath() const
{
    return m_settings->fileName();
}

int ProfileStore::ReadInt(const QString& section, const QString& key, int defaultValue) const
{
    // QVariant's own toInt() wraps a number beyond 32 bits instead of failing.
    bool ok = false;
    const qlonglong value = m_settings->value(SettingsKey(section, key)).toLongLong(&ok);
    if (!ok || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return defaultValue;
    return static_cast<int>(value);
}

bool ProfileStore::WriteInt(const QString& section, const QString& key, int value)
{
    return WriteValue(FilePath(), SettingsKey(section, key), value);
}

QString ProfileStore::ReadText(const QString& section, const QString& key, const QString& defaultValue) const
{
    const QVariant value = m_settings->value(SettingsKey(section, key));
    if (!value.isValid())
        return defaultValue;
    // An unquoted value with a comma, typed by hand, reads as a list. QSettings
    // writes such a list back joined with ", ", so that is how it is read too.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

bool ProfileStore::WriteText(const QString& section, const QString& key, const QString& text)
{
    return WriteValue(FilePath(), SettingsKey(section, key), text);
}
