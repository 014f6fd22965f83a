#include "meter/protocol/DatalogExchange.h"

#include <array>
#include <optional>
#include <string_view>

#include "meter/protocol/DatalogSource.h"
#include "meter/protocol/DownloadSink.h"
#include "meter/protocol/MeterText.h"
#include "model/MeterResult.h"

namespace {

constexpr qsizetype ClockReplyLength = 37;
constexpr qsizetype HeaderLength = 81;
// A short-form header is searched in its offsets 0 to 78 only.
constexpr size_t ShortFormSearchLength = 79;
constexpr qsizetype MgdlEntryLength = 51;
constexpr qsizetype MmolEntryLength = 52;

// Languages whose header is 81 characters; the others send one more.
constexpr std::array<std::string_view, 11> ShortFormTokens = {
    "ITALI", "DANSK", "SUOMI", "NORSK", "POLSKI", "MAGYAR", "TURKCE", "CESKY", "E^^/KA", "BRIT", "OXOOXO"};
// "Month first" in the meter's languages; a header without any is day first.
constexpr std::array<std::string_view, 6> MonthFirstTokens = {
    "M.D.Y.", "M.D.A.", "M.T.J.", "M.J.A.", "M.G.A.", "M.D.J."};

std::string_view View(const QByteArray& bytes)
{
    return {bytes.constData(), size_t(bytes.size())};
}

// Offsets first to last, both included; empty where the text is shorter.
std::string_view Field(std::string_view text, size_t first, size_t last)
{
    if (first >= text.size())
        return {};
    return text.substr(first, last - first + 1);
}

template <size_t N>
bool ContainsAny(std::string_view text, const std::array<std::string_view, N>& tokens)
{
    for (std::string_view token : tokens) {
        if (Contains(text, token))
            return true;
    }
    return false;
}

class Exchange
{
public:
    Exchange(DatalogSource& source, DownloadSink& sink) : m_source(source), m_sink(sink) {}

    MeterResult Run()
    {
        m_source.EmptyReceiveQueue();
        if (!m_source.WaitForPrompt() || !m_source.SendCommand("DMF"))
            return Failed(MeterResult::InitialLinkFailed);
        const std::optional<QByteArray> clock = Receive(ClockReplyLength);
        if (!clock)
            return Failed(MeterResult::InitialLinkFailed);
        // The reply proper starts with "F"; one stray character before it is dropped.
        qsizetype clockStart = 0;
        if (clock->at(0) != 'F') {
            if (clock->at(1) != 'F')
                return MeterResult::ClockReplyUnreadable;
            clockStart = 1;
        }
        const std::string_view clockReply = View(*clock).substr(size_t(clockStart));

        if (!m_source.WaitForPrompt() || !m_source.SendCommand("DMP"))
            return Failed(MeterResult::MainLinkFailed);
        const std::optional<QByteArray> header = Receive(HeaderLength);
        if (!header)
            return Failed(MeterResult::HeaderUnreadable);
        if (header->at(0) != 'P')
            return MeterResult::HeaderUnreadable;
        return ReadHeader(View(*header), clockReply);
    }

private:
    // A wait or receive failed: a time-out keeps its code, but when the
    // operation is no longer running the user cancelled and nothing is shown.
    MeterResult Failed(MeterResult code) const { return m_source.IsRunning() ? code : MeterResult::Cancelled; }

    // Characters the meter sends that carry nothing; a failure is no matter,
    // what did arrive stays for the next receive.
    void Discard(qsizetype count) { (void)Receive(count); }

    // A source that hands out fewer characters than asked counts as silent,
    // so no field below is read past the end of what arrived.
    std::optional<QByteArray> Receive(qsizetype count)
    {
        std::optional<QByteArray> received = m_source.ReceiveExactly(count);
        if (received && received->size() != count)
            return std::nullopt;
        return received;
    }

