/*
 * Runs one download from the question of its type to the finished document. The owner window is
 * disabled before the link is made, and each return after that enables it again. Once the link is
 * open, the exchange writes into the document through a DocumentSink.
 */
#include "meter/MeterDownload.h"

#include <new>

#include "document/KvrDoc.h"
#include "framework/Prompter.h"
#include "framework/Text.h"
#include "meter/DatalogExchange.h"
#include "meter/DocumentSink.h"
#include "meter/DownloadTypeChooser.h"

// An empty exchange falls back to RunDatalogExchange, so m_exchange can be called without a check.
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

    LinkOwner& owner = m_services.owner;
    owner.SetEnabled(false);
    std::unique_ptr<MeterLink> link(new (std::nothrow) MeterLink(m_services));
    if (!link) {
        owner.SetEnabled(true);
        return int(MeterResult::NoMemory);
    }
    if (!link->Open()) {
        owner.SetEnabled(true);
        return int(MeterResult::LinkNotOpened);
    }

    DocumentSink sink(document);
    const MeterResult result = m_exchange(*link, sink);
    if (result != MeterResult::Success) {
        owner.SetEnabled(true);
        link->Close();
        // The one failure explained here; the others reach the caller as a number only.
        if (result == MeterResult::NoRealReadings)
            m_prompter.Information(Text(TextId::NoRealReadings));
        return int(result);
    }

    // Read before the window is enabled and the link closed, so that neither delays the recorded
    // time.
    const QDateTime finished = m_localClock();
    owner.SetEnabled(true);
    link->Close();
    document.CompleteDownload(finished);
    return int(MeterResult::Success);
}
