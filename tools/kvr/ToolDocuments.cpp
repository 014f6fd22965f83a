/*
 * Opens the document a command names and works out where a new one may be saved. A path to a
 * regular file goes through the document manager, while standard input, a FIFO or a socket is read
 * into memory by LoadStream and parsed from those bytes; a document loaded that way stays owned by
 * ToolDocuments. On the saving side, ResolveOutputTarget sorts the output argument into file,
 * folder or refused, and both the file chooser and TargetFolder act on that verdict.
 */
#include "ToolDocuments.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "document/KvrDoc.h"
#include "document/KvrFormat.h"
#include "document/ReadingsTemplate.h"
#include "framework/DocumentFile.h"
#include "framework/DocumentManager.h"
#include "framework/DocumentTemplate.h"
#include "framework/Prompter.h"
#include "framework/Text.h"

namespace {

// The most a piped document may announce: far beyond any meter's readings,
// short of taking the machine's memory when a damaged header asks for more.
constexpr qsizetype StreamLimit = qsizetype(1) << 30;

bool IsStream(const QString& file)
{
    // stat follows links, so a link to a FIFO counts as a stream. A path that cannot be examined
    // gives false and goes on to the manager's ordinary open.
    struct stat status = {};
    return ::stat(QFile::encodeName(file).constData(), &status) == 0 &&
           (S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode));
}

} // namespace

OutputTarget ResolveOutputTarget(const QString& output, const QString& extension)
{
    const QFileInfo given(output);
    if (given.isDir())
        return {OutputTarget::Kind::Folder, output};
    // "FOLDER/" names a folder even before it exists; it must exist.
    if (output.endsWith(u'/') || (given.exists() && !given.isFile()))
        return {OutputTarget::Kind::Refused, output};
    // With the extension ".kvr", "march" becomes "march.kvr", while "march.txt" has a suffix
    // already and is kept.
    const QString path = given.suffix().isEmpty() ? output + extension : output;
    // The added extension can lead to a different existing entry, so the kind is tested again:
    // "march" may be unused while "march.kvr" is a folder.
    const QFileInfo file(path);
    if (file.exists() && !file.isFile())
        return {OutputTarget::Kind::Refused, path};
    return {OutputTarget::Kind::File, path};
}

QString TargetFolder(const OutputTarget& target)
{
    switch (target.kind) {
    case OutputTarget::Kind::Folder: return target.path;
    // For a bare file name path() gives ".", the current folder.
    case OutputTarget::Kind::File: return QFileInfo(target.path).path();
    case OutputTarget::Kind::Refused: break;
    }
    return QStringLiteral(".");
}

bool CanWriteIn(const QString& folder, QString& reason)
{
    // More than a full meter's document: 999 readings of 14 bytes and its texts.
    constexpr size_t ProbeSize = 64 * 1024;
    // mkostemp replaces the six X's in this buffer, so afterwards it holds the probe's real name,
    // which unlink needs.
    QByteArray name = QFile::encodeName(QDir(folder).filePath(QStringLiteral(".kvr-probe-XXXXXX")));
    const int descriptor = ::mkostemp(name.data(), O_CLOEXEC);
    if (descriptor < 0) {
        reason = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    const QByteArray filler(qsizetype(ProbeSize), '\0');
    size_t written = 0;
    // The first error is kept here because close and unlink may change errno before the reason is
    // built.
    int error = 0;
    // write may take fewer bytes than asked, so each pass continues where the last one stopped:
    // after 4096 of the 65536 bytes, 61440 remain. An interrupted call is simply repeated.
    while (written < ProbeSize) {
        const ssize_t got = ::write(descriptor, filler.constData() + written, ProbeSize - written);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            // A write that returns 0 sets no errno, so it is reported as a full disk; otherwise
            // the loop could spin without progress.
            error = got < 0 ? errno : ENOSPC;
            break;
        }
        written += size_t(got);
    }
    // Some file systems report a lack of space only when the data is flushed, so successful writes
    // alone do not settle the answer.
    if (error == 0 && ::fsync(descriptor) != 0)
        error = errno;
    ::close(descriptor);
    ::unlink(name.constData());
    if (error != 0)
        reason = QString::fromLocal8Bit(std::strerror(error));
    return error == 0;
}

void ShowRefusedOutput(const QString& output, Prompter& prompter)
{
    prompter.Warning(QStringLiteral("%1 is neither a regular file nor a folder; nothing was saved.").arg(output),
                     QStringLiteral("Name a file or an existing folder with -o."));
}

