#pragma once
// What a printed PDF says, read back with pdftotext (poppler-utils). Given a
// pitch, the text keeps its columns: one character a `pitch` points across
// (a 10-point fixed-pitch character is 6 points wide, a 9-point one 5.4).
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

inline QString PdfText(const QString& path, const QString& pitch = QString())
{
    QStringList arguments;
    if (!pitch.isEmpty())
        arguments << QStringLiteral("-fixed") << pitch;
    arguments << path << QStringLiteral("-");
    QProcess process;
    process.start(QStringLiteral("pdftotext"), arguments);
    if (!process.waitForFinished(30000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The same for a PDF held in memory (what the recording print service keeps).
inline QString PdfTextOf(const QByteArray& pdf, const QString& pitch = QString())
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("pages.pdf")));
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return {};
    file.close();
    return PdfText(file.fileName(), pitch);
}
