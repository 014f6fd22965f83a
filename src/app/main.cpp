#include <QApplication>

#include "app/CommandLine.h"
#include "app/KvrApp.h"
#include "app/MainFrame.h"
#include "app/MeterCommandTarget.h"
#include "app/ProfileLastFolder.h"
#include "app/ProgramSetup.h"
#include "framework/DialogFileChooser.h"
#include "framework/MessageBoxPrompter.h"
#include "framework/MessageBoxSaveQuestion.h"
#include "framework/PrinterService.h"
#include "meter/widgets/ProgramDownload.h"
#include "meter/widgets/ProgramMeterCommands.h"
#include "settings/ProfileStore.h"

namespace {
QStringList Arguments(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}
} // namespace

int main(int argc, char* argv[])
{
    // Answered before Qt starts, so that they work without a display too.
    const StartupCommand::Information answer = ParseCommandLine(Arguments(argc, argv)).Answer;
    if (answer != StartupCommand::Information::None)
        return WriteInformation(answer, stdout);

    QApplication application(argc, argv);
    SetUpProgram();

    ProfileStore profile;
    MessageBoxPrompter prompter;
    ProfileLastFolder lastFolder(profile);
    DialogFileChooser files(&lastFolder);
    MessageBoxSaveQuestion saveQuestion;
    PrinterService printing(prompter);
    CKvrApp app({profile, prompter, files, saveQuestion, printing});

    // QApplication has taken its own options out of argv by now.
    if (!app.InitInstance(Arguments(argc, argv)))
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
