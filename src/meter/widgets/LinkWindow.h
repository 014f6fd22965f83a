#pragma once
#include <QDialog>

#include "meter/link/LinkMonitor.h"

class QLabel;
class QProgressBar;
class QPushButton;
class LinkAnimationWidget;

// The small modeless window a meter link shows while it runs: an animation,
// a status line, a progress bar and Cancel. Cancel (and Escape, and the
// window's close button) only asks the operation to stop; the operation
// takes the window away itself when it has ended.
class LinkWindow : public QDialog
{
    Q_OBJECT

public:
    explicit LinkWindow(QWidget* owner);

    void SetStatusText(const QString& text);
    void PlayAnimation(LinkAnimation animation);
    void ResetProgress(int maximum, int step);
    void StepProgress();

    LinkAnimationWidget* Animation() const { return m_animation; }
    QLabel* Status() const { return m_status; }
    QProgressBar* Progress() const { return m_progress; }
    QPushButton* CancelButton() const { return m_cancel; }

signals:
    void CancelRequested();

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CenterOverOwner();

    LinkAnimationWidget* m_animation;
    QLabel* m_status;
    QProgressBar* m_progress;
    QPushButton* m_cancel;
    int m_step = 1;
};
