#pragma once
#include <functional>

class QPrinter;
class QWidget;

// The print dialog and the print preview of a chart: one page, drawn by
// `printPage` on the printer the user chose. Tests put a PDF printer here.
class ChartPrintDialogs
{
public:
    using PagePrinter = std::function<void(QPrinter&)>;
    virtual ~ChartPrintDialogs() = default;
    // The print dialog, then the page; false when the user cancelled.
    virtual bool Print(QWidget* parent, const PagePrinter& printPage) = 0;
    // The preview window, which prints the page as often as it needs it.
    virtual void Preview(QWidget* parent, const PagePrinter& printPage) = 0;
};

// The system's print dialog and Qt's preview window.
class PrinterDialogs : public ChartPrintDialogs
{
public:
    bool Print(QWidget* parent, const PagePrinter& printPage) override;
    void Preview(QWidget* parent, const PagePrinter& printPage) override;
};