// A file named by the output argument is returned at once and may replace an existing one. The two
// other cases, a folder or no output argument, fall through to the check for a name in use. An
// empty string is returned, after a warning, when the target is refused or the name is taken.
QString ArgumentFileChooser::ChooseFileToSave(const QString&, const QString& suggestedName, const QList<FileFilter>&,
                                              const QString& defaultSuffix)
{
    QString path = suggestedName;
    if (!m_output.isEmpty()) {
        // The suffix arrives without its dot, so "kvr" is passed on as ".kvr"; an empty suffix
        // stays empty, or a lone dot would be appended to the name.
        const OutputTarget target = ResolveOutputTarget(m_output, defaultSuffix.isEmpty() ? QString() : u'.' + defaultSuffix);
        switch (target.kind) {
        case OutputTarget::Kind::File: return target.path;
        case OutputTarget::Kind::Refused: ShowRefusedOutput(target.path, m_prompter); return QString();
        // Only the last part of the suggested name is used, so a slash in it cannot lead out of
        // the chosen folder: "a/b.kvr" is saved as "b.kvr".
        case OutputTarget::Kind::Folder: path = QDir(target.path).filePath(QFileInfo(suggestedName).fileName()); break;
        }
    }
    // A link that points nowhere is a name in use too: saving would create its target.
    const QFileInfo existing(path);
    if (existing.exists() || existing.isSymLink()) {
        m_prompter.Warning(QStringLiteral("%1 exists already and is left as it is.").arg(path),
                           QStringLiteral("Name the file with -o to save it elsewhere, or to replace "
                                          "that file."));
        return QString();
    }
    return path;
}

// Members are initialised in the order the header declares them. The save question and the
// recent-file list must stay declared before the manager, which is given both, and the manager
// before the two templates added to it.
ToolDocuments::ToolDocuments(SettingsCache& settings, Prompter& prompter, FileChooser& chooser,
                             DownloadRunner* download)
    : m_prompter(prompter),
      m_manager(prompter, chooser, m_saveQuestion, m_recentFiles),
      m_readings(m_manager.AddTemplate(MakeReadingsTemplate(settings, prompter, download))),
      m_graphs(m_manager.AddTemplate(std::make_unique<DocumentTemplate>(Text(TextId::GraphDocTemplate), [this, &prompter] {
          // Capturing this instead of the request means a value set later through SetGraphRequest
          // is the one used.
          return std::make_unique<CGraphDoc>(prompter, [this] { return m_graphRequest; });
      })))
{
}

ToolDocuments::~ToolDocuments() = default;

// Streams are loaded as readings documents only; a chart has to come from a regular file.
const Document* ToolDocuments::OpenDocument(const QString& file, QByteArray* bytes)
{
    if (file == QLatin1String("-"))
        return LoadStream(STDIN_FILENO, QStringLiteral("standard input"), bytes);
    if (!IsStream(file)) {
        const Document* document = m_manager.OpenDocumentFile(file);
        if (document && bytes) {
            // The manager hands back no bytes, so the file is read a second time for them. If that
            // fails the whole call returns null, even though the document itself opened.
            QFile again(file);
            if (!again.open(QIODevice::ReadOnly)) {
                m_prompter.Warning(Text(TextId::DocumentOpenFailed).arg(file), again.errorString());
                return nullptr;
            }
            *bytes = again.readAll();
        }
        return document;
    }
    const int descriptor = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        m_prompter.Warning(Text(TextId::DocumentOpenFailed).arg(file), QString::fromLocal8Bit(std::strerror(errno)));
        return nullptr;
    }
    // LoadStream leaves the descriptor open, which lets it serve standard input too, so the one
    // opened here is closed by this function.
    const CKvrDoc* document = LoadStream(descriptor, file, bytes);
    ::close(descriptor);
    return document;
}

const CKvrDoc* ToolDocuments::OpenReadings(const QString& file, QByteArray* bytes)
{
    const Document* document = OpenDocument(file, bytes);
    const auto* readings = dynamic_cast<const CKvrDoc*>(document);
    // Warns only when something opened but is of the other kind; a failed open has already shown
    // its message.
    if (document && !readings)
        m_prompter.Warning(QStringLiteral("%1 is a chart, not a readings document.").arg(file),
                           QStringLiteral("This command reads .kvr files."));
    return readings;
}

const CKvrDoc* ToolDocuments::LoadStream(int descriptor, const QString& shownName, QByteArray* bytesRead)
{
    // Only what the file's counts announce is read: whatever follows stays in the pipe.
    QFile stream;
    QByteArray bytes;
    // DontCloseHandle keeps QFile from closing a descriptor that belongs to the caller.
    if (!stream.open(descriptor, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
        m_prompter.Warning(Text(TextId::DocumentReadFailed).arg(shownName), stream.errorString());
        return nullptr;
    }
    if (const FileOutcome read = ReadKvrBytes(stream, bytes, StreamLimit); !read.Ok()) {
        ShowDocumentFileError(m_prompter, read, shownName);
        return nullptr;
    }

    // The bytes are parsed into a fresh document, so a failed load leaves the previously streamed
    // one in place.
    std::unique_ptr<Document> document = m_readings.CreateDocument();
    if (!document) {
        m_prompter.Warning(Text(TextId::DocumentOpenFailed).arg(shownName));
        return nullptr;
    }
    const FileOutcome outcome = LoadDocumentBytes(*document, bytes);
    if (!outcome.Ok()) {
        ShowDocumentFileError(m_prompter, outcome, shownName);
        return nullptr;
    }
    // This destroys the document of an earlier stream, so a pointer returned for that one must no
    // longer be used.
    m_streamed = std::move(document);
    if (bytesRead)
        *bytesRead = bytes;
    return dynamic_cast<const CKvrDoc*>(m_streamed.get());
}
