// The printer, and with it the system's print support, is made by the first
// print, preview or page set-up, never by start-up; then it is kept for the
// run. A test of its own: a loaded plugin stays loaded in the process.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "AppFixture.h"
#include "framework/PagedDocument.h"
#include "framework/PrinterService.h"

namespace {
// Whether a print support plugin of Qt's is mapped into this process.
bool PrintSupportLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains("/printsupport/");
}

class OnePage : public PagedDocument
{
public:
    int Begin(QPaintDevice&) override { return 1; }
    void PrintPage(QPainter&, int) override {}
};

// Once the next modal dialog is up: the printer it works on, then it is
// closed. Null when it is not a `Dialog`.
template <typename Dialog> void PrinterOfNextDialog(QPrinter*& printer)
{
    printer = nullptr;
    QTimer::singleShot(0, [&printer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<Dialog*>(modal))
            printer = dialog->printer();
        if (modal)
            qobject_cast<QDialog*>(modal)->reject();
    });
}
} // namespace

class TestPrinterAtFirstUse : public QObject
{
    Q_OBJECT

private slots:
    void startUpLeavesThePrinterToTheFirstPrint()
    {
        if (QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/printsupport")).isEmpty())
            QSKIP("this Qt has no print support plugin to load");
        QTemporaryDir folder;
        ProfileStore profile(folder.filePath(QStringLiteral("KVR.INI")));
        AppFixture::ChooseHistory(profile, folder.filePath(QStringLiteral("history.sqlite")));
        ScriptedPrompter prompter;
        prompter.answers.append(true); // the disclaimer
        ScriptedFileChooser files;
        ScriptedSaveQuestion saveQuestions;
        PrinterService printing(prompter);
        {
            CKvrApp app({profile, prompter, files, saveQuestions, printing});
            QVERIFY(app.InitInstance({}));
            // The window up and painted, and whatever start-up leaves to the event loop done.
            QVERIFY(QTest::qWaitForWindowExposed(app.MainFrame()));
            QTest::qWait(50);
            QVERIFY(!PrintSupportLoaded());

            QPrinter* setUp = nullptr;
            PrinterOfNextDialog<QPageSetupDialog>(setUp);
            app.Printing().PageSetup(app.MainFrame());
            QVERIFY(setUp);
            QVERIFY(PrintSupportLoaded());

            // The next print works on the printer the page set-up set up.
            QPrinter* printed = nullptr;
            PrinterOfNextDialog<QPrintDialog>(printed);
            OnePage page;
            QVERIFY(!app.Printing().Print(app.MainFrame(), page, PrintChoices{}));
            QCOMPARE(printed, setUp);
            QCOMPARE(&printing.Printer(), setUp);

            AppFixture::CloseSplash();
            saveQuestions.answers = QList<SaveChoice>(16, SaveChoice::Discard);
            app.MainFrame()->close();
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QTEST_MAIN(TestPrinterAtFirstUse)
#include "test_printer_at_first_use.moc"
