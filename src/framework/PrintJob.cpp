#include "framework/PrintJob.h"

#include <algorithm>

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
struct PageSpan {
    int first = 1;
    int last = 0; // before first: nothing to print
};

// The printer's range, clamped to the pages the layout has.
PageSpan PagesToPrint(const QPrinter& printer, int count)
{
    PageSpan span{1, count};
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        span.first = printer.fromPage();
        if (printer.toPage() > 0)
            span.last = std::min(count, printer.toPage());
    }
    return span;
}
} // namespace

PrintJobResult DrawPrintJob(QPagedPaintDevice& device, QPrinter& printer, PagedDocument& document,
                            PrintProgress* progress)
{
    PrintJobResult result;
    result.pageCount = document.Begin(device);
    if (result.pageCount < 1) {
        result.kind = PrintJobResult::Kind::PageTooSmall;
        return result;
    }
    const PageSpan span = PagesToPrint(printer, result.pageCount);
    if (span.last < span.first) {
        result.kind = PrintJobResult::Kind::NothingInRange;
        return result;
    }
    QPainter painter;
    if (!painter.begin(&device)) {
        result.kind = PrintJobResult::Kind::PrinterFailed;
        return result;
    }
    const int count = span.last - span.first + 1;
    for (int page = span.first; page <= span.last; ++page) {
        if (progress && !progress->BeforePage(page - span.first + 1, count)) {
            result.kind = PrintJobResult::Kind::Cancelled;
            break;
        }
        if (page > span.first && !device.newPage()) {
            result.kind = PrintJobResult::Kind::PageRefused;
            result.page = page;
            break;
        }
        document.PrintPage(painter, page);
    }
    if (result.kind != PrintJobResult::Kind::Printed) {
        // What the printer has of the job must not come out as if whole.
        if (&device == &printer)
            printer.abort();
        painter.end();
        return result;
    }
    if (!painter.end())
        result.kind = PrintJobResult::Kind::PrinterFailed;
    return result;
}

PrintJobResult RunPrintJob(QPrinter& printer, PagedDocument& document, PrintProgress* progress)
{
    if (printer.outputFormat() != QPrinter::PdfFormat)
        return DrawPrintJob(printer, printer, document, progress);

    // Qt's own PDF printer writes the file as it goes: a cancelled job
    // would leave a cut file, and a full disk would go unnoticed.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    PrintJobResult result;
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        writer.setPdfVersion(printer.pdfVersion());
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        result = DrawPrintJob(writer, printer, document, progress);
    }
    result.file = printer.outputFileName();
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
    if (!printer.outputFileName().isEmpty()) {
        folder = QFileInfo(printer.outputFileName()).absolutePath();
    } else {
        // Where Qt's dialog puts a file it names itself.
        const QString home = QDir::homePath();
        const QString current = QDir::currentPath();
        folder = current == home || current.startsWith(home + u'/') ? current : home;
    }
    printer.setOutputFileName(QDir(folder).filePath(file.isEmpty() ? PdfFileNameFor(job) : file));
}
