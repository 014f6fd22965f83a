#pragma once
#include <QDateTime>

#include <functional>

#include "document/DownloadRunner.h"
#include "meter/link/MeterLink.h"
#include "model/MeterResult.h"

class DatalogSource;
class DownloadSink;
class DownloadTypeChooser;
class Prompter;

// The download of a new readings document: asks for the download type, puts
// up the meter link, runs the datalog exchange and, on success, completes the
// document. The main window is disabled until the link is gone, on every
// path. Messages for the result codes are the document's to show, after this
// has returned; only the datalog without readings is named here, once the
// link window is gone.
class MeterDownload : public DownloadRunner
{
public:
    using Exchange = std::function<MeterResult(DatalogSource&, DownloadSink&)>;
    using LocalClock = std::function<QDateTime()>;

    MeterDownload(const LinkServices& services, DownloadTypeChooser& chooser, Prompter& prompter,
                  LocalClock localClock = &QDateTime::currentDateTime, Exchange exchange = {});

    int RunDownload(CKvrDoc& document) override;

private:
    LinkServices m_services;
    DownloadTypeChooser& m_chooser;
    Prompter& m_prompter;
    LocalClock m_localClock;
    Exchange m_exchange;
};
