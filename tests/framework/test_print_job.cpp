// A print job: the pages of the chosen range, a cancel or a failure that
// leaves no file (and an older one whole), a page the printer refuses, the
// message each failure gives; the print service around it: Start and End,
// one message, the set-up kept, the preview and its own print button.
#include <QtTest>

#include <QAction>
#include <QApplication>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QRadioButton>
#include <QTemporaryDir>

#include "framework/PageDrawing.h"
#include "framework/PagedDocument.h"
#include "framework/PrintJob.h"
#include "framework/PrinterService.h"
#include "framework/Text.h"
#include "support/ScriptedPrompter.h"

namespace {
// `pages` pages, each with its number as text; records every call.
class NumberedPages : public PagedDocument
{
public:
    explicit NumberedPages(int pages) : m_pages(pages) {}
    bool start = true;
    int starts = 0;
    int begins = 0;
    int ends = 0;
    QVector<int> printed;
    std::function<void(int)> onPage; // runs before each page is drawn

    bool Start() override
    {
        ++starts;
        return start;
    }
    int Begin(QPaintDevice&) override
    {
        ++begins;
        return m_pages;
    }
    void PrintPage(QPainter& painter, int page) override
    {
        if (onPage)
            onPage(page);
        printed.append(page);
        PageLayout layout;
        layout.Texts.push_back({0, 0, QStringLiteral("PAGE%1").arg(page)});
        DrawPageLayout(painter, layout);
    }
    void End() override { ++ends; }

private:
    int m_pages;
};

// A PDF device whose printer takes no page after the first.
class OnePageWriter : public QPdfWriter
{
public:
    using QPdfWriter::QPdfWriter;
    bool newPage() override { return false; }
};

// Stops the job before page `stopAt` of the job.
class CancelAt : public PrintProgress
{
public:
    explicit CancelAt(int stopAt) : m_stopAt(stopAt) {}
    bool BeforePage(int index, int count) override
    {
        seen.append(QStringLiteral("%1/%2").arg(index).arg(count));
        return index != m_stopAt;
    }
    QStringList seen;

private:
    int m_stopAt;
};

QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(-1);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The page texts of a PDF, one entry a page.
QStringList PdfPageTexts(const QString& path)
{
    QStringList pages = Run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    for (QString& page : pages)
        page = page.trimmed();
    return pages;
}

struct PdfPrinter {
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("job.pdf"));
    QPrinter printer{QPrinter::HighResolution};
    PdfPrinter()
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
    }
    void SetRange(int from, int to)
    {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(from, to);
    }
};

// Once the next modal dialog is up: `check` on it when it is a `Dialog`
// (`seen` says so), then it is closed.
template <typename Dialog>
void OnModal(bool& seen, const std::function<void(Dialog&)>& check)
{
    seen = false;
    QTimer::singleShot(0, [&seen, check] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<Dialog*>(modal)) {
            seen = true;
            check(*dialog);
        }
        if (QApplication::activeModalWidget() == modal && modal)
            qobject_cast<QDialog*>(modal)->reject();
    });
}
} // namespace

