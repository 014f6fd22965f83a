/*
 * Hands what the datalog exchange delivers on to the document, call by call, and keeps nothing
 * itself. Numbers pass unchanged and unchecked; only the serial number is converted on the way.
 */
#include "meter/link/DocumentSink.h"

#include "document/KvrDoc.h"
#include "framework/Windows1252.h"

// The document decides whether n entries fit, and its answer goes back unchanged.
bool DocumentSink::AllocateRecords(uint32_t n)
{
    return m_document.AllocateRecords(n);
}

// Returns nothing, so the exchange does not learn here whether the document kept the entry.
void DocumentSink::AddReading(uint8_t dayOfWeek, int32_t date, int32_t time, uint32_t value, uint8_t event)
{
    m_document.AddReading(dayOfWeek, date, time, value, event);
}

void DocumentSink::AddInsulinRecord(uint8_t dayOfWeek, int32_t date, int32_t time, uint32_t dose, uint8_t code)
{
    m_document.AddInsulinRecord(dayOfWeek, date, time, dose, code);
}

// The meter's bytes are stored as the file will store them, 8-bit.
void DocumentSink::SetSerialNumber(const QByteArray& value)
{
    // Windows-1252 uses one byte for a character, so byte 0x41 becomes "A" and no multi-byte
    // sequence can be cut short.
    m_document.SetSerialNumber(FromWindows1252(value));
}

void DocumentSink::SetMeterLanguage(int32_t value) { m_document.SetMeterLanguage(value); }
void DocumentSink::SetDateOrder(int32_t value) { m_document.SetDateOrder(value); }
void DocumentSink::SetClockFormat(int32_t value) { m_document.SetClockFormat(value); }
void DocumentSink::SetStorageUnit(int32_t value) { m_document.SetStorageUnit(value); }
void DocumentSink::SetDisplayUnit(int32_t value) { m_document.SetDisplayUnit(value); }
void DocumentSink::SetMeterDate(int32_t value) { m_document.SetMeterDate(value); }
void DocumentSink::SetMeterTime(int32_t value) { m_document.SetMeterTime(value); }
void DocumentSink::SetExtendedEvents(int32_t value) { m_document.SetExtendedEvents(value); }
void DocumentSink::SetHighCount(uint32_t value) { m_document.SetHighCount(value); }
void DocumentSink::SetSuspectCount(uint32_t value) { m_document.SetSuspectCount(value); }
void DocumentSink::SetCheckStripCount(uint32_t value) { m_document.SetCheckStripCount(value); }
void DocumentSink::SetControlCount(uint32_t value) { m_document.SetControlCount(value); }
