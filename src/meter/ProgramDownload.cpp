/*
 * Builds the download from its parts; m_download is declared last because Link() refers to members
 * that must exist first.
 */
#include "meter/ProgramDownload.h"

ProgramDownload::ProgramDownload(QWidget* mainWindow, const ProfileStore& profile, Prompter& prompter)
    : m_ports(profile, prompter),
      m_owner(mainWindow),
      m_chooser(mainWindow),
      m_download(Link(), m_chooser, prompter)
{
}
