/*
 * Runs the readings report as a print job. Start settles which readings are printed, Begin
 * measures the device and makes the plan, PrintPage draws pages from that plan, and End drops it.
 * Start must come before Begin, because the plan's line count depends on the choice.
 */
#include "print/ReadingsPrint.h"

#include <QPaintDevice>

#include "framework/PageDrawing.h"
#include "framework/Prompter.h"
#include "framework/Text.h"
#include "resources/StringTable.h"

ReadingsPrint::ReadingsPrint(ReadingsReport report, int32_t setting, Prompter& prompter)
    : m_report(std::move(report)),
      m_setting(setting),
      m_prompter(prompter),
      m_choice(PrintChoiceOf(setting).value_or(PrintChoice::AllReadings))
{
}

bool ReadingsPrint::Start()
{
    // Asked at every print and preview, so a preview shows what the
    // answer prints.
    if (const std::optional<PrintChoice> choice = PrintChoiceOf(m_setting))
        m_choice = *choice;
    else
        m_choice = m_prompter.AskYesNo(Text(TextId::PrintAllQuestion), PromptIcon::Question)
                       ? PrintChoice::AllReadings
                       : PrintChoice::SelectedReadings;
    // Neither answer stops the job: No means the selected readings.
    return true;
}

int ReadingsPrint::Begin(QPaintDevice& device)
{
    m_font = ReadingsPrintFont(device.logicalDpiY());
    const PageArea area = PrintableArea(device);
    ReportMetrics metrics;
    metrics.LineHeight = LineHeight(m_font, device);
    metrics.RulerWidth = TextWidth(m_font, device, QString::fromLatin1(ReportRuler));
    metrics.PrintableWidth = area.Width;
    metrics.PrintableHeight = area.Height;
    m_plan = PlanReadingsPrint(m_report, m_choice, metrics);
    return m_plan->PageCount;
}

void ReadingsPrint::PrintPage(QPainter& painter, int page)
{
    // Before Begin or after End there is no plan, and nothing is drawn.
    if (m_plan)
        DrawPageLayout(painter, LayoutReadingsPage(m_report, *m_plan, m_font, page));
}

void ReadingsPrint::End()
{
    m_plan.reset();
}
