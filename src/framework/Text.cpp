/*
 * Turns a string-table entry, held as UTF-8, into a QString.
 */
#include "framework/Text.h"

QString Text(TextId id)
{
    const std::string_view text = LoadText(id);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
