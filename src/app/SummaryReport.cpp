/*
 * Runs the report as one modal sequence: collect the readings, ask for the period, compute the
 * figures, preview the page. The same collected readings feed the dialog's default period, the
 * figures and the header, and cancelling the dialog ends it without a page.
 */
#include "app/SummaryReport.h"

#include "dialogs/SummaryPeriodDlg.h"
#include "document/KvrDoc.h"
#include "document/ShownReadings.h"
#include "document/SummaryFigures.h"
#include "framework/PrintService.h"
#include "framework/Prompter.h"
#include "framework/Text.h"
#include "print/SummaryPage.h"
#include "settings/SettingsCache.h"

void RunSummaryReport(const CKvrDoc& document, PrintService& printing, Prompter& prompter, QWidget* owner,
                      QDate today)
{
    const ShownReadings readings = MakeShownReadings(document);
    if (readings.Readings.empty()) {
        prompter.Information(Text(TextId::SummaryNoReadings));
        return;
    }
    CSummaryPeriodDlg dialog(DefaultSummaryPeriod(readings), readings.Shown.Order, prompter, owner);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Packs the date into one decimal number: 5 March 2024 becomes 20240305.
    const int32_t made = today.year() * 10000 + today.month() * 100 + today.day();
    SummaryDocument summary(
        ComputeSummaryFigures(readings, dialog.Period(), ReadLogbookRanges(document.GetSettings().Store())),
        SummaryHeaderOf(readings, made));
    NameSummaryPage(summary, document.GetTitle());
    printing.Preview(owner, summary);
}
