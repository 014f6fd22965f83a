#pragma once
#include <QObject>
#include <QTimer>

#include "meter/MessagePump.h"

// The message pump of the running program: Qt's event loop, entered for one
// pass at a time. A short wake timer bounds every sleep, so a wait notices its
// time limit without polling the processor.
//
// A request to quit that arrives while a link waits is held back, so that the
// operation can unwind and close its port; it is posted again when the pump is
// destroyed, and the application then ends as asked.
class EventLoopPump : public QObject, public MessagePump
{
    Q_OBJECT

public:
    EventLoopPump();
    ~EventLoopPump() override;

    bool Pump(bool mayWait) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTimer m_wakeTimer;
    bool m_quitRequested = false;
};
