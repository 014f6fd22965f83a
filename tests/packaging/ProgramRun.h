#pragma once
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

// The standard output of one run of a built program; empty when it did not
// end with status 0.
inline QString RunForOutput(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

inline QString SourcePath(const QString& relative)
{
    return QStringLiteral(KVR_SOURCE_DIR "/") + relative;
}

inline QString BuiltPath(const QString& relative)
{
    return QStringLiteral(KVR_BINARY_DIR "/") + relative;
}
