#pragma once
#include <functional>
#include <memory>

#include <QApplication>
#include <QDateTime>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include "app/KvrApp.h"
#include "app/MainFrame.h"
#include "document/DownloadRunner.h"
#include "document/KvrDoc.h"
#include "framework/Text.h"
#include "resources/CommandIds.h"
#include "settings/ProfileKeys.h"
#include "settings/ProfileStore.h"
#include "support/RecordingPrintService.h"
#include "support/ScriptedFileChooser.h"
#include "support/ScriptedPrompter.h"
#include "support/ScriptedSaveQuestion.h"

// A download that fills the document with one reading, as the meter's
// would; counts its runs.
class FakeDownload : public DownloadRunner
{
public:
    int RunDownload(CKvrDoc& document) override
    {
        ++runs;
        document.AllocateRecords(1);
        // The date is packed decimal, 5 March 2024. The meter's clock below is set to the same
        // date and time.
        document.AddReading(2, 20240305, 1405, 123, 0);
        document.SetSerialNumber(QStringLiteral("ABC123456"));
        document.SetMeterDate(20240305);
        document.SetMeterTime(1405);
        document.SetDateOrder(1);
        // A fixed time, so results do not depend on when the test runs.
        document.CompleteDownload(QDateTime(QDate(2024, 3, 5), QTime(14, 6)));
        return 1;
    }
    int runs = 0;
};

// The program on a profile of its own, with scripted messages, file
// dialogs and save questions.
struct AppFixture {
    QTemporaryDir folder;
    ProfileStore profile{folder.filePath(QStringLiteral("KVR.INI"))};
    // The readings history in the test's own folder, whatever the environment says.
    QString historyPath = ChooseHistory(profile, folder.filePath(QStringLiteral("history.sqlite")));
    ScriptedPrompter prompter;
    ScriptedFileChooser files;
    ScriptedSaveQuestion saveQuestions;
    RecordingPrintService printing;
    FakeDownload download;
    std::unique_ptr<CKvrApp> app = std::make_unique<CKvrApp>(CKvrApp::Services{profile, prompter, files, saveQuestions, printing});

    // Accepts the disclaimer and starts with `arguments`.
    bool Start(const QStringList& arguments = {}, bool withDownload = true)
    {
        // Queued before InitInstance, which is where the disclaimer is answered.
        prompter.answers.append(true);
        if (withDownload)
            app->SetDownloadRunner(&download);
        return app->InitInstance(arguments);
    }

    // Valid only once the main frame exists, so call Start first.
    CMainFrame& Frame() const { return *app->MainFrame(); }

    ~AppFixture()
    {
        CloseSplash();
        if (app && app->MainFrame()) {
            // Replaces any answers left over, so that unsaved documents do not hold up the
            // closing.
            saveQuestions.answers = QList<SaveChoice>(16, SaveChoice::Discard);
            app->MainFrame()->close();
        }
        // Destroyed by hand, ahead of the other members, so that the next line can finish its
        // deferred deletions.
        app.reset();
        // Objects given to deleteLater wait for an event loop, and none runs here.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static QString ChooseHistory(ProfileStore& store, const QString& path)
    {
        qunsetenv("KELVORA_HISTORY");
        store.WriteText(QLatin1String(ProfileKey::History), QLatin1String(ProfileKey::HistoryFile), path);
        return path;
    }

    static void CloseSplash()
    {
        // The list is a copy, so closing a window does not disturb the loop.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == QLatin1String("SplashWindow"))
                widget->close();
    }
};

// What running a command that opens a dialog came to.
struct DialogRun {
    bool ran = false;  // the main window ran the command
    bool seen = false; // its dialog came up
};

// Runs `command`; while the dialog it opens is up, `act` gets it, and the
// dialog is closed afterwards if `act` left it open.
template <typename Dialog>
DialogRun WithModalDialog(AppFixture& f, CommandId command, const std::function<void(Dialog&)>& act)
{
    DialogRun run;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        run.seen = true;
        act(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    run.ran = f.Frame().RunCommand(command);
    return run;
}

inline QString TestFile(const char* name)
{
    // The directory macro must be a string literal, since it is joined to the path at compile
    // time.
    return QStringLiteral(KVR_TEST_DATA_DIR "/document/") + QLatin1String(name);
}

inline QStringList TopLevelMenuTitles(const CMainFrame& frame)
{
    QStringList titles;
    for (QAction* action : frame.menuBar()->actions())
        titles.append(action->text());
    return titles;
}

inline QMenu* TopLevelMenu(const CMainFrame& frame, TextId text)
{
    for (QAction* action : frame.menuBar()->actions())
        if (action->text() == Text(text))
            return action->menu();
    return nullptr;
}

// The item texts of a menu, separators left out, as the user sees them
// after the menu has been brought up to date.
inline QStringList VisibleItems(QMenu* menu)
{
    // Emitted by hand, so the menu's update handlers run without opening it.
    emit menu->aboutToShow();
    QStringList items;
    for (QAction* action : menu->actions())
        if (!action->isSeparator() && action->isVisible())
            items.append(action->text());
    return items;
}

// The item of a menu table's text: its name is the text before the tab.
inline QAction* MenuItem(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions())
        if (action->text() == text.section(u'\t', 0, 0))
            return action;
    return nullptr;
}
