#pragma once

class PagedDocument;
class QWidget;

// The choices the print dialog offers for one kind of print job.
struct PrintChoices {
    bool PageRange = true; // "Pages from ... to ..."
    bool Selection = false;
    // A job may ask for no print-to-file choice, but here a PDF file is one
    // of the printers, and how a machine without a printer prints: the
    // program's service keeps it whatever this says.
    bool PrintToFile = true;
};

// Printing as the program's commands see it: the print dialog, the preview
// window and the page set-up, over one printer that keeps its set-up for
// the whole run. The program uses the Qt dialogs; tests record the pages.
class PrintService
{
public:
    virtual ~PrintService() = default;
    // The page set-up dialog ("Print Setup..."); what it sets is used by
    // every later print and preview.
    virtual void PageSetup(QWidget* parent) = 0;
    // The print dialog, then the pages the user asked for. False when the
    // user cancelled or the job failed (the service has said why).
    virtual bool Print(QWidget* parent, PagedDocument& document, const PrintChoices& choices) = 0;
    // The preview window, which lays the document out as often as it needs.
    virtual void Preview(QWidget* parent, PagedDocument& document) = 0;
};
