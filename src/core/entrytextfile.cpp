#include "entrytextfile.h"

#include "codepage.h"
#include "privatediary.h"
#include "privateseal.h"
#include "trash.h"
#include "wholefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <cstring>

namespace EntryTextFile
{

namespace
{

const QByteArray lineEnd = QByteArrayLiteral("\r\n");
const QByteArray utf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");

// A text that Windows-1252 holds is written in it, byte for byte as ever; only
// a text in another script is written as UTF-8, behind the mark that tells a
// reader so. A Windows-1252 text that would itself begin with the mark's
// three bytes ("\u00EF\u00BB\u00BF") goes as UTF-8 too, or it would come back
// as something else.
bool needsUtf8(const QString &text)
{
    return !CodePage::holds(text) || text.startsWith(QStringView(u"\u00EF\u00BB\u00BF"));
}

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(EntryTextFile)
};

// Why the file at path must not be used: a link that leads out of the entry
// folder, or to nothing, would have the diary read, write or remove a file
// that is not an entry's. A link to a file of the folder itself is fine.
QString linkProblem(const QFileInfo &info)
{
    if (!info.isSymLink())
        return {};
    const QFileInfo target(info.symLinkTarget());
    if (!target.exists())
        return Texts::tr("It is a link to a file that is not there.");
    if (target.canonicalPath() != QFileInfo(info.absolutePath()).canonicalFilePath())
        return Texts::tr("It is a link to a file outside the entry folder.");
    return {};
}

} // namespace

bool exists(const QString &path)
{
    return exists(QFileInfo(path));
}

bool exists(const QFileInfo &info)
{
    // A link is asked about first: the answer tells the rest as well.
    return info.isSymLink() || info.exists();
}

QByteArray contentOf(const QString &text)
{
    QByteArray content = needsUtf8(text) ? utf8Mark + text.toUtf8() : CodePage::encode(text);
    content.replace('\n', lineEnd);
    content.append(lineEnd);
    return content;
}

QString bothVersions(const QString &mine, const QString &theirs)
{
    return mine + QStringLiteral("\n\n----- ") +
           Texts::tr("The other version of this text, written elsewhere") +
           QStringLiteral(" -----\n\n") + theirs;
}

bool isUtf8(const QByteArray &content)
{
    return content.startsWith(utf8Mark);
}

QString decoded(const QByteArray &content)
{
    if (content.startsWith(utf8Mark)) {
        // The mark is taken off here; a second one right after it is a
        // character of the text (a zero-width no-break space) and stays.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                      QStringDecoder::Flag::ConvertInitialBom);
        return utf8(QByteArrayView(content).sliced(utf8Mark.size()));
    }
    return CodePage::decode(content);
}

QByteArray textBytesOf(const QByteArray &content)
{
    const char *in = content.constData();
    const char *end = in + content.size();
    if (content.endsWith(lineEnd))
        end -= lineEnd.size();
    // A carriage return alone ends a line as well, as the text box would take
    // it anyway; so the dialog shows exactly the text that was read.
    qsizetype length = end - in;
    for (const char *at = in; (at = static_cast<const char *>(std::memchr(at, '\r', end - at)));) {
        ++at;
        if (at < end && *at == '\n')
            --length;
    }
    QByteArray body(length, Qt::Uninitialized);
    char *out = body.data();
    while (in < end) {
        const char byte = *in++;
        if (byte != '\r') {
            *out++ = byte;
            continue;
        }
        *out++ = '\n';
        if (in < end && *in == '\n')
            ++in;
    }
    return body;
}

QString textOf(const QByteArray &content)
{
    // The line ends are set right in the bytes, which a byte-order mark
    // leaves alone, and decoded after.
    return decoded(textBytesOf(content));
}

Result<> write(const QString &path, const QString &text)
{
    if (const QString problem = linkProblem(QFileInfo(path)); !problem.isEmpty())
        return Failures::ofFile(path, problem);
    return WholeFile::write(path, contentOf(text));
}

Result<> writeSealed(const QString &path, QByteArrayView content, const PrivateSeal &seal,
                     const QString &dateKey, const QString &subject)
{
    if (const QString problem = linkProblem(QFileInfo(path)); !problem.isEmpty())
        return Failures::ofFile(path, problem);
    const QByteArray sealed = PrivateDiary::sealText(seal.key, dateKey, subject, content);
    const SealResult<QByteArray> opened =
        PrivateDiary::openText(seal.key, dateKey, subject, sealed);
    if (!opened.ok() || opened.value() != content)
        return Failures::ofFile(path, Texts::tr("Its sealed text did not open again, so the file "
                                                "was left as it was."));
    return WholeFile::write(path, sealed);
}

Result<QByteArray> readContent(const QFileInfo &info)
{
    if (const QString problem = linkProblem(info); !problem.isEmpty())
        return Failures::ofFile(info.filePath(), problem);
    return WholeFile::read(info, MaxBytes);
}

Result<> mayRemove(const QString &path)
{
    const QFileInfo info(path);
    if (const QString problem = linkProblem(info); !problem.isEmpty())
        return Failures::ofFile(path, problem);
    if (info.isDir())
        return Failures::ofFile(path, Texts::tr("It is not a file."));
    return {};
}

Result<> moveToTrash(const QString &path)
{
    if (!exists(path))
        return {};
    if (const Result<> removable = mayRemove(path); !removable.ok())
        return removable;
    return Trash::moveToTrash(path);
}

Result<> remove(const QString &path)
{
    if (!exists(path))
        return {};
    if (const Result<> removable = mayRemove(path); !removable.ok())
        return removable;
    QFile file(path);
    if (file.remove())
        return {};
    return Failures::ofFile(path, Failures::reasonOf(file));
}

} // namespace EntryTextFile
