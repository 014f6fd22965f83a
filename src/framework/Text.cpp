/*
 * Converts a string-table text from UTF-8, using its explicit length.
 */
#include "framework/Text.h"

QString Text(int id)
{
    const std::string_view text = LoadText(id);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
