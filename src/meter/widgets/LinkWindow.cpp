/*
 * Lays out a fixed-size window in dialog units and passes status, animation and progress calls on
 * to its child widgets. Cancel, Escape and the close box all end in CancelRequested without hiding
 * the window, so it stays up until other code takes it down.
 */
#include "meter/widgets/LinkWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "framework/DialogUnits.h"
#include "framework/Text.h"
#include "meter/widgets/LinkAnimationWidget.h"

LinkWindow::LinkWindow(QWidget* owner)
    : QDialog(owner),
      m_animation(new LinkAnimationWidget(this)),
      m_status(new QLabel(this)),
      m_progress(new QProgressBar(this)),
      m_cancel(new QPushButton(Text(TextId::ButtonCancel), this))
{
    setWindowTitle(Text(TextId::AppTitle));
    setModal(false);
    const DialogUnits units(font());
    setFixedSize(units.Size(284, 66));
    m_animation->setGeometry(units.Rect(7, 7, 205, 33));
    m_status->setGeometry(units.Rect(7, 39, 154, 8));
    m_status->setTextFormat(Qt::PlainText);
    m_status->setText(Text(TextId::LinkingWithMeter));
    m_progress->setGeometry(units.Rect(7, 47, 205, 12));
    m_progress->setTextVisible(false);
    m_cancel->setGeometry(units.Rect(227, 45, 50, 14));
    m_cancel->setDefault(true);
    m_cancel->setFocus();
    connect(m_cancel, &QPushButton::clicked, this, &LinkWindow::reject);
    // A range of 0 to 0 makes Qt draw a busy bar until a real maximum is set.
    ResetProgress(0, 1);
    CenterOverOwner();
}

void LinkWindow::SetStatusText(const QString& text)
{
    m_status->setText(text);
}

void LinkWindow::PlayAnimation(LinkAnimation animation)
{
    m_animation->Play(animation);
}

void LinkWindow::ResetProgress(int maximum, int step)
{
    m_step = step;
    m_progress->setRange(0, maximum);
    m_progress->setValue(0);
}

void LinkWindow::StepProgress()
{
    // QProgressBar ignores a value beyond its range, so the sum is capped: maximum 10 and step 4
    // give 4, 8, 10, where an uncapped 12 would leave the bar at 8.
    m_progress->setValue(qMin(m_progress->value() + m_step, m_progress->maximum()));
}

void LinkWindow::reject()
{
    // QDialog::reject() is not called, as it would hide the window.
    emit CancelRequested();
}

void LinkWindow::closeEvent(QCloseEvent* event)
{
    // An accepted close event would hide the window.
    event->ignore();
    emit CancelRequested();
}

void LinkWindow::CenterOverOwner()
{
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (!owner)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(owner->frameGeometry().center());
    move(frame.topLeft());
}
