#pragma once
#include <QFile>

#include <memory>

#include "meter/MeterPort.h"

// A port opener that also writes every byte the link reads from the meter,
// in order, to a capture file: the form ReplaySource plays back. What the
// link drops unread (when it empties the receive queue) is not in it, as
// the replay expects. Each read is written at once, so a download that
// ends badly still leaves its bytes behind.
class CapturingPortOpener : public PortOpener
{
public:
    // `capture` is open for writing and outlives the opener and its ports.
    CapturingPortOpener(PortOpener& inner, QFile& capture) : m_inner(inner), m_capture(capture) {}

    std::unique_ptr<MeterPort> OpenPort() override;

private:
    PortOpener& m_inner;
    QFile& m_capture;
};
