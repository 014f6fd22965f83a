#pragma once
#include <QTimer>
#include <QWidget>

#include "meter/link/LinkMonitor.h"

// The link window's animation: a computer and a meter with a signal going
// back and forth between them while linking, and data flowing from the meter
// to the computer while downloading. Loops until stopped.
class LinkAnimationWidget : public QWidget
{
    Q_OBJECT

public:
    explicit LinkAnimationWidget(QWidget* parent = nullptr);

    void Play(LinkAnimation animation);
    LinkAnimation Current() const { return m_animation; }
    int Frame() const { return m_frame; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer m_timer;
    LinkAnimation m_animation = LinkAnimation::Linking;
    int m_frame = 0;
};
