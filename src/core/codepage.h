#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// Windows-1252, the code page of every diary file and entry text file, so that
// files stay byte-compatible with those written on a Western Windows system.
// One byte per character; a character the code page cannot hold becomes '?'.
namespace CodePage
{

QByteArray encode(QStringView text);
QString decode(QByteArrayView bytes);

// Appends the encoding of text, cut or filled with spaces to exactly width bytes.
void encodeField(QStringView text, int width, QByteArray &out);

// Whether the code page holds every character of the text.
bool holds(QStringView text);

// The text as the code page would store it: each character it cannot hold
// replaced by '?'.
QString storable(QStringView text);

} // namespace CodePage
