#pragma once
#include <QObject>
#include <QTimer>

#include "meter/link/MessagePump.h"

// The message pump of the running program: one pass of Qt's event loop at a
// time. A short wake timer bounds every sleep, so a wait notices its time
// limit without polling the processor.
//
// A request to quit that arrives during a pass is held back and posted again,
// and the pass reports it: the operation unwinds and closes its port, and the
// request then reaches the application's own loop, which ends as asked.
class EventLoopPump : public QObject, public MessagePump
{
    Q_OBJECT

public:
    EventLoopPump();

    bool Pump(bool mayWait) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTimer m_wakeTimer;
    bool m_quitRequested = false;
};
