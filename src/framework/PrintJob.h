#pragma once
#include <QString>

class PagedDocument;
class Prompter;
class QPagedPaintDevice;
class QPrinter;

// Hears of each page of a print job before it is drawn; the program shows
// a progress dialog with it, tests cancel with it.
class PrintProgress
{
public:
    virtual ~PrintProgress() = default;
    // Before the `index`-th page (from 1) of the `count` the job prints.
    // False: the user cancelled, and the job stops.
    virtual bool BeforePage(int index, int count) = 0;
};

struct PrintJobResult {
    enum class Kind {
        Printed,
        Cancelled,
        NothingInRange, // every chosen page lies after the last one
        PageTooSmall,   // the paper has no room for one line of the document
        PrinterFailed,  // the printer would not start or finish the job
        PageRefused,    // the printer refused a new page
        FileFailed,     // the PDF file could not be written
    };
    Kind kind = Kind::Printed;
    int pageCount = 0; // the pages the layout gave
    int page = 0;      // the page refused
    QString file;      // the PDF file asked for
    QString reason;    // the system's words, for the file
};

// Names the job on `printer` after what it prints (the program's name when
// `name` is empty). A printer that prints to a PDF file is offered `file`
// (PdfFileNameFor of the name when empty) in the folder of the last PDF file, or
// the folder Qt's dialog would offer, so that no print offers another's
// file. A printer that prints to a printer is left as it is.
void NameJob(QPrinter& printer, const QString& name, const QString& file = QString());

// Lays `document` out for `printer` (Begin) and prints the pages of the
// printer's range that exist. A PDF file is made in memory at the printer's
// page set-up and written whole: a cancelled or failed job leaves no file,
// and an older file of that name stays as it was. A job on a printer is
// aborted when it stops early. Start and End are the caller's.
PrintJobResult RunPrintJob(QPrinter& printer, PagedDocument& document, PrintProgress* progress = nullptr);

// The drawing part of a job: Begin on `device`, then the pages of
// `printer`'s range. `device` is the printer itself (then a job stopped
// early is aborted) or a page device at its set-up.
PrintJobResult DrawPrintJob(QPagedPaintDevice& device, QPrinter& printer, PagedDocument& document,
                            PrintProgress* progress = nullptr);

// Tells the user why a job printed nothing or not all; nothing for a job
// printed or cancelled by the user.
void ReportPrintJob(const PrintJobResult& result, Prompter& messages);
