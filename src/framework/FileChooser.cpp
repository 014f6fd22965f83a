#include "framework/FileChooser.h"

#include <QFileInfo>

QList<FileFilter> ParseFileFilters(const QString& filterText)
{
    QList<FileFilter> filters;
    const QStringList parts = filterText.split(u'|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break; // the closing "||"
        filters.append({parts[i], parts[i + 1].split(u';', Qt::SkipEmptyParts)});
    }
    return filters;
}

QString WithDefaultSuffix(const QString& name, const QString& suffix)
{
    const QString fileName = QFileInfo(name).fileName();
    // A name ending in a separator is a folder, not a file to name.
    if (suffix.isEmpty() || fileName.isEmpty() || fileName.contains(u'.'))
        return name;
    return name + u'.' + suffix;
}
