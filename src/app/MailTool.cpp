#include "app/MailTool.h"

#include <cerrno>
#include <cstring>

#include <QDir>
#include <QFile>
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

MailTool::~MailTool() = default;

bool MailTool::Send(Document& document, QString& reason)
{
    reason.clear();
    if (m_path.isEmpty())
        return false;
    // The mail program reads the file after we hand it over, so the folder
    // stays until the program ends. The copy is health data: the folder is
    // the user's alone, whatever the umask.
    auto folder =
        std::make_unique<QTemporaryDir>(QDir(QDir::tempPath()).filePath(QStringLiteral("kelvora-mail-XXXXXX")));
    if (!folder->isValid()) {
        reason = folder->errorString();
        return false;
    }
    if (!QFile::setPermissions(folder->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        reason = QStringLiteral("%1: %2").arg(folder->path(), QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    const QString path = folder->filePath(AttachmentName(document));
    const FileOutcome outcome = SaveDocumentFile(document, path);
    if (!outcome.Ok()) {
        reason = outcome.reason;
        return false;
    }
    // An argument list, never a shell line: the title is the user's text.
    const QStringList arguments{QStringLiteral("--subject"), document.GetTitle(), QStringLiteral("--attach"), path};
    if (!QProcess::startDetached(m_path, arguments))
        return false;
    m_folders.push_back(std::move(folder));
    return true;
}
