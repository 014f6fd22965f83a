/*
 * Takes a readings document through one download: type question, link, datalog exchange,
 * completion. RunDownload stops at the first step that fails and returns its MeterResult as an
 * int. The session is ended before a message is shown or the document is completed.
 */
#include "meter/link/MeterDownload.h"

#include "document/KvrDoc.h"
#include "framework/Prompter.h"
#include "framework/Text.h"
#include "meter/link/DocumentSink.h"
#include "meter/link/DownloadTypeChooser.h"
#include "meter/link/LinkSession.h"
#include "meter/protocol/DatalogExchange.h"

// An empty `exchange`, the default, selects RunDatalogExchange.
MeterDownload::MeterDownload(const LinkServices& services, DownloadTypeChooser& chooser, Prompter& prompter,
                             LocalClock localClock, Exchange exchange)
    : m_services(services),
      m_chooser(chooser),
      m_prompter(prompter),
      m_localClock(std::move(localClock)),
      m_exchange(exchange ? std::move(exchange) : Exchange(&RunDatalogExchange))
{
}

int MeterDownload::RunDownload(CKvrDoc& document)
{
    const std::optional<int32_t> type = m_chooser.ChooseDownloadType();
    if (!type)
        return int(MeterResult::Cancelled);
    document.SetDownloadType(*type);

    LinkSession session(m_services);
    if (const MeterResult opened = session.Open(); opened != MeterResult::Success)
        return int(opened);

    DocumentSink sink(document);
    const MeterResult result = m_exchange(session.Link(), sink);
    if (result != MeterResult::Success) {
        session.End();
        if (result == MeterResult::NoRealReadings)
            m_prompter.Information(Text(TextId::NoRealReadings));
        return int(result);
    }

    // Read before the session ends, so that the time spent closing the link does not count into
    // the finish time.
    const QDateTime finished = m_localClock();
    session.End();
    document.CompleteDownload(finished);
    return int(MeterResult::Success);
}
