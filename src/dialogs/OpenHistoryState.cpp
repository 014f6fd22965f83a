#include "dialogs/OpenHistoryState.h"

#include <tuple>

#include "framework/Text.h"

QString IsoDateText(int32_t date)
{
    return QStringLiteral("%1-%2-%3")
        .arg(date / 10000, 4, 10, QLatin1Char('0'))
        .arg(date / 100 % 100, 2, 10, QLatin1Char('0'))
        .arg(date % 100, 2, 10, QLatin1Char('0'));
}

OpenHistoryState::OpenHistoryState(std::vector<HistoryMeter> meters, int32_t today)
    : m_meters(std::move(meters)), m_today(today)
{
    int newest = -1;
    for (int i = 0; i < int(m_meters.size()); ++i) {
        const HistoryMeter& m = m_meters[size_t(i)];
        if (newest < 0 || std::tie(m.LastSeenDate, m.LastSeenTime) >
                              std::tie(m_meters[size_t(newest)].LastSeenDate, m_meters[size_t(newest)].LastSeenTime))
            newest = i;
    }
    if (newest >= 0)
        Choose(newest);
    else
        m_from = m_to = m_today;
}

void OpenHistoryState::Choose(int index)
{
    if (index < 0 || index >= int(m_meters.size()))
        return;
    m_chosen = index;
    const HistoryMeter& meter = m_meters[size_t(index)];
    const bool readings = meter.FirstReadingDate > 0 && meter.LastReadingDate > 0;
    m_from = readings ? meter.FirstReadingDate : m_today;
    m_to = readings ? meter.LastReadingDate : m_today;
}

QString OpenHistoryState::SerialNumber() const
{
    return m_chosen < 0 ? QString() : m_meters[size_t(m_chosen)].SerialNumber;
}

TextId OpenHistoryState::Refusal() const
{
    return !m_all && m_from > m_to ? TextId::OpenHistoryReversed : TextId::None;
}

HistoryPeriod OpenHistoryState::Period() const
{
    return m_all ? HistoryPeriod{} : HistoryPeriod{m_from, m_to};
}

QString OpenHistoryState::MeterText(const HistoryMeter& meter)
{
    const QString name = meter.Name.trimmed();
    const QString who =
        name.isEmpty() ? meter.SerialNumber : Text(TextId::OpenHistoryMeterNamed).arg(meter.SerialNumber, name);
    if (meter.ReadingCount == 0)
        return Text(TextId::OpenHistoryMeterNoReadings).arg(who);
    // One pass: a name may hold "%1" itself.
    return Text(TextId::OpenHistoryMeterReadings)
        .arg(who, QString::number(meter.ReadingCount), IsoDateText(meter.FirstReadingDate),
             IsoDateText(meter.LastReadingDate));
}
