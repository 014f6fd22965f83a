#pragma once
#include <QString>

#include <cstdio>
#include <functional>

#include "InterruptWatch.h"
#include "meter/link/LinkMonitor.h"

// What a meter link shows in a terminal: one line on standard error with the
// status text, a bar and, while downloading, the entries received of the
// count, redrawn in place. A terminal that cannot redraw (TERM=dumb, or no
// TERM) gets each status text on a line of its own and no bar. Without a
// terminal nothing is drawn. Either way Ctrl+C cancels the link, as the link
// window's Cancel does.
class TerminalMonitor : public LinkMonitor
{
public:
    // `redraws`: the terminal takes a carriage return and the escape
    // sequence that clears the rest of the line.
    TerminalMonitor(std::function<void()> cancel, std::FILE* terminal, bool redraws = true);
    // Ends the progress line, so that what follows starts on a line of its own.
    ~TerminalMonitor() override;

    void SetStatusText(const QString& text) override;
    void PlayAnimation(LinkAnimation animation) override;
    void ResetProgress(int maximum, int step) override;
    void StepProgress() override;

private:
    QString Line() const;
    void Draw();

    InterruptWatch m_interrupts;
    std::FILE* m_terminal; // null: draw nothing
    bool m_redraws;
    QString m_shownStatus; // without redraws: the status text last written
    QString m_status;
    bool m_counting = false; // the downloading stage counts entries
    int m_maximum = 0;
    int m_step = 1;
    int m_position = 0;
    bool m_drawn = false;
};

// The console as the owner of meter links: there is no window to disable,
// and each link gets a TerminalMonitor, drawing on standard error when that
// is a terminal.
class ConsoleLinkOwner : public LinkOwner
{
public:
    void SetEnabled(bool) override {}
    std::unique_ptr<LinkMonitor> CreateMonitor(std::function<void()> cancel) override;
};
