#include "meter/transport/LinkTraceFile.h"

#include <QFile>

#include "framework/WholeFile.h"

bool OpenAppendedTrace(QFile& file)
{
    // Unbuffered: a link that did not fit is cut off again at once, before
    // any rest of it could follow from a buffer.
    return file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered,
                     QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

WholeTraceFile::WholeTraceFile() : m_buffer(&m_lines)
{
    m_buffer.open(QIODevice::WriteOnly);
}

bool WholeTraceFile::Save(const QString& path, QString& reason)
{
    return WriteWholeFile(path, m_lines, reason, FileReaders::OwnerOnly);
}
