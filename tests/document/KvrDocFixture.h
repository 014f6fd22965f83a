#pragma once
#include <memory>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include "document/KvrDoc.h"
#include "framework/Archive.h"
#include "settings/ProfileStore.h"
#include "settings/SettingsCache.h"
#include "support/ScriptedPrompter.h"

// A profile of its own, the settings cache on it and a prompter, so that
// readings documents can be made, loaded and stored without a window.
struct KvrDocFixture {
    QTemporaryDir dir;
    ProfileStore store{dir.filePath("KVR.INI")};
    ScriptedPrompter prompter;
    SettingsCache settings{store, prompter};

    std::unique_ptr<CKvrDoc> NewDoc(DownloadRunner* download = nullptr)
    {
        return std::make_unique<CKvrDoc>(settings, prompter, download);
    }

    // Loads bytes into a new document; the archive's status tells how it went.
    Archive::Status Load(CKvrDoc& doc, const QByteArray& bytes, qint64* position = nullptr)
    {
        Archive ar(bytes);
        doc.Serialize(ar);
        if (position)
            *position = qint64(ar.Position());
        return ar.GetStatus();
    }

    static QByteArray Store(CKvrDoc& doc)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        Archive ar(buffer);
        doc.Serialize(ar);
        return ar.Ok() ? bytes : QByteArray();
    }

    static QByteArray DataFile(const QString& name)
    {
        QFile file(QStringLiteral(KVR_TEST_DATA_DIR "/document/") + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};
