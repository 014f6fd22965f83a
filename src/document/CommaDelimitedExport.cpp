#include "document/CommaDelimitedExport.h"

#include <algorithm>
#include <string>

#include "document/KvrDoc.h"
#include "document/PrintfText.h"
#include "model/TextForms.h"

namespace {
std::string Record(const CKvrDoc& document, ReadingIndex r)
{
    const bool mgdl = document.GetShownUnit() == 1;
    const std::string value =
        FormatValueText(document.GetShownValue(r), mgdl ? GlucoseUnit::MgdL : GlucoseUnit::MmolL);
    // "%4.d" writes nothing for midnight; the blanks become zeros below.
    std::string record = PrintfText("\r\n[%d,%ld,%4.d,%s,%d,%2d]", int(document.GetDayOfWeek(r)),
                                    long(document.GetDate(r)), int(document.GetTime(r)), value.c_str(),
                                    mgdl ? 0 : 1, int(document.GetEvent(r)));
    std::replace(record.begin(), record.end(), ' ', '0');
    return record;
}
} // namespace

QByteArray BuildCommaDelimitedExport(const CKvrDoc& document, CommaExportOrder order)
{
    const uint32_t count = document.GetReadingCount();
    QByteArray bytes;
    bytes.reserve(qsizetype(count) * 32);
    for (uint32_t i = 0; i < count; ++i) {
        const ReadingIndex r = order == CommaExportOrder::NewestFirst ? i : count - 1 - i;
        const std::string record = Record(document, r);
        bytes.append(record.data(), qsizetype(record.size()));
    }
    return bytes;
}
