#include "framework/DialogFileChooser.h"

#include <QFileDialog>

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
    return QFileDialog::getOpenFileName(m_parent, caption, QString(), QtFilters(filters));
}

QString DialogFileChooser::ChooseFileToSave(const QString& caption, const QString& suggestedName,
                                            const QList<FileFilter>& filters)
{
    return QFileDialog::getSaveFileName(m_parent, caption, suggestedName, QtFilters(filters));
}
