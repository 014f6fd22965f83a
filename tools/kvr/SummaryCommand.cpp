// kvr summary: the program's one-page summary of a .kvr file, as PDF.
#include <QDate>

#include "ToolArguments.h"
#include "ToolCommands.h"
#include "ToolDocuments.h"
#include "ToolHistory.h"
#include "document/KvrDoc.h"
#include "document/ShownReadings.h"
#include "document/SummaryFigures.h"
#include "framework/DocumentTemplate.h"
#include "framework/PdfPages.h"
#include "framework/Prompter.h"
#include "framework/Text.h"
#include "print/SummaryPage.h"
#include "settings/SettingsCache.h"

// Both sources, the history and the file, end in one document pointer, so everything after the
// branch is the same for either. Failures while reading or writing return FileFailed; a period
// that runs backwards is a UsageError.
int RunSummary(ToolEnvironment& environment, const ToolRequest& request)
{
    Prompter& prompter = environment.prompter;
    ArgumentFileChooser chooser(QString(), prompter);
    ToolDocuments documents(environment.settings, prompter, chooser);
    // With --history, the readings are those the history exports for the same
    // --from and --to, so the page is the summary of that export.
    std::unique_ptr<Document> exported;
    // Owns nothing itself. With --history it points at the document held by `exported`, which is
    // declared outside the branch so that the document lasts until the page is written.
    const CKvrDoc* document = nullptr;
    if (request.history) {
        const std::unique_ptr<HistoryStore> store = OpenToolHistory(request, HistoryAccess::ReadOnly, prompter);
        if (!store)
            return ToolExit::FileFailed;
        exported = documents.Readings().CreateDocument();
        // A null document and one of another type both give null here, so the one check below
        // covers both.
        auto* made = dynamic_cast<CKvrDoc*>(exported.get());
        if (!made) {
            prompter.Warning(Text(TextId::HistoryTooLarge));
            return ToolExit::FileFailed;
        }
        if (!ExportRequestedPeriod(*store, request, *made, prompter))
            return ToolExit::FileFailed;
        document = made;
    } else {
        document = documents.OpenReadings(request.file);
    }
    if (!document)
        return ToolExit::FileFailed;
    const ShownReadings readings = MakeShownReadings(*document);
    if (readings.Readings.empty()) {
        prompter.Warning(Text(TextId::SummaryNoReadings));
        return ToolExit::FileFailed;
    }
    const SummaryPeriod period = ChosenSummaryPeriod(readings, request.fromDate, request.toDate);
    // The argument parser compares --from and --to only when both are given. With one of them left
    // at 0, that end comes from the default period, so the two can still be reversed here.
    if (period.From > period.To) {
        prompter.Warning(Text(TextId::SummaryPeriodReversed));
        return ToolExit::UsageError;
    }
    const QDate today = QDate::currentDate();
    // The day goes to the header as YYYYMMDD: year 2024, month 3, day 7 gives 20240000 + 300 + 7 =
    // 20240307.
    SummaryDocument summary(ComputeSummaryFigures(readings, period, ReadLogbookRanges(environment.settings.Store())),
                            SummaryHeaderOf(readings, today.year() * 10000 + today.month() * 100 + today.day()));
    NameSummaryPage(summary, document->GetTitle());
    QString reason;
    if (!WritePdfPages(summary, request.output, reason)) {
        prompter.Warning(Text(TextId::SummaryWriteFailed), request.output + QStringLiteral(": ") + reason);
        return ToolExit::FileFailed;
    }
    return ToolExit::Done;
}
