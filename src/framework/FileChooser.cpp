#include "framework/FileChooser.h"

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
