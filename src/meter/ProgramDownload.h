#pragma once
#include "document/DownloadRunner.h"
#include "meter/DownloadTypeDialog.h"
#include "meter/EventLoopPump.h"
#include "meter/MeterDownload.h"
#include "meter/MilliClock.h"
#include "meter/SerialPortOpener.h"
#include "meter/WidgetLinkOwner.h"

class ProfileStore;
class Prompter;
class QWidget;

// The meter download of the running program, for the application to install
// behind "New (Meter Download)": the serial port the profile names, the type
// dialog and the link window over the main window, the system's clock and
// Qt's event loop. Everything passed in must outlive it.
class ProgramDownload : public DownloadRunner
{
public:
    ProgramDownload(QWidget* mainWindow, const ProfileStore& profile, Prompter& prompter);

    int RunDownload(CKvrDoc& document) override { return m_download.RunDownload(document); }

    // The parts of a meter link, for the other meter commands.
    LinkServices Link() { return {m_ports, m_owner, m_clock, m_pump}; }

private:
    SerialPortOpener m_ports;
    WidgetLinkOwner m_owner;
    SystemMilliClock m_clock;
    EventLoopPump m_pump;
    DialogDownloadTypeChooser m_chooser;
    MeterDownload m_download;
};
