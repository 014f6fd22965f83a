#pragma once
#include <QDate>

class CKvrDoc;
class PrintService;
class Prompter;
class QWidget;

// "Summary Report...": the days to summarise (the default period unless
// the user chooses others), then the page in the print service's preview,
// from which it is printed or, through the PDF printer, saved. A document
// without readings gets a message instead. `today` is the date on the page.
void RunSummaryReport(const CKvrDoc& document, PrintService& printing, Prompter& prompter, QWidget* owner,
                      QDate today);
