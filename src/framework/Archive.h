#pragma once
#include <cstdint>

#include <QByteArrayView>
#include <QString>

class QIODevice;

// The byte stream of a document file. One Serialize operation serves both
// directions: each call below reads into its argument when loading and
// writes it when storing. Numbers are little-endian; texts are counted
// 8-bit Windows-1252 texts.
//
// Loading parses bytes already in memory (the whole file, read at once);
// storing writes to a device. The first failure sticks: later calls do
// nothing, and the caller asks Status() once at the end. Loading checks
// every length against the bytes that remain, so it never allocates more
// than the data holds.
class Archive
{
public:
    enum class Direction { Load, Store };
    enum class Status {
        Ok,
        EndOfData,         // loading: the data ended before the field
        UnsupportedFormat, // loading: the document refused the file's format number
        DeviceError,       // storing: the device refused a write
        OutOfMemory,       // loading: no room for what the file holds
    };

    // Loading from `bytes`, which must outlive the archive.
    explicit Archive(QByteArrayView bytes);
    // Storing to `device`.
    explicit Archive(QIODevice& device);

    bool IsLoading() const { return m_direction == Direction::Load; }
    bool IsStoring() const { return m_direction == Direction::Store; }

    void Number(uint8_t& value);
    void Number(int32_t& value);
    void Number(uint32_t& value);
    void Text(QString& text);
    // Raw bytes laid out by the document itself (its fixed-size records, in
    // one piece rather than field by field). Loading: the next `size` bytes,
    // or nothing and EndOfData when fewer remain. Storing: writes `bytes`.
    QByteArrayView ReadBlock(uint64_t size);
    void WriteBlock(QByteArrayView bytes);

    // Loading: true when at least `bytes` remain; otherwise fails with
    // EndOfData. Lets a document check a stored count before it allocates.
    bool Require(uint64_t bytes);
    // Lets the document stop with its own reason (UnsupportedFormat,
    // OutOfMemory); the first failure is the one that counts.
    void Fail(Status status);
    // Storing: the document could store only part of itself and has told
    // the user why; the file is written as it is, but the save has failed.
    void MarkIncomplete() { m_incomplete = true; }
    bool IsIncomplete() const { return m_incomplete; }

    bool Ok() const { return m_status == Status::Ok; }
    Status GetStatus() const { return m_status; }
    // Loading: how many bytes have been read, and how many remain.
    uint64_t Position() const { return m_position; }
    uint64_t Remaining() const { return IsLoading() ? uint64_t(m_bytes.size()) - m_position : 0; }
    // The device's reason when the status is DeviceError.
    QString DeviceErrorString() const;

private:
    bool ReadBytes(char* data, uint64_t size);
    bool WriteBytes(const char* data, int64_t size);
    template <typename T> void Little(T& value);

    Direction m_direction;
    QIODevice* m_device = nullptr; // storing
    QByteArrayView m_bytes;        // loading
    uint64_t m_position = 0;
    Status m_status = Status::Ok;
    bool m_incomplete = false;
};
