#pragma once
#include <QString>

#include <functional>
#include <memory>

enum class LinkAnimation { Linking, Downloading };

// What a meter link shows while it runs: a window in the program, a progress
// line in a terminal. Destroying the monitor takes its window away.
class LinkMonitor
{
public:
    virtual ~LinkMonitor() = default;

    virtual void SetStatusText(const QString& text) = 0;
    // Starts the animation over; it loops until another one is played.
    virtual void PlayAnimation(LinkAnimation animation) = 0;
    // Range 0..maximum, position 0; each step advances the position by `step`.
    virtual void ResetProgress(int maximum, int step) = 0;
    virtual void StepProgress() = 0;
};

// The window a meter operation belongs to (the main window). While a link is
// open the owner is disabled, so the link's Cancel is the only input.
class LinkOwner
{
public:
    virtual ~LinkOwner() = default;

    virtual void SetEnabled(bool enabled) = 0;
    // Shows the link's window over the owner. `cancel` is called when the user
    // cancels or the window goes away. Nothing when the window cannot be made.
    virtual std::unique_ptr<LinkMonitor> CreateMonitor(std::function<void()> cancel) = 0;
};
