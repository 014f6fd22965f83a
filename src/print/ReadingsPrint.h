#pragma once
#include <optional>

#include "framework/PagedDocument.h"
#include "print/ReadingsReport.h"

class Prompter;

// The readings report as a print job: the print choice when it starts (a
// question when the setting says to ask), the font and plan for each device
// it is laid out on, the pages drawn from the plan.
class ReadingsPrint : public PagedDocument
{
public:
    // `setting`: the profile's print choice, 0 all, 1 selected, 2 ask.
    ReadingsPrint(ReadingsReport report, int32_t setting, Prompter& prompter);

    bool Start() override;
    int Begin(QPaintDevice& device) override;
    void PrintPage(QPainter& painter, int page) override;
    void End() override;

    PrintChoice Choice() const { return m_choice; }
    // Between Begin and End.
    const std::optional<ReadingsPrintPlan>& Plan() const { return m_plan; }

private:
    ReadingsReport m_report;
    int32_t m_setting;
    Prompter& m_prompter;
    PrintChoice m_choice;
    PageFont m_font;
    std::optional<ReadingsPrintPlan> m_plan;
};
