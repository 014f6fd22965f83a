#pragma once
#include <memory>

#include "framework/PrintService.h"

class QPrinter;

// The print service on Qt's print, preview and page set-up dialogs.
class PrinterService : public PrintService
{
public:
    PrinterService();
    ~PrinterService() override;

    void PageSetup(QWidget* parent) override;
    bool Print(QWidget* parent, PagedDocument& document, const PrintChoices& choices) override;
    void Preview(QWidget* parent, PagedDocument& document) override;

private:
    // One printer for the whole run, so that Print Setup's choices last.
    std::unique_ptr<QPrinter> m_printer;
};
