#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Texts in our files are 8-bit Windows-1252, so that files written on the
// original platform read correctly. Every byte decodes to a character and
// encodes back to the same byte; a character the code page lacks becomes "?".
QString FromWindows1252(QByteArrayView bytes);
QByteArray ToWindows1252(const QString& text);
