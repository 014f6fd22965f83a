/*
 * Wires the port opener, link owner, clock and pump into one set of link parts for the download
 * and the other meter commands. Tracing is decided once, during construction, and Link() then
 * hands out the tracing or the plain port opener.
 */
#include "meter/widgets/ProgramDownload.h"

#include <cstdio>

#include "meter/transport/LinkTraceFile.h"

namespace {
QString TraceFileName()
{
    return qEnvironmentVariable("KELVORA_LINK_TRACE");
}
} // namespace

// Members initialise in the order the class declares them: OpenTrace() uses m_traceFile and
// m_trace, and Link() reads m_tracing, so all three must stay ahead of m_download.
ProgramDownload::ProgramDownload(QWidget* mainWindow, const ProfileStore& profile, Prompter& prompter)
    : m_ports(profile, prompter),
      m_owner(mainWindow),
      m_traceFile(TraceFileName()),
      m_trace(m_traceFile, m_clock),
      m_tracingPorts(m_ports, m_trace),
      m_tracing(OpenTrace()),
      m_chooser(mainWindow),
      m_download(Link(), m_chooser, prompter)
{
}

bool ProgramDownload::OpenTrace()
{
    if (m_traceFile.fileName().isEmpty())
        return false;
    // Asked for by whoever set the variable, so told on the terminal they set it in.
    const auto tell = [this] {
        std::fprintf(stderr, "kelvora: cannot write the link trace %s: %s\n", qPrintable(m_traceFile.fileName()),
                     qPrintable(m_traceFile.errorString()));
    };
    if (!OpenAppendedTrace(m_traceFile)) {
        tell();
        return false;
    }
    m_trace.SetFailureNote(tell);
    return true;
}

LinkServices ProgramDownload::Link()
{
    PortOpener& ports = m_tracing ? static_cast<PortOpener&>(m_tracingPorts) : m_ports;
    return {ports, m_owner, m_clock, m_pump};
}
