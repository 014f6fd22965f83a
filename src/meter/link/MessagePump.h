#pragma once

// Keeps the program responsive while the link waits on the meter.
class MessagePump
{
public:
    virtual ~MessagePump() = default;

    // Dispatches the events that are pending. When `mayWait` is true and none
    // are, sleeps until the next event or a short wake-up, so that a wait costs
    // no processor time. Returns false once the application has been asked to
    // quit.
    virtual bool Pump(bool mayWait) = 0;
};
