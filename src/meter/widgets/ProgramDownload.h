#pragma once
#include <QFile>

#include <memory>

#include "document/DownloadRunner.h"
#include "meter/link/EventLoopPump.h"
#include "meter/link/MeterDownload.h"
#include "meter/transport/ChosenPortOpener.h"
#include "meter/transport/LinkTrace.h"
#include "meter/transport/MilliClock.h"
#include "meter/transport/TracingPort.h"
#include "meter/widgets/DownloadTypeDialog.h"
#include "meter/widgets/WidgetLinkOwner.h"

class ProfileStore;
class Prompter;
class QWidget;

// The meter download of the running program, for the application to install
// behind "New (Meter Download)": the port the profile names, the type
// dialog and the link window over the main window, the system's clock and
// Qt's event loop. Everything passed in must outlive it.
//
// With KELVORA_LINK_TRACE naming a file, every link of the session is traced
// into it (appended), so that a user's failed link can be sent in and replayed.
class ProgramDownload : public DownloadRunner
{
public:
    ProgramDownload(QWidget* mainWindow, const ProfileStore& profile, Prompter& prompter);

    int RunDownload(CKvrDoc& document) override { return m_download.RunDownload(document); }

    // The parts of a meter link, for the other meter commands.
    LinkServices Link();

private:
    bool OpenTrace();

    ChosenPortOpener m_ports;
    WidgetLinkOwner m_owner;
    SystemMilliClock m_clock;
    EventLoopPump m_pump;
    QFile m_traceFile;
    LinkTraceWriter m_trace;
    TracingPortOpener m_tracingPorts;
    bool m_tracing; // before the download, which takes the link's parts
    DialogDownloadTypeChooser m_chooser;
    MeterDownload m_download;
};
