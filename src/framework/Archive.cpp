/*
 * Moves numbers, texts and raw blocks between a document and its bytes, with the direction fixed
 * by the constructor used. Number and the length prefixes of Text go through Little, which ends in
 * ReadBytes or WriteBytes. Every load passes Require before m_position advances, so the position
 * never exceeds the size of the data. All calls share m_status, and once it is not Ok they leave
 * the data and the position alone.
 */
#include "framework/Archive.h"

#include <cstring>
#include <type_traits>

#include <QIODevice>

#include "framework/Windows1252.h"

namespace {
// Text length prefixes: one byte below 255; else FF and 16 bits below FFFF;
// else FF FFFF and 32 bits.
constexpr uint8_t LongerLength8 = 0xFF;
constexpr uint16_t LongerLength16 = 0xFFFF;
} // namespace

Archive::Archive(QByteArrayView bytes) : m_direction(Direction::Load), m_bytes(bytes) {}

Archive::Archive(QIODevice& device) : m_direction(Direction::Store), m_device(&device) {}

void Archive::Fail(Status status)
{
    if (m_status == Status::Ok)
        m_status = status;
}

bool Archive::Require(uint64_t bytes)
{
    if (!Ok())
        return false;
    // Compares with what remains instead of adding to the position, so a huge count from a file
    // cannot wrap around and pass.
    if (IsLoading() && uint64_t(m_bytes.size()) - m_position < bytes) {
        Fail(Status::EndOfData);
        return false;
    }
    return true;
}

QString Archive::DeviceErrorString() const
{
    return m_status == Status::DeviceError && m_device ? m_device->errorString() : QString();
}

bool Archive::ReadBytes(char* data, uint64_t size)
{
    if (!Require(size))
        return false;
    std::memcpy(data, m_bytes.data() + m_position, size);
    m_position += size;
    return true;
}

bool Archive::WriteBytes(const char* data, int64_t size)
{
    if (!Ok())
        return false;
    // A short write is not yet a failure; writing the rest tells (and gives
    // the system's reason, such as a full disk).
    while (size > 0) {
        const qint64 written = m_device->write(data, size);
        // Zero counts as a failure too; otherwise the loop would never end.
        if (written <= 0) {
            Fail(Status::DeviceError);
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

// The result is a view into the loaded bytes, not a copy, and is valid only as long as they are.
QByteArrayView Archive::ReadBlock(uint64_t size)
{
    if (!Require(size))
        return {};
    const QByteArrayView block = m_bytes.sliced(qsizetype(m_position), qsizetype(size));
    m_position += size;
    return block;
}

// No length is stored, so the loading side must know the size to ask for.
void Archive::WriteBlock(QByteArrayView bytes)
{
    WriteBytes(bytes.data(), bytes.size());
}

template <typename T> void Archive::Little(T& value)
{
    unsigned char bytes[sizeof(T)];
    if (IsStoring()) {
        using U = std::make_unsigned_t<T>;
        // Shifting unsigned bits gives the same file on any host: 0x12345678 is written as 78 56
        // 34 12, and -2 in 32 bits as FE FF FF FF.
        const U bits = U(value);
        for (size_t i = 0; i < sizeof(T); ++i)
            bytes[i] = static_cast<unsigned char>(bits >> (8 * i));
        WriteBytes(reinterpret_cast<const char*>(bytes), sizeof(T));
        return;
    }
    // On failure `value` keeps what it held before.
    if (!ReadBytes(reinterpret_cast<char*>(bytes), sizeof(T)))
        return;
    std::make_unsigned_t<T> bits = 0;
    for (size_t i = 0; i < sizeof(T); ++i)
        bits |= std::make_unsigned_t<T>(bytes[i]) << (8 * i);
    value = T(bits);
}

void Archive::Number(uint8_t& value)
{
    Little(value);
}

void Archive::Number(int32_t& value)
{
    Little(value);
}

void Archive::Number(uint32_t& value)
{
    Little(value);
}

void Archive::Text(QString& text)
{
    if (IsStoring()) {
        const QByteArray bytes = ToWindows1252(text);
        // Counts encoded bytes, not QString characters, as the loading side skips this many bytes.
        const auto length = uint64_t(bytes.size());
        if (length < LongerLength8) {
            uint8_t l8 = uint8_t(length);
            Little(l8);
        } else {
            uint8_t marker8 = LongerLength8;
            Little(marker8);
            // A length of 300 is written as FF 2C 01. 65533 is the last length stored in 16 bits;
            // 65534 already takes the 32-bit form, though loading accepts it in either.
            if (length < LongerLength16 - 1u) {
                uint16_t l16 = uint16_t(length);
                Little(l16);
            } else {
                uint16_t marker16 = LongerLength16;
                uint32_t l32 = uint32_t(length); // a QString holds far less than 4 GB
                Little(marker16);
                Little(l32);
            }
        }
        WriteBytes(bytes.constData(), bytes.size());
        return;
    }

    uint8_t l8 = 0;
    Little(l8);
    uint64_t length = l8;
    if (Ok() && l8 == LongerLength8) {
        uint16_t l16 = 0;
        Little(l16);
        length = l16;
        if (Ok() && l16 == LongerLength16) {
            uint32_t l32 = 0;
            Little(l32);
            length = l32;
        }
    }
    // Stops after a failed prefix as well as on a length beyond the data; `text` is then
    // unchanged.
    if (!Require(length))
        return;
    text = FromWindows1252(m_bytes.sliced(qsizetype(m_position), qsizetype(length)));
    m_position += length;
}
