#include "framework/DialogFileChooser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
// Qt reads a filter's patterns from the blank-separated list in its last
// parentheses, so "Data Files (*.txt;*.cdf)" is shown as "Data Files (*.txt
// *.cdf)". "*.*" means every file, also those without an extension.
QString QtFilters(const QList<FileFilter>& filters)
{
    QStringList lines;
    for (const FileFilter& filter : filters) {
        QStringList patterns;
        for (const QString& pattern : filter.Patterns)
            patterns.append(pattern == "*.*" ? QStringLiteral("*") : pattern);
        QString name = filter.Name;
        const qsizetype open = name.lastIndexOf(u'(');
        if (open > 0)
            name.truncate(open);
        lines.append(name.trimmed() + " (" + patterns.join(u' ') + ")");
    }
    return lines.join(";;");
}
} // namespace

QString DialogFileChooser::ChooseFileToOpen(const QString& caption, const QList<FileFilter>& filters)
{
    QFileDialog dialog(m_parent, caption, StartFolder(), QtFilters(filters));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return Run(dialog);
}

QString DialogFileChooser::ChooseFileToSave(const QString& caption, const QString& suggestedName,
                                            const QList<FileFilter>& filters, const QString& defaultSuffix)
{
    // A bare name is offered in the start folder; a path (the document's own
    // file) where it is.
    QString start = StartFolder();
    if (!suggestedName.isEmpty())
        start = QFileInfo(suggestedName).isAbsolute() ? suggestedName : QDir(start).filePath(suggestedName);
    QFileDialog dialog(m_parent, caption, start, QtFilters(filters));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    return Run(dialog);
}

QString DialogFileChooser::StartFolder() const
{
    const QString last = m_folders ? m_folders->LoadLastFolder() : QString();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

QString DialogFileChooser::Run(QFileDialog& dialog)
{
    // Qt's own dialog: a desktop's dialog asks whether to replace the name
    // as typed, before Qt adds the default suffix to it.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
        return QString();
    if (m_folders)
        m_folders->SaveLastFolder(QFileInfo(files.first()).absolutePath());
    return files.first();
}
