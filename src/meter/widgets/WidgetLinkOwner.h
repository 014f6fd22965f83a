#pragma once
#include "meter/link/LinkMonitor.h"

class QWidget;

// The main window as the owner of meter links: disabled while a link runs,
// with the link window shown over it. A null main window is allowed (the link
// window then stands on its own).
class WidgetLinkOwner : public LinkOwner
{
public:
    explicit WidgetLinkOwner(QWidget* mainWindow) : m_mainWindow(mainWindow) {}

    void SetEnabled(bool enabled) override;
    std::unique_ptr<LinkMonitor> CreateMonitor(std::function<void()> cancel) override;

private:
    QWidget* m_mainWindow;
};
