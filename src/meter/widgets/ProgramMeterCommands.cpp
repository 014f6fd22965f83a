/*
 * Joins the meter commands to the download's link parts and a Set Clock dialog chooser.
 */
#include "meter/widgets/ProgramMeterCommands.h"

#include "meter/widgets/ProgramDownload.h"

ProgramMeterCommands::ProgramMeterCommands(QWidget* mainWindow, ProgramDownload& download, Prompter& prompter)
    : m_clockChooser(mainWindow, prompter), m_commands(download.Link(), prompter, m_clockChooser)
{
}
