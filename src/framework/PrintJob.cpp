/*
 * Runs a print job from naming it to telling the user how it ended. RunPrintJob draws straight
 * onto a real printer, but sends a PDF job through a writer in memory and stores the file only if
 * the drawing ended as Printed. Both ways share DrawPrintJob, which takes the page range from the
 * printer even when it draws on another device. The outcome travels back in a PrintJobResult,
 * which ReportPrintJob turns into a message.
 */
#include "framework/PrintJob.h"

#include <algorithm>
#include <vector>

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include "framework/PagedDocument.h"
#include "framework/PdfPages.h"
#include "framework/Prompter.h"
#include "framework/Text.h"
#include "framework/WholeFile.h"

namespace {
// The pages of the printer's range that the layout has, in order: every
// piece of a range such as "1-2,5", never the pages between its pieces.
std::vector<int> PagesToPrint(const QPrinter& printer, int count)
{
    std::vector<int> pages;
    const QPageRanges ranges = printer.pageRanges();
    // The ranges count only while the printer is set to PageRange, and an empty set means all
    // pages. For a layout of 6 pages, "4-9" gives 4, 5 and 6, while "8-9" gives an empty list,
    // which the caller reports as NothingInRange.
    const bool all = printer.printRange() != QPrinter::PageRange || ranges.isEmpty();
    for (int page = 1; page <= count; ++page) {
        if (all || ranges.contains(page))
            pages.push_back(page);
    }
    return pages;
}
} // namespace

PrintJobResult DrawPrintJob(QPagedPaintDevice& device, QPrinter& printer, PagedDocument& document,
                            PrintProgress* progress)
{
    PrintJobResult result;
    // Begin has to come before the range is applied, since only the layout tells how many pages
    // exist.
    result.pageCount = document.Begin(device);
    if (result.pageCount < 1) {
        result.kind = PrintJobResult::Kind::PageTooSmall;
        return result;
    }
    const std::vector<int> pages = PagesToPrint(printer, result.pageCount);
    if (pages.empty()) {
        result.kind = PrintJobResult::Kind::NothingInRange;
        return result;
    }
    QPainter painter;
    if (!painter.begin(&device)) {
        result.kind = PrintJobResult::Kind::PrinterFailed;
        return result;
    }
    const int count = int(pages.size());
    for (int index = 0; index < count; ++index) {
        const int page = pages[size_t(index)];
        // Progress counts the pages of this job, not of the document: for pages 2 and 5 it hears
        // (1, 2) and (2, 2), while PrintPage gets 2 and 5. It is asked before newPage, so a cancel
        // starts no further page.
        if (progress && !progress->BeforePage(index + 1, count)) {
            result.kind = PrintJobResult::Kind::Cancelled;
            break;
        }
        // Beginning the painter has already opened the first page; a newPage at index 0 would put
        // a blank sheet in front.
        if (index > 0 && !device.newPage()) {
            result.kind = PrintJobResult::Kind::PageRefused;
            result.page = page;
            break;
        }
        document.PrintPage(painter, page);
    }
    // The kind starts as Printed and changes in the loop only when the job stops early.
    if (result.kind != PrintJobResult::Kind::Printed) {
        // What the printer has of the job must not come out as if whole.
        if (&device == &printer)
            printer.abort();
        painter.end();
        return result;
    }
    // The job can still fail while it is being finished, after the last page was drawn.
    if (!painter.end())
        result.kind = PrintJobResult::Kind::PrinterFailed;
    return result;
}

PrintJobResult RunPrintJob(QPrinter& printer, PagedDocument& document, PrintProgress* progress)
{
    // Passing the printer as the device too is what lets DrawPrintJob abort it when the job stops
    // early.
    if (printer.outputFormat() != QPrinter::PdfFormat)
        return DrawPrintJob(printer, printer, document, progress);

    // Qt's own PDF printer writes the file as it goes: a cancelled job
    // would leave a cut file, and a full disk would go unnoticed.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    PrintJobResult result;
    {
        // The writer takes over the printer's resolution and page layout, so that the document is
        // laid out for the page the user set up. It must be gone before the buffer is read, hence
        // the inner scope.
        QPdfWriter writer(&buffer);
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        writer.setPdfVersion(printer.pdfVersion());
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        result = DrawPrintJob(writer, printer, document, progress);
    }
    result.file = printer.outputFileName();
    // After any other outcome the buffer is simply dropped, and a file already at that path is not
    // touched.
    if (result.kind == PrintJobResult::Kind::Printed && !WriteWholeFile(result.file, buffer.data(), result.reason))
        result.kind = PrintJobResult::Kind::FileFailed;
    return result;
}

void ReportPrintJob(const PrintJobResult& result, Prompter& messages)
{
    using Kind = PrintJobResult::Kind;
    switch (result.kind) {
    case Kind::Printed:
    case Kind::Cancelled: return;
    case Kind::NothingInRange:
        messages.Information(Text(TextId::PrintNothingInRange).arg(result.pageCount));
        return;
    case Kind::PageTooSmall: messages.Warning(Text(TextId::PrintPageTooSmall)); return;
    case Kind::PrinterFailed: messages.Warning(Text(TextId::PrintStartFailed)); return;
    case Kind::PageRefused: messages.Warning(Text(TextId::PrintPageRefused).arg(result.page)); return;
    case Kind::FileFailed:
        messages.Warning(Text(TextId::PrintFileFailed), result.file + QLatin1Char('\n') + result.reason);
        return;
    }
}

void NameJob(QPrinter& printer, const QString& name, const QString& file)
{
    const QString job = name.isEmpty() ? QStringLiteral("Kelvora") : name;
    printer.setDocName(job);
    // Naming a file switches a printer to PDF: a chosen printer stays.
    if (printer.outputFormat() != QPrinter::PdfFormat)
        return;
    QString folder;
    // A later job keeps the folder but gets its own file name: after "/tmp/out/a.pdf", a job named
    // "b.kvr" is offered "/tmp/out/b.pdf".
    if (!printer.outputFileName().isEmpty()) {
        folder = QFileInfo(printer.outputFileName()).absolutePath();
    } else {
        // Where Qt's dialog puts a file it names itself.
        const QString home = QDir::homePath();
        const QString current = QDir::currentPath();
        // The added slash keeps a sibling folder from passing as part of home: with home
        // "/home/u", "/home/u/docs" is kept, but "/home/u2" falls back to home.
        folder = current == home || current.startsWith(home + u'/') ? current : home;
    }
    printer.setOutputFileName(QDir(folder).filePath(file.isEmpty() ? PdfFileNameFor(job) : file));
}
