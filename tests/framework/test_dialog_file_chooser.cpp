/*
 * Drives DialogFileChooser through live Qt file dialogs and checks where they open, which name
 * they offer, which path comes back and when replacing a file is questioned. A chooser call blocks
 * in the dialog's event loop, so a test first queues a callback with WhenDialogShows and then
 * calls the chooser; the callback looks or acts, and the dialog is closed after it. The start
 * folder depends on HOME, on the Documents folder and on the folder kept in the store, so init
 * gives each test a temporary home and an empty store.
 */
#include <functional>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "framework/DialogFileChooser.h"

namespace {
// Keeps the last folder in a public field, so a test can set it before a dialog and read it
// afterwards.
class MemoryFolderStore : public LastFolderStore
{
public:
    QString LoadLastFolder() const override { return folder; }
    void SaveLastFolder(const QString& f) override { folder = f; }
    QString folder;
};

const QList<FileFilter> KvrFilters{{"KVR Document (*.kvr)", {"*.kvr"}}, {"All Files (*.*)", {"*.*"}}};

// Makes an empty file, or empties an existing one. A failed QVERIFY leaves this helper but not the
// test that called it.
void Touch(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// Runs `drive` on the file dialog once it is up (the dialog is modal, so
// the test speaks to it from the event loop it runs).
void WhenDialogShows(std::function<void(QFileDialog&)> drive)
{
    // The zero timer fires once an event loop runs, which is the dialog's own. `drive` is captured
    // by copy because this function has returned by then.
    QTimer::singleShot(0, [drive] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY2(dialog, "no file dialog");
        drive(*dialog);
        // If `drive` did not accept the dialog, it is cancelled here; otherwise the chooser call
        // would never return.
        if (dialog->isVisible())
            dialog->reject();
    });
}

// What the dialog's Save or Open button does.
void Accept(QFileDialog& dialog)
{
    // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the file
    // dialog's own checks, such as the question about replacing, still run.
    static_cast<QDialog&>(dialog).accept();
}

// Answers the next message box with `answer` and keeps its text.
void AnswerNextMessage(QMessageBox::StandardButton answer, QStringList& texts)
{
    // Call this before the step that raises the box, since that step blocks until the box is
    // answered. `texts` is held by reference and must live until then.
    QTimer::singleShot(0, [answer, &texts] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY2(box, "no message box");
        texts.append(box->text());
        box->button(answer)->click();
    });
}
} // namespace

class TestDialogFileChooser : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startFolder_data();
    void startFolder();
    void chosenFolderIsKeptForTheNextDialog();
    void saveOffersABareNameInTheStartFolder();
    void replacingAsksAboutTheNameWithItsSuffix_data();
    void replacingAsksAboutTheNameWithItsSuffix();

private:
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<QTemporaryDir> m_work;
    // The value of HOME before the test, put back by cleanup.
    QByteArray m_oldHome;
    QString m_oldWorkingFolder;
    MemoryFolderStore m_store;
};

void TestDialogFileChooser::init()
{
    // A home of our own, and a working folder that must never be offered.
    m_home = std::make_unique<QTemporaryDir>();
    m_work = std::make_unique<QTemporaryDir>();
    m_oldHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(m_home->path()));
    m_oldWorkingFolder = QDir::currentPath();
    // The working folder differs from each expected folder, so a dialog that falls back to it is
    // noticed.
    QDir::setCurrent(m_work->path());
    // Forgets the folder left by the previous test or row.
    m_store = {};
}

void TestDialogFileChooser::cleanup()
{
    // Step out of the temporary folder before it is deleted, which happens when the next init
    // replaces m_work or the test object goes.
    QDir::setCurrent(m_oldWorkingFolder);
    qputenv("HOME", m_oldHome);
}

void TestDialogFileChooser::startFolder_data()
{
    QTest::addColumn<bool>("documentsExists");
    QTest::addColumn<QString>("lastFolder"); // under home; empty: none kept
    QTest::addColumn<QString>("expected");   // under home

    QTest::newRow("first time") << true << QString() << "Documents";
    // An empty `expected` stands for the home folder itself.
    QTest::newRow("first time, no documents folder") << false << QString() << "";
    QTest::newRow("the folder used last") << true << "readings" << "readings";
    QTest::newRow("the folder used last is gone") << true << "gone" << "Documents";
}

void TestDialogFileChooser::startFolder()
{
    QFETCH(bool, documentsExists);
    QFETCH(QString, lastFolder);
    QFETCH(QString, expected);

    const QDir home(m_home->path());
    // This folder exists in all rows, while "gone" is never made, so that row must fall back to
    // Documents.
    QVERIFY(home.mkpath("readings"));
    if (documentsExists)
        QVERIFY(home.mkpath("Documents"));
    // Guards the test's own footing: the system's documents location must follow the HOME set in
    // init. The location is reported whether or not the folder exists.
    QVERIFY(QFileInfo(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).absoluteFilePath() ==
            home.filePath("Documents"));
    if (!lastFolder.isEmpty())
        m_store.folder = home.filePath(lastFolder);
    DialogFileChooser chooser(&m_store);
    const QString expectedFolder = QDir::cleanPath(home.filePath(expected));
    QCOMPARE(chooser.StartFolder(), expectedFolder);

    // Both kinds of dialog open there, never in the working folder.
    for (bool save : {false, true}) {
        QString shown;
        // The callback only notes the folder, so the dialog is then cancelled. That gives the
        // empty path below and keeps the first pass from changing the folder for the second.
        WhenDialogShows([&shown](QFileDialog& dialog) { shown = dialog.directory().absolutePath(); });
        const QString chosen = save ? chooser.ChooseFileToSave("Save As", QString(), KvrFilters, "kvr")
                                    : chooser.ChooseFileToOpen("Open", KvrFilters);
        QCOMPARE(chosen, QString());
        QCOMPARE(shown, expectedFolder);
    }
}

