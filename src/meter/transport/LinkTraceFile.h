#pragma once
#include <QBuffer>
#include <QByteArray>
#include <QString>

class QFile;

// The files link traces go to. A trace holds every reading and the meter's
// serial number, so a trace file is readable by its owner only.

// Opens `file` to add the links of a session at its end; a new file is made
// for its owner only. False when it cannot be opened.
bool OpenAppendedTrace(QFile& file);

// The trace of one run (kvr --trace FILE), kept in memory and put in place of
// FILE once whole: an earlier trace stays as it was until then, and a trace
// that cannot be written whole never stands cut under the name.
class WholeTraceFile
{
public:
    WholeTraceFile();

    // What the trace writer writes to.
    QIODevice& Device() { return m_buffer; }
    // False, with the system's words in `reason`, when the trace could not
    // be written whole; the earlier file, if any, is then unchanged.
    bool Save(const QString& path, QString& reason);

private:
    QByteArray m_lines;
    QBuffer m_buffer;
};
