#include <QApplication>

#include "app/KvrApp.h"
#include "app/MainFrame.h"
#include "app/ProfileLastFolder.h"
#include "framework/DialogFileChooser.h"
#include "framework/MessageBoxPrompter.h"
#include "framework/MessageBoxSaveQuestion.h"
#include "framework/Text.h"
#include "app/MeterCommandTarget.h"
#include "meter/ProgramDownload.h"
#include "meter/ProgramMeterCommands.h"
#include "settings/ProfileStore.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(Text(TextId::AppTitle));
    QApplication::setApplicationDisplayName(Text(TextId::AppTitle));
    QGuiApplication::setDesktopFileName(QStringLiteral("kelvora"));

    ProfileStore profile;
    MessageBoxPrompter prompter;
    ProfileLastFolder lastFolder(profile);
    DialogFileChooser files(&lastFolder);
    MessageBoxSaveQuestion saveQuestion;
    CKvrApp app({profile, prompter, files, saveQuestion});

    // QApplication has taken its own options out of argv by now.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (!app.InitInstance(arguments))
        return 1;

    prompter.SetParent(app.MainFrame());
    files.SetParent(app.MainFrame());
    saveQuestion.SetParent(app.MainFrame());
    // The meter download behind "New", over the main window.
    ProgramDownload download(app.MainFrame(), profile, prompter);
    app.SetDownloadRunner(&download);
    // The meter settings and clock commands of the Options menu, on the same link.
    ProgramMeterCommands meterCommands(app.MainFrame(), download, prompter);
    MeterCommandTarget meterTarget(meterCommands.Commands());
    app.MainFrame()->AddApplicationTarget(&meterTarget);
    const int status = application.exec();
    // The main window, going with the application, may still route commands.
    app.MainFrame()->RemoveApplicationTarget(&meterTarget);
    return status;
}