void TestDialogFileChooser::chosenFolderIsKeptForTheNextDialog()
{
    const QDir home(m_home->path());
    QVERIFY(home.mkpath("Documents"));
    QVERIFY(home.mkpath("meter"));
    Touch(home.filePath("meter/a.kvr"));
    DialogFileChooser chooser(&m_store);

    WhenDialogShows([&](QFileDialog& dialog) {
        dialog.selectFile(home.filePath("meter/a.kvr"));
        Accept(dialog);
    });
    QCOMPARE(chooser.ChooseFileToOpen("Open", KvrFilters), home.filePath("meter/a.kvr"));
    // The folder of the chosen file is kept, not the file's path.
    QCOMPARE(m_store.folder, home.filePath("meter"));
    QCOMPARE(chooser.StartFolder(), home.filePath("meter"));

    // A cancelled dialog keeps what was kept.
    WhenDialogShows([](QFileDialog&) {});
    QCOMPARE(chooser.ChooseFileToSave("Save As", QString(), KvrFilters, "kvr"), QString());
    QCOMPARE(m_store.folder, home.filePath("meter"));
}

void TestDialogFileChooser::saveOffersABareNameInTheStartFolder()
{
    const QDir home(m_home->path());
    QVERIFY(home.mkpath("Documents"));
    QVERIFY(home.mkpath("elsewhere"));
    DialogFileChooser chooser(&m_store);

    // A title as the file name: offered in the start folder.
    QString folder, name;
    const auto look = [&](QFileDialog& dialog) {
        folder = dialog.directory().absolutePath();
        // value(0) gives an empty string when nothing is selected, where an index would be out of
        // range.
        name = dialog.selectedFiles().value(0);
    };
    WhenDialogShows(look);
    chooser.ChooseFileToSave("Save As", "(S1)[04-13-1999][AM__9+30].kvr", KvrFilters, "kvr");
    QCOMPARE(folder, home.filePath("Documents"));
    QCOMPARE(name, home.filePath("Documents/(S1)[04-13-1999][AM__9+30].kvr"));

    // The document's own file: offered where it is.
    WhenDialogShows(look);
    // A suggested name with a folder overrides the start folder. The file itself need not exist:
    // old.kvr is never created here.
    chooser.ChooseFileToSave("Save As", home.filePath("elsewhere/old.kvr"), KvrFilters, "kvr");
    QCOMPARE(folder, home.filePath("elsewhere"));
    QCOMPARE(name, home.filePath("elsewhere/old.kvr"));
}

void TestDialogFileChooser::replacingAsksAboutTheNameWithItsSuffix_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("returned");
    QTest::addColumn<bool>("asked");

    // The folder holds today.kvr and notes.
    QTest::newRow("bare name of an existing file") << "today" << "kvr" << "today.kvr" << true;
    QTest::newRow("full name of an existing file") << "today.kvr" << "kvr" << "today.kvr" << true;
    QTest::newRow("new bare name") << "tomorrow" << "kvr" << "tomorrow.kvr" << false;
    // A name that already has an extension does not get the default suffix, so today.kvr is not at
    // stake and nothing is asked.
    QTest::newRow("other extension") << "today.txt" << "kvr" << "today.txt" << false;
    // The exports add no extension: "notes" is the existing file itself.
    QTest::newRow("no suffix, existing") << "notes" << "" << "notes" << true;
    // Without a suffix "today" stays as typed, and the existing today.kvr is a different file.
    QTest::newRow("no suffix, new") << "today" << "" << "today" << false;
}

void TestDialogFileChooser::replacingAsksAboutTheNameWithItsSuffix()
{
    QFETCH(QString, typed);
    QFETCH(QString, suffix);
    QFETCH(QString, returned);
    QFETCH(bool, asked);

    const QDir home(m_home->path());
    QVERIFY(home.mkpath("Documents"));
    const QDir folder(home.filePath("Documents"));
    Touch(folder.filePath("today.kvr"));
    Touch(folder.filePath("notes"));
    DialogFileChooser chooser(&m_store);

    // First No: the dialog stays for another name. Then Yes.
    QStringList questions;
    bool stayedOpen = false;
    WhenDialogShows([&](QFileDialog& dialog) {
        QCOMPARE(dialog.defaultSuffix(), suffix);
        // The test reaches the dialog as a Qt widget, which a native dialog would not allow.
        QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
        dialog.selectFile(typed);
        if (asked) {
            // The answer is queued first because Accept does not return until the message box has
            // closed.
            AnswerNextMessage(QMessageBox::No, questions);
            Accept(dialog);
            // Still visible means that No refused the name without ending the dialog.
            stayedOpen = dialog.isVisible();
            AnswerNextMessage(QMessageBox::Yes, questions);
        }
        Accept(dialog);
    });
    const QString chosen = chooser.ChooseFileToSave("Save As", QString(), KvrFilters, suffix);
    QCOMPARE(chosen, folder.filePath(returned));
    if (asked) {
        QVERIFY(stayedOpen);
        QCOMPARE(questions.size(), 2);
        // Typing "today" must raise a question about "today.kvr", the file that would really be
        // replaced.
        QVERIFY2(questions[0].contains(returned + " already exists"), qPrintable(questions[0]));
    } else {
        QCOMPARE(questions, QStringList());
    }
}

// The dialogs are widgets, so this test needs a full QApplication.
QTEST_MAIN(TestDialogFileChooser)
#include "test_dialog_file_chooser.moc"
