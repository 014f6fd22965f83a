#include "document/KvrFormat.h"

#include <algorithm>
#include <new>

#include <QIODevice>

#include "document/KvrDoc.h"
#include "framework/Archive.h"

namespace {
uint32_t LittleEndianAt(const char* bytes)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

void PutLittleEndian(char* bytes, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[i] = char(value >> (8 * i));
}
} // namespace

// The .kvr file: format number, header, four texts, targets, settings and
// counts, then one record per reading, newest first. No trailer; bytes after
// the last record are ignored.
void CKvrDoc::Serialize(Archive& ar)
{
    uint32_t formatNumber = DocFormatNumber;
    ar.Number(formatNumber);
    if (ar.IsLoading() && ar.Ok() && formatNumber != DocFormatNumber) {
        ar.Fail(Archive::Status::UnsupportedFormat);
        return;
    }

    uint32_t readingCount = GetReadingCount();
    ar.Number(m_downloadType);
    ar.Number(readingCount);
    ar.Number(m_meterDate);
    ar.Number(m_meterTime);
    ar.Number(m_computerDate);
    ar.Number(m_computerTime);
    ar.Number(m_extendedEvents);
    ar.Text(m_firstName);
    ar.Text(m_lastName);
    ar.Text(m_comments);
    ar.Text(m_serialNumber);
    ar.Number(m_targetMgdl.Low);
    ar.Number(m_targetMgdl.High);
    ar.Number(m_targetMmol.Low);
    ar.Number(m_targetMmol.High);
    ar.Number(m_meterLanguage);
    ar.Number(m_storageUnit);
    ar.Number(m_dateOrder);
    ar.Number(m_clockFormat);
    ar.Number(m_displayUnit);
    ar.Number(m_highCount);
    ar.Number(m_suspectCount);
    ar.Number(m_checkStripCount);
    ar.Number(m_controlCount);

    // The records go in one block each way: a meter's worth of readings
    // is hundreds of thousands of fields.
    const uint64_t recordBytes = uint64_t(readingCount) * ReadingRecordSize;
    if (ar.IsLoading()) {
        // The stored count is checked against the file before any room is made.
        if (!ar.Require(recordBytes))
            return;
        if (!AllocateRecords(readingCount)) {
            ar.Fail(Archive::Status::OutOfMemory);
            return;
        }
        m_daysOfWeek.resize(readingCount);
        m_dates.resize(readingCount);
        m_times.resize(readingCount);
        m_values.resize(readingCount);
        m_events.resize(readingCount);
        const char* record = ar.ReadBlock(recordBytes).data();
        for (uint32_t i = 0; i < readingCount; ++i, record += ReadingRecordSize) {
            m_daysOfWeek[i] = uint8_t(record[0]);
            m_dates[i] = int32_t(LittleEndianAt(record + 1));
            m_times[i] = int32_t(LittleEndianAt(record + 5));
            m_values[i] = LittleEndianAt(record + 9);
            m_events[i] = uint8_t(record[13]);
        }
        return;
    }

    QByteArray records(qsizetype(recordBytes), Qt::Uninitialized);
    char* record = records.data();
    for (uint32_t i = 0; i < readingCount; ++i, record += ReadingRecordSize) {
        record[0] = char(m_daysOfWeek[i]);
        PutLittleEndian(record + 1, uint32_t(m_dates[i]));
        PutLittleEndian(record + 5, uint32_t(m_times[i]));
        PutLittleEndian(record + 9, m_values[i]);
        record[13] = char(m_events[i]);
    }
    ar.WriteBlock(records);
}

namespace {
// What one read of the file gave.
enum class Took { All, Ended, Failed };

// Reads a file's pieces one after another into one array.
class PieceReader
{
public:
    PieceReader(QIODevice& device, QByteArray& bytes, int64_t limit) : m_device(device), m_bytes(bytes), m_limit(limit)
    {
    }

    // The next `size` bytes. A device of known size is asked for no more
    // than it holds; a stream is read in chunks, so that the room grows with
    // what really comes.
    Took Take(uint64_t size)
    {
        if (size > uint64_t(m_limit) - uint64_t(m_bytes.size())) {
            m_outcome = {FileOutcome::Kind::TooLarge, QString()};
            return Took::Failed;
        }
        if (!m_device.isSequential()) {
            const int64_t left = m_device.size() - m_device.pos();
            if (left < 0 || size > uint64_t(left))
                return Took::Ended;
        }
        constexpr uint64_t Chunk = 1 << 16;
        while (size > 0) {
            const qsizetype piece = qsizetype(m_device.isSequential() ? std::min(size, Chunk) : size);
            const qsizetype start = m_bytes.size();
            try {
                m_bytes.resize(start + piece);
            } catch (const std::bad_alloc&) {
                m_outcome = {FileOutcome::Kind::OutOfMemory, QString()};
                return Took::Failed;
            }
            const qint64 got = ReadFully(m_bytes.data() + start, piece);
            if (got < 0) {
                m_bytes.resize(start);
                m_outcome = {FileOutcome::Kind::ReadFailed, m_device.errorString()};
                return Took::Failed;
            }
            m_bytes.resize(start + qsizetype(got));
            if (got < piece)
                return Took::Ended;
            size -= uint64_t(piece);
        }
        return Took::All;
    }

    uint32_t NumberAt(qsizetype offset) const { return LittleEndianAt(m_bytes.constData() + offset); }
    qsizetype Size() const { return m_bytes.size(); }
    const FileOutcome& Outcome() const { return m_outcome; }

private:
    // Fewer bytes only at the end of the data; -1 on an error.
    qint64 ReadFully(char* data, qint64 size)
    {
        qint64 total = 0;
        while (total < size) {
            const qint64 got = m_device.read(data + total, size - total);
            if (got < 0)
                return -1;
            if (got == 0 && !(m_device.isSequential() && m_device.waitForReadyRead(-1)))
                break;
            total += got;
        }
        return total;
    }

    QIODevice& m_device;
    QByteArray& m_bytes;
    int64_t m_limit;
    FileOutcome m_outcome;
};
} // namespace

FileOutcome ReadKvrBytes(QIODevice& device, QByteArray& bytes, int64_t limit)
{
    bytes.clear();
    PieceReader file(device, bytes, limit);
    // Each step reads what the bytes before it announce; a step that comes
    // up short ends the reading, and the load reports the file as cut.
    const auto take = [&file](uint64_t size) { return file.Take(size) == Took::All; };
    const auto finished = [&file] { return file.Outcome(); };
    if (!take(4) || file.NumberAt(0) != DocFormatNumber || !take(KvrHeadSize - 4))
        return finished();
    const uint32_t readingCount = file.NumberAt(8);
    for (int text = 0; text < 4; ++text) {
        if (!take(1))
            return finished();
        uint64_t length = uint8_t(bytes.back());
        if (length == 0xFF) {
            if (!take(2))
                return finished();
            length = uint8_t(bytes[bytes.size() - 2]) | uint64_t(uint8_t(bytes.back())) << 8;
            if (length == 0xFFFF) {
                if (!take(4))
                    return finished();
                length = file.NumberAt(file.Size() - 4);
            }
        }
        if (!take(length))
            return finished();
    }
    if (take(KvrTailSize))
        take(uint64_t(readingCount) * ReadingRecordSize);
    return finished();
}

FileOutcome CKvrDoc::ReadFileBytes(QIODevice& file, QByteArray& bytes)
{
    return ReadKvrBytes(file, bytes);
}
