#include "meter/widgets/LinkAnimationWidget.h"

#include <QPainter>

namespace {
constexpr int FrameIntervalMs = 120;
constexpr int DotCount = 8;
} // namespace

LinkAnimationWidget::LinkAnimationWidget(QWidget* parent) : QWidget(parent)
{
    m_timer.setInterval(FrameIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        ++m_frame;
        update();
    });
    m_timer.start();
}

void LinkAnimationWidget::Play(LinkAnimation animation)
{
    m_animation = animation;
    m_frame = 0;
    update();
}

void LinkAnimationWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect()).adjusted(2, 2, -2, -2);
    const qreal h = area.height();

    // The computer on the left: a screen on a stand.
    const QRectF screen(area.left(), area.top(), h * 1.3, h * 0.75);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1.5));
    painter.setBrush(palette().color(QPalette::Base));
    painter.drawRect(screen);
    painter.drawLine(QPointF(screen.center().x(), screen.bottom()), QPointF(screen.center().x(), area.bottom()));
    // The meter on the right: a small handheld with a display.
    const QRectF meter(area.right() - h * 0.6, area.top(), h * 0.6, h);
    painter.drawRoundedRect(meter, 4, 4);
    painter.drawRect(meter.adjusted(h * 0.1, h * 0.1, -h * 0.1, -h * 0.55));

    // The cable between them, as a row of dots with one or more lit.
    const qreal left = screen.right() + h * 0.3;
    const qreal right = meter.left() - h * 0.3;
    const qreal gap = (right - left) / (DotCount - 1);
    const qreal radius = qMin(gap * 0.3, h * 0.12);
    const qreal y = area.center().y();
    const QColor idle = palette().color(QPalette::Mid);
    const QColor lit = palette().color(QPalette::Highlight);
    for (int i = 0; i < DotCount; ++i) {
        bool on = false;
        if (m_animation == LinkAnimation::Linking) {
            // One dot sweeps back and forth: the program calling the meter.
            const int period = 2 * (DotCount - 1);
            const int position = m_frame % period;
            on = i == (position < DotCount ? position : period - position);
        } else {
            // Every third dot lit, moving from the meter to the computer.
            on = (i + m_frame) % 3 == 0;
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(on ? lit : idle);
        painter.drawEllipse(QPointF(left + i * gap, y), radius, radius);
    }
}
