// Start-up: the time from the start of main() to the main window's first
// paint, against a minimal Qt main window with a menu bar, each in a fresh
// process (caches, fonts and the style are part of a start), interleaved.
#include <cstdio>
#include <memory>

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>

#include "BenchTiming.h"
#include "app/KvrApp.h"
#include "app/MainFrame.h"
#include "app/ProgramSetup.h"
#include "framework/FileChooser.h"
#include "framework/PrinterService.h"
#include "framework/Prompter.h"
#include "framework/SaveQuestion.h"
#include "settings/ProfileStore.h"

namespace {
// Says Yes to the disclaimer.
class YesPrompter : public Prompter
{
public:
    void Show(PromptIcon, const QString&, const QString&) override {}
    bool AskYesNo(const QString&, PromptIcon, bool) override { return true; }
};

class NoFiles : public FileChooser
{
public:
    QString ChooseFileToOpen(const QString&, const QList<FileFilter>&) override { return {}; }
    QString ChooseFileToSave(const QString&, const QString&, const QList<FileFilter>&, const QString&) override { return {}; }
};

class KeepAll : public SaveQuestion
{
public:
    SaveChoice AskToSave(const QString&) override { return SaveChoice::Cancel; }
};

// Sees the window's first paint; its children paint in the same pass.
class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
    bool painted = false;
};

double UntilFirstPaint(QWidget& window, const QElapsedTimer& sinceStart)
{
    FirstPaint spy;
    window.installEventFilter(&spy);
    if (!window.isVisible())
        window.show();
    while (!spy.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    window.removeEventFilter(&spy);
    return sinceStart.nsecsElapsed() / 1e6;
}

int RunBaseline(int argc, char* argv[], const QElapsedTimer& sinceStart)
{
    QApplication application(argc, argv);
    QMainWindow window;
    for (const char* title : {"&File", "&View", "&Options", "&Help"}) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        menu->addAction(QStringLiteral("&Open...\tCtrl+O"));
        menu->addAction(QStringLiteral("E&xit"));
    }
    window.resize(640, 480);
    std::printf("%.3f\n", UntilFirstPaint(window, sinceStart));
    return 0;
}

int RunProgram(int argc, char* argv[], const QElapsedTimer& sinceStart)
{
    QApplication application(argc, argv);
    SetUpProgram();
    QTemporaryDir folder;
    ProfileStore profile(folder.filePath(QStringLiteral("KVR.INI")));
    YesPrompter prompter;
    NoFiles files;
    KeepAll saveQuestion;
    PrinterService printing(prompter);
    CKvrApp app({profile, prompter, files, saveQuestion, printing});
    if (!app.InitInstance({}))
        return 1;
    std::printf("%.3f\n", UntilFirstPaint(*app.MainFrame(), sinceStart));
    return 0;
}

// One start of this program in `mode`; its milliseconds, or -1.
double TimeStart(const QString& self, const char* mode)
{
    QProcess child;
    child.start(self, {QString::fromLatin1(mode)});
    if (!child.waitForFinished(60000) || child.exitCode() != 0) {
        std::fprintf(stderr, "%s start failed: %s\n", mode, child.readAllStandardError().constData());
        return -1;
    }
    return child.readAllStandardOutput().trimmed().toDouble();
}
} // namespace

int main(int argc, char* argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    if (argc > 1 && qstrcmp(argv[1], "baseline") == 0)
        return RunBaseline(argc, argv, sinceStart);
    if (argc > 1 && qstrcmp(argv[1], "program") == 0)
        return RunProgram(argc, argv, sinceStart);

    const QString self = QString::fromLocal8Bit(argv[0]);
    // One of each first: the system's caches are then warm for both.
    TimeStart(self, "program");
    TimeStart(self, "baseline");
    bench::Sample sample;
    for (int run = 0; run < bench::DefaultRuns; ++run) {
        const double program = TimeStart(self, "program");
        const double baseline = TimeStart(self, "baseline");
        if (program < 0 || baseline < 0)
            return 1;
        sample.stepMs.push_back(program);
        sample.baselineMs.push_back(baseline);
    }
    bench::Report("main window, first paint", "menu bar window, first paint", sample, 2.0);
    return 0;
}
