/*
 * Runs the print and preview dialogs around a callback that paints the page, so this code knows
 * only the printer; a cancelled print dialog returns false without calling it.
 */
#include "graphs/ChartPrintDialogs.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

bool PrinterDialogs::Print(QWidget* parent, const PagePrinter& printPage)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    // A chart is one page.
    dialog.setMinMax(1, 1);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    printPage(printer);
    return true;
}

void PrinterDialogs::Preview(QWidget* parent, const PagePrinter& printPage)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer, parent);
    // Runs whenever the preview needs its page again. Capturing by reference works because exec
    // returns only after the dialog closes.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&printPage](QPrinter* target) { printPage(*target); });
    dialog.exec();
}
