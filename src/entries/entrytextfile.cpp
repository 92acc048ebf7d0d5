#include "entrytextfile.h"

#include "shared/codepage.h"
#include "shared/wholefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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
    content.replace('\n', lineEnd);
    content.append(lineEnd);
    return content;
}

QString textOf(const QByteArray &content)
{
    QByteArray body = content;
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(path, file.errorString());
    // An entry's text is for its owner's eyes only, whatever the file it
    // replaces allowed; where the file system keeps no modes it is saved all
    // the same.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray content = contentOf(text);
    if (file.write(content) != content.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return failure(path, why);
    }
    if (!file.commit())
        return failure(path, file.errorString());
    return {};
}

ContentResult readContent(const QString &path)
{
    WholeFile::Result file = WholeFile::read(path, MaxBytes);
    return {std::move(file.bytes), file.error};
}

TextResult readText(const QString &path)
{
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
