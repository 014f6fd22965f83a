#include "app/MailTool.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "framework/Document.h"
#include "framework/DocumentFile.h"
#include "framework/DocumentTemplate.h"

namespace {
// The title as a bare file name with the document's extension.
QString AttachmentName(const Document& document)
{
    QString name = document.GetTitle();
    name.replace(u'/', u'_').replace(u'\\', u'_');
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = QStringLiteral("document");
    const QString extension = document.GetTemplate() ? document.GetTemplate()->Extension() : QString();
    if (!extension.isEmpty() && !name.endsWith(extension, Qt::CaseInsensitive))
        name += extension;
    return name;
}
} // namespace

MailTool::MailTool(const QString& program) : m_path(QStandardPaths::findExecutable(program))
{
}

bool MailTool::Send(Document& document, QString& reason) const
{
    reason.clear();
    if (m_path.isEmpty())
        return false;
    // The mail program reads the file after we hand it over, so the folder
    // stays; the temporary folder is the system's to clear.
    QTemporaryDir folder(QDir(QDir::tempPath()).filePath(QStringLiteral("kelvora-mail-XXXXXX")));
    if (!folder.isValid()) {
        reason = folder.errorString();
        return false;
    }
    folder.setAutoRemove(false);
    const QString path = folder.filePath(AttachmentName(document));
    const FileOutcome outcome = SaveDocumentFile(document, path);
    if (!outcome.Ok()) {
        folder.remove();
        reason = outcome.reason;
        return false;
    }
    // An argument list, never a shell line: the title is the user's text.
    const QStringList arguments{QStringLiteral("--subject"), document.GetTitle(), QStringLiteral("--attach"), path};
    if (!QProcess::startDetached(m_path, arguments)) {
        folder.remove();
        return false;
    }
    return true;
}
