/*
 * Runs Qt's event loop one pass at a time behind a filter on the application object that swallows
 * quit events. After the first one, Pump dispatches nothing more and returns false.
 */
#include "meter/EventLoopPump.h"

#include <QCoreApplication>
#include <QEvent>

namespace {
// Short enough that a 500 ms tick is seen on time, long enough to cost nothing.
constexpr int WakeIntervalMs = 10;
} // namespace

EventLoopPump::EventLoopPump()
{
    m_wakeTimer.setInterval(WakeIntervalMs);
    m_wakeTimer.start();
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

EventLoopPump::~EventLoopPump()
{
    if (QCoreApplication* app = QCoreApplication::instance()) {
        app->removeEventFilter(this);
        // Queued, so the quit runs when control is back in an event loop, not inside this
        // destructor.
        if (m_quitRequested)
            QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
    }
}

bool EventLoopPump::Pump(bool mayWait)
{
    if (!m_quitRequested)
        QCoreApplication::processEvents(mayWait ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
    return !m_quitRequested;
}

bool EventLoopPump::eventFilter(QObject* watched, QEvent* event)
{
    // Only a quit aimed at the application object is held; other events pass on.
    if (event->type() == QEvent::Quit && watched == QCoreApplication::instance()) {
        m_quitRequested = true;
        return true;
    }
    return QObject::eventFilter(watched, event);
}
