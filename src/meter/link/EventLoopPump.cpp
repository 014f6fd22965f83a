#include "meter/link/EventLoopPump.h"

#include <QCoreApplication>
#include <QEvent>

namespace {
// Short enough that a 500 ms tick is seen on time, long enough to cost nothing.
constexpr int WakeIntervalMs = 10;
} // namespace

EventLoopPump::EventLoopPump()
{
    m_wakeTimer.setSingleShot(true);
    m_wakeTimer.setInterval(WakeIntervalMs);
}

bool EventLoopPump::Pump(bool mayWait)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return true;
    // The filter is in place only during the pass, so that outside a meter
    // operation a request to quit goes through untouched.
    m_quitRequested = false;
    app->installEventFilter(this);
    if (mayWait) {
        m_wakeTimer.start();
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        m_wakeTimer.stop();
    } else {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    app->removeEventFilter(this);
    if (m_quitRequested)
        QCoreApplication::postEvent(app, new QEvent(QEvent::Quit));
    return !m_quitRequested;
}

bool EventLoopPump::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Quit && watched == QCoreApplication::instance()) {
        m_quitRequested = true;
        return true;
    }
    return QObject::eventFilter(watched, event);
}
