#include "entrytextfile.h"

#include "shared/codepage.h"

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
    return CodePage::decode(body);
}

Result write(const QString &path, const QString &text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(path, file.errorString());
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

QString read(const QString &path)
{
    if (!exists(path))
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {};
    return textOf(content);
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
