#include "framework/PrinterService.h"

#include <QApplication>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "framework/PagedDocument.h"
#include "framework/PdfPages.h"

namespace {
// Draws the pages of `printer`'s range, or all of them.
bool PrintPages(QPrinter& printer, PagedDocument& document)
{
    const int count = document.Begin(printer);
    int first = 1;
    int last = count;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::max(1, printer.fromPage());
        last = std::min(count, printer.toPage() > 0 ? printer.toPage() : count);
    }
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    for (int page = first; page <= last; ++page) {
        if (page > first && !printer.newPage()) {
            printer.abort();
            return false;
        }
        document.PrintPage(painter, page);
    }
    return painter.end();
}
} // namespace

PrinterService::PrinterService() : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    m_printer->setPageLayout(DefaultPageLayout());
    m_printer->setDocName(QStringLiteral("Kelvora"));
}

PrinterService::~PrinterService() = default;

void PrinterService::PageSetup(QWidget* parent)
{
    QPageSetupDialog dialog(m_printer.get(), parent);
    dialog.exec();
}

bool PrinterService::Print(QWidget* parent, PagedDocument& document, const PrintChoices& choices)
{
    QPrintDialog dialog(m_printer.get(), parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, choices.PageRange);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, choices.Selection);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, choices.PrintToFile);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (!document.Start())
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool printed = PrintPages(*m_printer, document);
    document.End();
    QApplication::restoreOverrideCursor();
    return printed;
}

void PrinterService::Preview(QWidget* parent, PagedDocument& document)
{
    if (!document.Start())
        return;
    QPrintPreviewDialog dialog(m_printer.get(), parent);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&document](QPrinter* printer) {
        const int count = document.Begin(*printer);
        QPainter painter(printer);
        for (int page = 1; page <= count; ++page) {
            if (page > 1)
                printer->newPage();
            document.PrintPage(painter, page);
        }
    });
    dialog.exec();
    document.End();
}
