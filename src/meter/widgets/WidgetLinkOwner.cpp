#include "meter/widgets/WidgetLinkOwner.h"

#include <QPointer>
#include <QWidget>

#include "meter/widgets/LinkWindow.h"

namespace {
// Drives a link window that someone else (its owner) might destroy first.
class LinkWindowMonitor : public LinkMonitor
{
public:
    explicit LinkWindowMonitor(LinkWindow* window) : m_window(window) {}
    ~LinkWindowMonitor() override { delete m_window.data(); }

    void SetStatusText(const QString& text) override
    {
        if (m_window)
            m_window->SetStatusText(text);
    }
    void PlayAnimation(LinkAnimation animation) override
    {
        if (m_window)
            m_window->PlayAnimation(animation);
    }
    void ResetProgress(int maximum, int step) override
    {
        if (m_window)
            m_window->ResetProgress(maximum, step);
    }
    void StepProgress() override
    {
        if (m_window)
            m_window->StepProgress();
    }

private:
    QPointer<LinkWindow> m_window;
};
} // namespace

void WidgetLinkOwner::SetEnabled(bool enabled)
{
    if (m_mainWindow)
        m_mainWindow->setEnabled(enabled);
}

std::unique_ptr<LinkMonitor> WidgetLinkOwner::CreateMonitor(std::function<void()> cancel)
{
    auto* window = new LinkWindow(m_mainWindow);
    QObject::connect(window, &LinkWindow::CancelRequested, window, cancel);
    QObject::connect(window, &QObject::destroyed, cancel);
    // Disabling the main window disables its child windows too; the link's
    // Cancel must stay usable.
    window->setEnabled(true);
    window->show();
    return std::make_unique<LinkWindowMonitor>(window);
}
