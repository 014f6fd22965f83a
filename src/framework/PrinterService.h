#pragma once
#include <memory>

#include "framework/PrintService.h"

class Prompter;
class QPrinter;

// The print service on Qt's print, preview and page set-up dialogs. Every
// failure of a job reaches the user once, through `messages`.
class PrinterService : public PrintService
{
public:
    explicit PrinterService(Prompter& messages);
    ~PrinterService() override;

    void PageSetup(QWidget* parent) override;
    bool Print(QWidget* parent, PagedDocument& document, const PrintChoices& choices) override;
    void Preview(QWidget* parent, PagedDocument& document) override;

    // The printer every job uses, with the set-up of the run; made at the
    // first use, since making it loads the system's print support.
    QPrinter& Printer();
    // Print without the print dialog, on the printer as it is set up: the
    // document's Start, the job (wait cursor, progress with Cancel once it
    // takes a while), End. False when nothing or not all was printed.
    bool PrintWithoutDialog(QWidget* parent, PagedDocument& document);

private:
    // The job of a started document, its failure told to the user.
    bool PrintStarted(QWidget* parent, PagedDocument& document);
    // The print dialog; false when the user cancelled it.
    bool AskPrintDialog(QWidget* parent, const PrintChoices& choices);

    Prompter& m_messages;
    // One printer for the whole run, so that Print Setup's choices last.
    std::unique_ptr<QPrinter> m_printer;
};