class TestPrintJob : public QObject
{
    Q_OBJECT

private slots:
    // The range chosen in the print dialog, clamped to the pages there are.
    void pagesOfTheRange_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("from"); // 0: all pages
        QTest::addColumn<int>("to");
        QTest::addColumn<QVector<int>>("printed");
        QTest::newRow("all") << 3 << 0 << 0 << QVector<int>{1, 2, 3};
        QTest::newRow("one page") << 1 << 0 << 0 << QVector<int>{1};
        QTest::newRow("middle") << 5 << 2 << 3 << QVector<int>{2, 3};
        QTest::newRow("only the last") << 5 << 5 << 5 << QVector<int>{5};
        QTest::newRow("past the end") << 3 << 2 << 9 << QVector<int>{2, 3};
    }
    void pagesOfTheRange()
    {
        QFETCH(int, pages);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QVector<int>, printed);
        PdfPrinter pdf;
        if (from > 0)
            pdf.SetRange(from, to);
        NumberedPages document(pages);
        const PrintJobResult result = RunPrintJob(pdf.printer, document);
        QCOMPARE(int(result.kind), int(PrintJobResult::Kind::Printed));
        QCOMPARE(result.pageCount, pages);
        QCOMPARE(document.begins, 1);
        QCOMPARE(document.printed, printed);
        QStringList texts;
        for (int page : printed)
            texts << QStringLiteral("PAGE%1").arg(page);
        QCOMPARE(PdfPageTexts(pdf.path), texts);
    }

    // A range of pieces prints its pieces, never the pages between them.
    void rangeOfPieces()
    {
        PdfPrinter pdf;
        pdf.printer.setPrintRange(QPrinter::PageRange);
        pdf.printer.setPageRanges(QPageRanges::fromString(QStringLiteral("1-2,5,7-9")));
        NumberedPages document(8);
        const PrintJobResult result = RunPrintJob(pdf.printer, document);
        QCOMPARE(int(result.kind), int(PrintJobResult::Kind::Printed));
        QCOMPARE(document.printed, (QVector<int>{1, 2, 5, 7, 8}));
        QCOMPARE(PdfPageTexts(pdf.path), (QStringList{"PAGE1", "PAGE2", "PAGE5", "PAGE7", "PAGE8"}));
    }

    // A job without a page range is offered none: neither "Pages from ...
    // to" nor odd and even pages, which Qt's dialog leaves to a print
    // server and a PDF file never heard of.
    void printDialogWithoutARangeOffersNone_data()
    {
        QTest::addColumn<bool>("pageRange");
        QTest::newRow("no range") << false;
        QTest::newRow("a range") << true;
    }
    void printDialogWithoutARangeOffersNone()
    {
        QFETCH(bool, pageRange);
        ScriptedPrompter prompter;
        PrinterService service(prompter);
        QTemporaryDir folder;
        service.Printer().setOutputFormat(QPrinter::PdfFormat);
        service.Printer().setOutputFileName(folder.filePath(QStringLiteral("job.pdf")));
        NumberedPages document(3);
        bool seen = false;
        bool rangeOffered = false;
        OnModal<QPrintDialog>(seen, [&](QPrintDialog& dialog) {
            auto* range = dialog.findChild<QRadioButton*>(QStringLiteral("printRange"));
            QVERIFY(range);
            // It stands on a tab of its own, which is not shown first.
            rangeOffered = !range->isHidden() && !range->parentWidget()->isHidden() && range->isEnabled();
        });
        QVERIFY(!service.Print(nullptr, document, PrintChoices{pageRange, false, true}));
        QVERIFY(seen);
        QCOMPARE(rangeOffered, pageRange);
    }

    void rangeAfterTheLastPagePrintsNothing()
    {
        PdfPrinter pdf;
        pdf.SetRange(4, 6);
        NumberedPages document(3);
        const PrintJobResult result = RunPrintJob(pdf.printer, document);
        QCOMPARE(int(result.kind), int(PrintJobResult::Kind::NothingInRange));
        QCOMPARE(result.pageCount, 3);
        QVERIFY(document.printed.isEmpty());
        QVERIFY(!QFile::exists(pdf.path));
    }

    // A job stopped half way, or one whose file cannot be written, leaves
    // no PDF, and an older file of the name as it was.
    void stoppedJobLeavesNoFile_data()
    {
        QTest::addColumn<bool>("olderFile");
        QTest::newRow("new file") << false;
        QTest::newRow("older file") << true;
    }
    void stoppedJobLeavesNoFile()
    {
        QFETCH(bool, olderFile);
        PdfPrinter pdf;
        const QByteArray older = "%PDF older";
        if (olderFile) {
            QFile file(pdf.path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(older);
        }
        NumberedPages document(4);
        CancelAt cancel(3);
        const PrintJobResult result = RunPrintJob(pdf.printer, document, &cancel);
        QCOMPARE(int(result.kind), int(PrintJobResult::Kind::Cancelled));
        QCOMPARE(cancel.seen, (QStringList{"1/4", "2/4", "3/4"}));
        QCOMPARE(document.printed, (QVector<int>{1, 2}));
        QCOMPARE(QFile::exists(pdf.path), olderFile);
        if (olderFile) {
            QFile file(pdf.path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), older);
        }
    }

    // A document with no room on the paper prints nothing: no page, no
    // file, an older file whole.
    void pageTooSmallPrintsNothing()
    {
        PdfPrinter pdf;
        const QByteArray older = "%PDF older";
        {
            QFile file(pdf.path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(older);
        }
        NumberedPages document(0);
        const PrintJobResult result = RunPrintJob(pdf.printer, document);
        QCOMPARE(int(result.kind), int(PrintJobResult::Kind::PageTooSmall));
        QVERIFY(document.printed.isEmpty());
        QFile file(pdf.path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), older);
    }

    void unwritableFileIsAFileFailure()
    {
        PdfPrinter pdf;
        const QString path = pdf.folder.filePath(QStringLiteral("missing/job.pdf"));
        pdf.printer.setOutputFileName(path);
        NumberedPages document(2);
        const PrintJobResult result = RunPrintJob(pdf.printer, document);
        QCOMPARE(int(result.kind), int(PrintJobResult::Kind::FileFailed));
        QCOMPARE(result.file, path);
        QVERIFY(!result.reason.isEmpty());
        QVERIFY(!QFile::exists(path));
    }

    void refusedPageStopsTheJob()
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        OnePageWriter writer(&buffer);
        QPrinter printer(QPrinter::HighResolution);
        NumberedPages document(3);
        const PrintJobResult result = DrawPrintJob(writer, printer, document);
        QCOMPARE(int(result.kind), int(PrintJobResult::Kind::PageRefused));
        QCOMPARE(result.page, 2);
        QCOMPARE(document.printed, QVector<int>{1});
    }

    // A printer with nowhere to print (a PDF printer without a file name,
    // as a machine without printers starts) does not start.
    void printerThatDoesNotStart()
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString());
        NumberedPages document(2);
        const PrintJobResult result = DrawPrintJob(printer, printer, document);
        QCOMPARE(int(result.kind), int(PrintJobResult::Kind::PrinterFailed));
        QVERIFY(document.printed.isEmpty());
    }

    // The job takes the document's name; after a print to a PDF file the
    // next document is offered a file of its own name in that folder.
    void jobNamedAfterItsDocument_data()
    {
        QTest::addColumn<QString>("lastFile");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("docName");
        QTest::addColumn<QString>("offered");
        QTest::newRow("after a PDF file") << "/data/prints/old.pdf" << "readings.kvr" << "readings.kvr"
                                          << "/data/prints/readings.pdf";
        QTest::newRow("a download's title") << "/data/a.pdf" << "(KV0000001)[12-22-2026]" << "(KV0000001)[12-22-2026]"
                                            << "/data/(KV0000001)[12-22-2026].pdf";
        QTest::newRow("a slash is no folder") << "/data/a.pdf" << "x/y.kvr" << "x/y.kvr" << "/data/x-y.pdf";
        QTest::newRow("no name: the program's") << "/data/a.pdf" << "" << "Kelvora" << "/data/Kelvora.pdf";
        QTest::newRow("a dot that is no extension") << "/data/a.pdf"
                                                    << "J. Doe"
                                                    << "J. Doe"
                                                    << "/data/J. Doe.pdf";
        QTest::newRow("a job name with a blank after the dot") << "/data/a.pdf"
                                                               << "readings.kvr logbook"
                                                               << "readings.kvr logbook"
                                                               << "/data/readings.kvr logbook.pdf";
    }
    void jobNamedAfterItsDocument()
    {
        QFETCH(QString, lastFile);
        QFETCH(QString, name);
        QPrinter printer;
        if (!lastFile.isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(lastFile);
        }
        NameJob(printer, name);
        QTEST(printer.docName(), "docName");
        QTEST(printer.outputFileName(), "offered");
    }

    // A file chosen for the job is offered as it is, in the last file's folder.
    void jobOffersTheFileItIsGiven()
    {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QStringLiteral("/data/prints/readings.pdf"));
        NameJob(printer, QStringLiteral("readings.kvr summary"), QStringLiteral("readings-summary.pdf"));
        QCOMPARE(printer.docName(), QStringLiteral("readings.kvr summary"));
        QCOMPARE(printer.outputFileName(), QStringLiteral("/data/prints/readings-summary.pdf"));
    }

    // Every failure says what to do; a printed or cancelled job says nothing.
    void reportOfEachOutcome_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("detail");
        using Kind = PrintJobResult::Kind;
        QTest::newRow("printed") << int(Kind::Printed) << QString() << QString();
        QTest::newRow("cancelled") << int(Kind::Cancelled) << QString() << QString();
        QTest::newRow("range") << int(Kind::NothingInRange)
                               << "Nothing was printed: the pages chosen come after the last page, page 3." << QString();
        QTest::newRow("too small")
            << int(Kind::PageTooSmall)
            << "Nothing was printed: the paper is too small for one line of this print. Choose a "
               "larger paper or smaller margins in Print Setup, then print again."
            << QString();
        QTest::newRow("printer") << int(Kind::PrinterFailed)
                                 << "Unable to print. Check that the printer is ready, or print to a PDF file."
                                 << QString();
        QTest::newRow("page") << int(Kind::PageRefused)
                              << "Printing stopped at page 2: the printer did not take it. Check the printer, then "
                                 "print again."
                              << QString();
        QTest::newRow("file") << int(Kind::FileFailed)
                              << "Unable to write the PDF file. Check that its folder exists and has room, then print "
                                 "again."
                              << "/tmp/a.pdf\nNo space left on device";
    }
    void reportOfEachOutcome()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(QString, detail);
        PrintJobResult result;
        result.kind = PrintJobResult::Kind(kind);
        result.pageCount = 3;
        result.page = 2;
        result.file = QStringLiteral("/tmp/a.pdf");
        result.reason = QStringLiteral("No space left on device");
        ScriptedPrompter prompter;
        ReportPrintJob(result, prompter);
        if (text.isEmpty()) {
            QVERIFY(prompter.messages.isEmpty());
            return;
        }
        QCOMPARE(prompter.Texts(), QStringList{text});
        QCOMPARE(prompter.messages.front().detail, detail);
        QCOMPARE(prompter.messages.front().icon,
                 kind == int(PrintJobResult::Kind::NothingInRange) ? PromptIcon::Information : PromptIcon::Warning);
    }

    // The service without its dialog: Start, the job, End, one message.
    void serviceStartsEndsAndReportsOnce()
    {
        ScriptedPrompter prompter;
        PrinterService service(prompter);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("missing/job.pdf"));
        service.Printer().setOutputFormat(QPrinter::PdfFormat);
        service.Printer().setOutputFileName(path);
        NumberedPages document(2);
        QVERIFY(!service.PrintWithoutDialog(nullptr, document));
        QCOMPARE(document.starts, 1);
        QCOMPARE(document.ends, 1);
        QCOMPARE(prompter.Texts(), QStringList{Text(TextId::PrintFileFailed)});
        QVERIFY(prompter.messages.front().detail.startsWith(path));
        QCOMPARE(QApplication::overrideCursor(), nullptr);

        prompter.messages.clear();
        service.Printer().setOutputFileName(folder.filePath(QStringLiteral("job.pdf")));
        QVERIFY(service.PrintWithoutDialog(nullptr, document));
        QCOMPARE(document.ends, 2);
        QVERIFY(prompter.messages.isEmpty());
        QCOMPARE(PdfPageTexts(folder.filePath(QStringLiteral("job.pdf"))), (QStringList{"PAGE1", "PAGE2"}));

        // A document that declines at Start prints nothing and is not ended.
        document.start = false;
        QVERIFY(!service.PrintWithoutDialog(nullptr, document));
        QCOMPARE(document.begins, 2);
        QCOMPARE(document.ends, 2);
        QVERIFY(prompter.messages.isEmpty());
    }

    // Cancel in the progress dialog stops the job: no file, no message.
    void progressCancelStopsTheJob()
    {
        ScriptedPrompter prompter;
        PrinterService service(prompter);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("job.pdf"));
        service.Printer().setOutputFormat(QPrinter::PdfFormat);
        service.Printer().setOutputFileName(path);
        QWidget window;
        NumberedPages document(5);
        QString label;
        document.onPage = [&](int page) {
            auto* progress = window.findChild<QProgressDialog*>();
            QVERIFY(progress);
            label = progress->labelText();
            if (page == 2)
                progress->cancel();
        };
        QVERIFY(!service.PrintWithoutDialog(&window, document));
        QCOMPARE(label, QStringLiteral("Printing page 2 of 5"));
        QCOMPARE(document.printed, (QVector<int>{1, 2}));
        QCOMPARE(document.ends, 1);
        QVERIFY(!QFile::exists(path));
        QVERIFY(prompter.messages.isEmpty());
        QVERIFY(!window.findChild<QProgressDialog*>());
    }

    // What the page set-up chose lasts for every later job of the service.
    void pageSetUpLasts()
    {
        ScriptedPrompter prompter;
        PrinterService service(prompter);
        bool opened = false;
        OnModal<QPageSetupDialog>(opened, [&](QPageSetupDialog& dialog) { QCOMPARE(dialog.printer(), &service.Printer()); });
        service.PageSetup(nullptr);
        QVERIFY(opened);

        service.Printer().setPageOrientation(QPageLayout::Landscape);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("job.pdf"));
        service.Printer().setOutputFormat(QPrinter::PdfFormat);
        service.Printer().setOutputFileName(path);
        NumberedPages document(1);
        QVERIFY(service.PrintWithoutDialog(nullptr, document));
        const QString info = Run(QStringLiteral("pdfinfo"), {path});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+84[12][.\\d]* x 595[.\\d]* pts"))), qPrintable(info));
    }

    // The preview: Start once before it opens, a layout for each painting,
    // End once it closed; its print button prints through the job.
    void previewAndItsPrintButton()
    {
        ScriptedPrompter prompter;
        PrinterService service(prompter);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("preview.pdf"));
        service.Printer().setOutputFormat(QPrinter::PdfFormat);
        service.Printer().setOutputFileName(folder.filePath(QStringLiteral("last.pdf")));
        NumberedPages document(3);
        // The print to file is offered the document's own name.
        document.SetName(QStringLiteral("preview.kvr"));
        int startsWhenOpen = -1;
        bool printDialogShown = false;
        QTimer::singleShot(0, [&] {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            QVERIFY(preview);
            startsWhenOpen = document.starts;
            QAction* print = nullptr;
            for (QAction* action : preview->findChildren<QAction*>())
                if (action->text() == QStringLiteral("Print"))
                    print = action;
            QVERIFY(print);
            QTimer::singleShot(0, [&] {
                auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                printDialogShown = true;
                dialog->accept();
            });
            print->trigger();
            // Printed: the preview closes itself.
            if (QApplication::activeModalWidget() == preview)
                preview->reject();
        });
        service.Preview(nullptr, document);
        QCOMPARE(startsWhenOpen, 1);
        QVERIFY(printDialogShown);
        QCOMPARE(document.starts, 1);
        QCOMPARE(document.ends, 1);
        QVERIFY(document.begins >= 2); // the preview's own, then the job's
        QVERIFY(prompter.messages.isEmpty());
        QCOMPARE(PdfPageTexts(path), (QStringList{"PAGE1", "PAGE2", "PAGE3"}));
    }

    // A preview on paper without room says so once, however often it is
    // laid out again.
    void previewOfAPageTooSmallSaysSoOnce()
    {
        ScriptedPrompter prompter;
        PrinterService service(prompter);
        NumberedPages document(0);
        QTimer::singleShot(0, [&] {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            QVERIFY(preview);
            QTRY_COMPARE(prompter.messages.size(), 1);
            emit preview->paintRequested(&service.Printer());
            QTest::qWait(1);
            preview->reject();
        });
        service.Preview(nullptr, document);
        QCOMPARE(prompter.Texts(), QStringList{Text(TextId::PrintPageTooSmall)});
        QCOMPARE(document.ends, 1);
    }

    // The preview shows its progress as Print does; Cancel there closes it
    // whole, before it shows or when it lays out again, and says nothing.
    void previewCancelGoesAsAWhole_data()
    {
        QTest::addColumn<int>("cancelInPass"); // 1: its first layout, 0: none
        QTest::addColumn<bool>("shownOnScreen");
        QTest::addColumn<QVector<int>>("printed");
        QTest::newRow("not cancelled: laid out once") << 0 << true << QVector<int>{1, 2, 3, 4, 5};
        QTest::newRow("while it first lays out") << 1 << false << QVector<int>{1, 2};
        QTest::newRow("while it lays out again") << 2 << true << QVector<int>{1, 2, 3, 4, 5, 1, 2};
    }
    void previewCancelGoesAsAWhole()
    {
        QFETCH(int, cancelInPass);
        QFETCH(bool, shownOnScreen);
        QFETCH(QVector<int>, printed);
        ScriptedPrompter prompter;
        PrinterService service(prompter);
        QWidget window;
        NumberedPages document(5);
        QString label;
        document.onPage = [&](int page) {
            auto* progress = window.findChild<QProgressDialog*>();
            QVERIFY(progress);
            label = progress->labelText();
            if (page == 2 && document.begins == cancelInPass)
                progress->cancel();
        };
        // Whether a preview came up on the screen, modal or not.
        struct ShowSpy : QObject {
            bool onScreen = false;
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                auto* preview = qobject_cast<QPrintPreviewDialog*>(watched);
                if (preview && event->type() == QEvent::Show && !preview->testAttribute(Qt::WA_DontShowOnScreen))
                    onScreen = true;
                return false;
            }
        } spy;
        qApp->installEventFilter(&spy);
        bool closedByCancel = false;
        QTimer::singleShot(0, [&] {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (!preview || preview->testAttribute(Qt::WA_DontShowOnScreen))
                return;
            // As a change of paper in it does.
            if (cancelInPass == 2)
                preview->findChild<QPrintPreviewWidget*>()->updatePreview();
            QTimer::singleShot(0, [&, preview] {
                closedByCancel = QApplication::activeModalWidget() != preview;
                if (!closedByCancel)
                    preview->reject();
            });
        });
        service.Preview(&window, document);
        qApp->removeEventFilter(&spy);
        QCOMPARE(spy.onScreen, shownOnScreen);
        QCOMPARE(closedByCancel, cancelInPass == 2);
        QCOMPARE(label, QStringLiteral("Preparing the preview: page %1 of 5").arg(printed.last()));
        QCOMPARE(document.printed, printed);
        QCOMPARE(document.starts, 1);
        QCOMPARE(document.ends, 1);
        QVERIFY(prompter.messages.isEmpty());
        QVERIFY(!window.findChild<QProgressDialog*>());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void previewDeclinedAtStartOpensNothing()
    {
        ScriptedPrompter prompter;
        PrinterService service(prompter);
        NumberedPages document(1);
        document.start = false;
        bool opened = false;
        OnModal<QDialog>(opened, [](QDialog&) {});
        service.Preview(nullptr, document);
        QTest::qWait(1);
        QVERIFY(!opened);
        QCOMPARE(document.begins, 0);
        QCOMPARE(document.ends, 0);
    }
};

QTEST_MAIN(TestPrintJob)
#include "test_print_job.moc"
