/*
 * Converts between the dialog's text and a file's bytes, and reads, writes and removes entry text
 * files. Writing goes through contentOf, then WholeFile::write. Reading goes through readContent,
 * capped at MaxBytes, then textOf. Each failure is reported through failure, with the file's
 * native path in front.
 */
#include "entrytextfile.h"

#include "shared/codepage.h"
#include "shared/wholefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace EntryTextFile
{

namespace
{

const QByteArray lineEnd = QByteArrayLiteral("\r\n");

Result failure(const QString &path, const QString &why)
{
    return {false, QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), why)};
}

} // namespace

bool exists(const QString &path)
{
    return QFileInfo::exists(path);
}

QByteArray contentOf(const QString &text)
{
    QByteArray content = CodePage::encode(text);
    // Example: "a\nb" becomes "a\r\nb\r\n". The replace comes before the append, so the closing CR
    // LF is not doubled.
    content.replace('\n', lineEnd);
    content.append(lineEnd);
    return content;
}

QString textOf(const QByteArray &content)
{
    QByteArray body = content;
    // Only one trailing CR LF is dropped, the one contentOf appended, so blank lines the user
    // ended the text with stay.
    if (body.endsWith(lineEnd))
        body.chop(lineEnd.size());
    body.replace(lineEnd, QByteArrayLiteral("\n"));
    // A carriage return alone ends a line as well, as the text box would take
    // it anyway; so the dialog shows exactly the text that was read.
    body.replace('\r', '\n');
    return CodePage::decode(body);
}

Result write(const QString &path, const QString &text)
{
    const QString why = WholeFile::write(path, contentOf(text));
    if (!why.isEmpty())
        return failure(path, why);
    return {};
}

ContentResult readContent(const QString &path)
{
    WholeFile::Result file = WholeFile::read(path, MaxBytes);
    return {std::move(file.bytes), file.error};
}

TextResult readText(const QString &path)
{
    // A missing file is not a failure: the text is empty and no error is given.
    if (!exists(path))
        return {};
    const ContentResult content = readContent(path);
    if (!content.reason.isEmpty())
        return {{}, failure(path, content.reason).error};
    return {textOf(content.bytes), {}};
}

QString read(const QString &path)
{
    return readText(path).text;
}

Result remove(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.remove())
        return failure(path, file.errorString());
    return {};
}

} // namespace EntryTextFile
