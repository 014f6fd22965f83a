#include "app/ProgramSetup.h"

#include <csignal>

#include <QGuiApplication>

#include "framework/Text.h"

void SetUpProgram()
{
    // Past the process's file-size limit a write then fails with EFBIG and
    // the save or export reports it; the default action would end the
    // program with every unsaved document.
    std::signal(SIGXFSZ, SIG_IGN);

    // No display name: Qt would append it to every window title.
    QCoreApplication::setApplicationName(Text(TextId::AppTitle));
    // The installed desktop entry, so that the desktop matches the windows to it.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.kelvora.Kelvora"));
}