    MeterResult ReadHeader(std::string_view header, std::string_view clockReply)
    {
        const bool shortForm = ContainsAny(header, ShortFormTokens);
        const std::string_view searched = shortForm ? header.substr(0, ShortFormSearchLength) : header;
        if (!shortForm)
            Discard(1);

        m_sink.SetSerialNumber(QByteArray(header.data() + 7, 9));
        m_language = ParseMeterLanguage(Field(header, 19, 24));
        m_sink.SetMeterLanguage(m_language);
        m_dateOrder = ContainsAny(searched, MonthFirstTokens) ? 1 : 0;
        m_sink.SetDateOrder(m_dateOrder);
        const int32_t clockFormat = Contains(searched, "AM/PM") ? 1 : 0;
        m_sink.SetClockFormat(clockFormat);
        if (clockFormat == 0)
            Discard(1);

        m_sink.SetMeterDate(ParseMeterDate(Field(clockReply, 9, 16), m_dateOrder));
        m_sink.SetMeterTime(ParseMeterTime(Field(clockReply, 20, 30)));

        int32_t unit = 1;
        if (Contains(searched, "MG/DL ")) {
            unit = 1;
        } else if (Contains(searched, "MMOL/L")) {
            unit = 0;
            Discard(2);
        } else {
            return MeterResult::UnitUnknown;
        }
        m_mmol = unit == 0;
        m_sink.SetStorageUnit(unit);
        m_sink.SetDisplayUnit(unit);

        // Three characters may hold a sign; a count below one announces nothing.
        const int32_t count = MeterNumber(Field(header, 2, 4));
        if (count <= 0)
            return MeterResult::NoEntries;
        if (!m_sink.AllocateRecords(uint32_t(count)))
            return MeterResult::NoMemory;
        m_source.ShowDownloading(count);
        return ReadEntries(count);
    }

    MeterResult ReadEntries(int32_t count)
    {
        qsizetype length = m_mmol ? MmolEntryLength : MgdlEntryLength;
        // The entry before was one character short and took this one's marker.
        bool carry = false;
        uint32_t readings = 0;
        uint32_t high = 0;
        uint32_t suspect = 0;
        uint32_t checkStrips = 0;
        uint32_t controls = 0;

        for (int32_t index = 0; index < count; ++index) {
            std::optional<QByteArray> received = Receive(length);
            if (!received)
                return Failed(MeterResult::EntryTimeout);
            m_source.StepProgress();
            QByteArray entry = std::move(*received);
            if (carry) {
                entry.prepend('P');
                ++length;
                carry = false;
            }
            if (entry.at(0) != 'P')
                return MeterResult::LineTestFailed;

            const std::string_view text = View(entry);
            const char kind = text[34];
            const bool overRange = Contains(text, "HIGH");
            const bool glucose = kind == ' ' || kind == 'M' || kind == '!' || kind == 'C';
            // The value field with a decimal point is one character longer,
            // and everything after it sits one place further on.
            bool pointForm = m_mmol;
            if (kind == 'I')
                pointForm = text[38] == '.';
            else if (glucose)
                pointForm = m_mmol && !overRange;
            const size_t codeAt = pointForm ? 44 : 43;

            if (index == 0) {
                // The larger event set writes two digits where the smaller leaves a blank.
                const bool extended = text[codeAt + 1] != ' ';
                m_sink.SetExtendedEvents(extended ? 1 : 0);
                if (extended) {
                    Discard(1);
                    ++length;
                }
            }

            const uint8_t day = ParseMeterDay(Field(text, 3, 5), m_language);
            const int32_t date = ParseMeterDate(Field(text, 9, 16), m_dateOrder);
            const int32_t time = ParseMeterTime(Field(text, 20, 30));
            const std::string_view value = Field(text, 36, 39);
            const std::string_view code = Field(text, codeAt, codeAt + 2);
            if (kind == ' ' || kind == 'M') {
                if (overRange)
                    ++high;
                if (Contains(text, "?"))
                    ++suspect;
                m_sink.AddReading(day, date, time, ParseMeterValue(value, m_mmol), ParseMeterEvent(code));
                ++readings;
            } else if (kind == '!') {
                ++checkStrips;
            } else if (kind == 'C') {
                ++controls;
            } else if (kind == 'I') {
                m_sink.AddInsulinRecord(day, date, time, ParseMeterValue(value, pointForm), ParseMeterEvent(code));
            }

            if (glucose || kind == 'I') {
                if (m_mmol && !pointForm) {
                    carry = true;
                    --length;
                } else if (!m_mmol && pointForm) {
                    Discard(1);
                }
            }

            if (!m_source.IsRunning())
                return MeterResult::Cancelled;
        }

        if (readings == 0)
            return MeterResult::NoRealReadings;
        m_sink.SetHighCount(high);
        m_sink.SetSuspectCount(suspect);
        m_sink.SetCheckStripCount(checkStrips);
        m_sink.SetControlCount(controls);
        return MeterResult::Success;
    }

    DatalogSource& m_source;
    DownloadSink& m_sink;
    int32_t m_language = 0;
    int32_t m_dateOrder = 0;
    bool m_mmol = false;
};

} // namespace

MeterResult RunDatalogExchange(DatalogSource& source, DownloadSink& sink)
{
    return Exchange(source, sink).Run();
}
