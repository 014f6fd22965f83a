#include "framework/PrinterService.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QTimer>

#include "framework/PagedDocument.h"
#include "framework/PdfPages.h"
#include "framework/PrintJob.h"
#include "framework/Prompter.h"
#include "framework/Text.h"

namespace {
// A job shorter than this shows no progress dialog at all.
constexpr int ProgressShowsAfterMs = 1500;
constexpr int ProgressSteps = 1000;
constexpr qint64 ProgressStepMs = 100;

class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { Drop(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    void Drop()
    {
        if (m_on)
            QApplication::restoreOverrideCursor();
        m_on = false;
    }

private:
    bool m_on = true;
};

// The wait cursor while pages are made; once the job takes a while,
// "Printing page N of M" (or the preview's `label`, of the same two numbers)
// with Cancel over the window that printed (and the ordinary cursor, to
// reach Cancel with).
class ProgressDialog : public PrintProgress
{
public:
    explicit ProgressDialog(QWidget* parent, QString label = Text(TextId::PrintProgressLabel))
        : m_label(std::move(label)), m_dialog(parent)
    {
        m_dialog.setWindowTitle(Text(TextId::AppTitle));
        m_dialog.setCancelButtonText(Text(TextId::ButtonCancel));
        m_dialog.setWindowModality(Qt::WindowModal);
        m_dialog.setMinimumDuration(ProgressShowsAfterMs);
        m_dialog.setAutoReset(false);
    }

    bool BeforePage(int index, int count) override
    {
        // Each step lays the dialog out, paints it and takes the events:
        // a thousand steps at most, unless pages are slow to come.
        const int step = std::max(1, count / ProgressSteps);
        if ((index - 1) % step == 0 || index == count || m_sinceStep.hasExpired(ProgressStepMs)) {
            m_sinceStep.start();
            m_dialog.setMaximum(count);
            m_dialog.setLabelText(m_label.arg(index).arg(count));
            // A modal progress dialog takes its events here: Cancel is heard.
            m_dialog.setValue(index - 1);
            if (m_dialog.isVisible())
                m_wait.Drop();
        }
        return !m_dialog.wasCanceled();
    }

private:
    QString m_label;
    QElapsedTimer m_sinceStep;
    WaitCursor m_wait;
    QProgressDialog m_dialog;
};

// Hides `widget` each time the dialog it filters has been shown.
class HiddenOnShow : public QObject
{
public:
    explicit HiddenOnShow(QWidget* widget) : m_widget(widget) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && m_widget)
            m_widget->hide();
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> m_widget;
};

// The preview's own print button, which prints past the job (no progress,
// a PDF file written as it goes); null when this Qt names it otherwise.
QAction* PreviewPrintAction(QPrintPreviewDialog& dialog)
{
    const QString text = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction* action : dialog.findChildren<QAction*>())
        if (action->text() == text)
            return action;
    return nullptr;
}
} // namespace

PrinterService::PrinterService(Prompter& messages) : m_messages(messages)
{
}

PrinterService::~PrinterService() = default;

QPrinter& PrinterService::Printer()
{
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setPageLayout(DefaultPageLayout());
        m_printer->setCreator(QStringLiteral("Kelvora"));
    }
    return *m_printer;
}

void PrinterService::PageSetup(QWidget* parent)
{
    QPageSetupDialog dialog(&Printer(), parent);
    dialog.exec();
}

bool PrinterService::AskPrintDialog(QWidget* parent, const PrintChoices& choices)
{
    // A range chosen for another document (or a chart, which has no range)
    // must not carry over to this one.
    Printer().setPrintRange(QPrinter::AllPages);
    QPrintDialog dialog(&Printer(), parent);
    HiddenOnShow hideRange(dialog.findChild<QWidget*>(QStringLiteral("gbPrintRange")));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, choices.PageRange);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, choices.Selection);
    // On this platform a PDF file is one of the printers, and a machine
    // without a printer prints that way: it stays whatever `choices` say.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (!choices.PageRange && !choices.Selection) {
        // Qt's dialog offers "Pages from ... to", odd or even pages all the
        // same, and leaves them to a print server: a PDF file got every page.
        // It shows them again as it is shown, hence after that.
        dialog.installEventFilter(&hideRange);
    }
    return dialog.exec() == QDialog::Accepted;
}

bool PrinterService::Print(QWidget* parent, PagedDocument& document, const PrintChoices& choices)
{
    NameJob(Printer(), document.Name(), document.FileName());
    return AskPrintDialog(parent, choices) && PrintWithoutDialog(parent, document);
}

bool PrinterService::PrintWithoutDialog(QWidget* parent, PagedDocument& document)
{
    if (!document.Start())
        return false;
    const bool printed = PrintStarted(parent, document);
    document.End();
    return printed;
}

bool PrinterService::PrintStarted(QWidget* parent, PagedDocument& document)
{
    PrintJobResult result;
    {
        ProgressDialog progress(parent);
        result = RunPrintJob(Printer(), document, &progress);
    }
    ReportPrintJob(result, m_messages);
    return result.kind == PrintJobResult::Kind::Printed;
}

void PrinterService::Preview(QWidget* parent, PagedDocument& document)
{
    if (!document.Start())
        return;
    NameJob(Printer(), document.Name(), document.FileName());
    QPrintPreviewDialog dialog(&Printer(), parent);
    bool toldTooSmall = false;
    bool cancelled = false;
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&, this](QPrinter* printer) {
        // Closing after a Cancel: no more pages.
        if (cancelled)
            return;
        // Over the preview once it is up; over the window it is for while
        // it lays out its first pages.
        ProgressDialog progress(dialog.isVisible() ? &dialog : parent, Text(TextId::PreviewProgressLabel));
        const int count = document.Begin(*printer);
        if (count < 1) {
            // Said once, after the preview has painted, whatever paper the
            // user tries next in it.
            if (!toldTooSmall)
                QTimer::singleShot(0, &dialog, [this] {
                    PrintJobResult tooSmall;
                    tooSmall.kind = PrintJobResult::Kind::PageTooSmall;
                    ReportPrintJob(tooSmall, m_messages);
                });
            toldTooSmall = true;
            return;
        }
        QPainter painter(printer);
        if (!painter.isActive())
            return;
        for (int page = 1; page <= count; ++page) {
            if (!progress.BeforePage(page, count)) {
                cancelled = true;
                break;
            }
            if (page > 1)
                printer->newPage();
            document.PrintPage(painter, page);
        }
        // A cancelled preview goes as a whole, as a cancelled print does:
        // one not yet up never comes on the screen.
        if (cancelled) {
            if (!dialog.isVisible())
                dialog.setAttribute(Qt::WA_DontShowOnScreen);
            QTimer::singleShot(0, &dialog, &QDialog::reject);
        }
    });
    // Its print button runs the job as Print does, on the document as it
    // was started for the preview.
    if (QAction* print = PreviewPrintAction(dialog)) {
        QObject::disconnect(print, &QAction::triggered, &dialog, nullptr);
        QObject::connect(print, &QAction::triggered, &dialog, [this, &dialog, &document] {
            if (AskPrintDialog(&dialog, PrintChoices{}) && PrintStarted(&dialog, document))
                dialog.accept();
        });
    }
    dialog.exec();
    document.End();
}
