#pragma once
#include "meter/link/MeterCommands.h"
#include "meter/widgets/SetClockDialog.h"

class ProgramDownload;
class Prompter;
class QWidget;

// The meter commands of the running program: the same port, link window and
// trace as the download, the Set Clock dialog over the main window and the
// system's clock. Everything passed in must outlive it.
class ProgramMeterCommands
{
public:
    ProgramMeterCommands(QWidget* mainWindow, ProgramDownload& download, Prompter& prompter);

    MeterCommands& Commands() { return m_commands; }

private:
    DialogClockChooser m_clockChooser;
    MeterCommands m_commands;
};
