/*
 * Maps file names to names a zip member may carry on any system and back, and checks a backup's
 * member names before anything is restored. zipNameOf writes each refused character as "%" plus
 * two hex digits per UTF-8 byte, and fileNameOf gathers every valid escape back into bytes and
 * rebuilds the text. contentsOf tests each member name both as stored and as decoded, so an escape
 * that decodes into a slash or a step up is refused too. textFileOf decodes without testing, so it
 * depends on contentsOf having accepted the names first. textsOf, besideName and noteLines give
 * the names and README lines a backup is made and restored with.
 */
#include "diarybackup.h"

#include "core/entrynames.h"
#include "core/environment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace DiaryBackup
{

namespace
{

// The texts of this file in the user's language.
struct Texts {
    // Gives Texts a static tr whose translation context is DiaryBackup, so every message of this
    // file is looked up under that one context.
    Q_DECLARE_TR_FUNCTIONS(DiaryBackup)
};

bool isControl(char32_t character)
{
    // The C0 controls below 0x20, DEL at 0x7F and the C1 controls up to 0x9F; a half of a
    // surrogate pair lies far above this range and never counts.
    return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

// Names Windows gives to devices, whatever follows them after a dot.
bool isDeviceName(const QString &fileName)
{
    // Built once, on the first call: the four plain names plus COM1 to COM9 and LPT1 to LPT9, 22
    // names in all.
    static const QSet<QString> devices = [] {
        QSet<QString> names = {QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                               QStringLiteral("NUL")};
        for (int digit = 1; digit <= 9; ++digit) {
            names.insert(QStringLiteral("COM%1").arg(digit));
            names.insert(QStringLiteral("LPT%1").arg(digit));
        }
        return names;
    }();
    // Only the part before the first dot counts, with trailing blanks dropped and case ignored:
    // "nul .txt" gives "nul " then "NUL", a device; "aux.tar.gz" gives "AUX" as well, while
    // "console" gives "CONSOLE", which is none.
    QString base = fileName.section(u'.', 0, 0);
    while (base.endsWith(u' '))
        base.chop(1);
    return devices.contains(base.toUpper());
}

void appendEscaped(QString &out, QStringView character)
{
    // Each UTF-8 byte becomes "%" and two upper-case hex digits: "|" gives "%7C", "é" gives its
    // two bytes "%C3%A9". The cast to unsigned char keeps bytes from 0x80 up from turning negative
    // in arg.
    for (const char byte : character.toUtf8())
        out += QStringLiteral("%%1")
                   .arg(static_cast<unsigned char>(byte), 2, 16, QLatin1Char('0'))
                   .toUpper();
}

// Whether a name, as the zip holds it or as it restores to, would put a file
// anywhere but in its own folder: an absolute path, a drive, a folder of
// Windows' kind, or a step up.
bool leadsOut(const QString &name)
{
    // A backslash or colon anywhere is refused outright, so "a\b" and "C:x" are caught whether or
    // not the colon makes a drive.
    if (name.startsWith(u'/') || name.contains(u'\\') || name.contains(u':'))
        return true;
    // Empty parts come from a doubled slash, as in "a//b", or from the trailing slash of a folder
    // member such as "entries/"; an empty name splits into one empty part and passes.
    const QStringList parts = name.split(u'/');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString &part = parts[i];
        // Only a folder's own member ends in "/".
        if (part.isEmpty() && i + 1 < parts.size())
            return true;
        if (part == QLatin1String(".") || part == QLatin1String(".."))
            return true;
        if (std::any_of(part.begin(), part.end(),
                        [](QChar character) { return isControl(character.unicode()); }))
            return true;
    }
    return false;
}

// A file's name restored from the zip's: one name, with no folder.
bool isPlainFileName(const QString &name)
{
    // leadsOut lets an empty name and a trailing slash through, so both are refused here
    // separately.
    return !name.isEmpty() && !name.contains(u'/') && !leadsOut(name);
}

} // namespace

QString zipNameOf(const QString &fileName)
{
    // "%" itself is refused, so a literal percent sign becomes "%25" and fileNameOf never reads it
    // as the start of an escape.
    static const QString refused = QStringLiteral("\"*/:<>?\\|%");
    QString out;
    out.reserve(fileName.size());
    // For a device name only the first character is escaped, which is enough to break the match:
    // "CON.txt" becomes "%43ON.txt".
    const bool device = isDeviceName(fileName);
    for (qsizetype i = 0; i < fileName.size(); ++i) {
        qsizetype length = 1;
        char32_t character = fileName[i].unicode();
        // A valid surrogate pair is handled as one character so its four UTF-8 bytes are escaped
        // together; a lone surrogate stays one unit and is copied.
        if (fileName[i].isHighSurrogate() && i + 1 < fileName.size() &&
            fileName[i + 1].isLowSurrogate()) {
            character = QChar::surrogateToUcs4(fileName[i], fileName[i + 1]);
            length = 2;
        }
        const QStringView text = QStringView(fileName).sliced(i, length);
        // Only the very last character is checked for a blank or dot: "notes." becomes "notes%2E"
        // and "a.." becomes "a.%2E".
        const bool last = i + length == fileName.size();
        if ((i == 0 && device) || isControl(character) ||
            (character < 0x80 && refused.contains(QChar(character))) ||
            (last && (character == u' ' || character == u'.')))
            appendEscaped(out, text);
        else
            out += text;
        i += length - 1;
    }
    return out;
}

QString fileNameOf(const QString &zipName)
{
    const auto hexValue = [](QChar digit) {
        const char16_t c = digit.unicode();
        if (c >= u'0' && c <= u'9')
            return c - u'0';
        if (c >= u'A' && c <= u'F')
            return c - u'A' + 10;
        if (c >= u'a' && c <= u'f')
            return c - u'a' + 10;
        return -1;
    };
    QByteArray bytes;
    for (qsizetype i = 0; i < zipName.size();) {
        // A "%" counts as an escape only with two hex digits of either case after it; otherwise it
        // is kept as written, so "100%" or "%zz" come back unchanged.
        if (zipName[i] == u'%' && i + 2 < zipName.size() && hexValue(zipName[i + 1]) >= 0 &&
            hexValue(zipName[i + 2]) >= 0) {
            // Bytes are collected rather than characters so that consecutive escapes of one
            // multi-byte character, such as "%C3%A9", join back into "é" when the whole is
            // decoded.
            bytes.append(char(hexValue(zipName[i + 1]) * 16 + hexValue(zipName[i + 2])));
            i += 3;
            continue;
        }
        // Up to the next escape as it is: a character beyond the basic plane
        // is two halves that go together.
        qsizetype next = zipName.indexOf(u'%', i + 1);
        // The search for next starts past i, so a "%" at i that was no escape is copied with the
        // run after it instead of being met again forever.
        if (next < 0)
            next = zipName.size();
        bytes.append(QStringView(zipName).sliced(i, next - i).toUtf8());
        i = next;
    }
    // Escapes that do not form valid UTF-8 are decoded by fromUtf8 into replacement characters
    // rather than failing.
    return QString::fromUtf8(bytes);
}

NamedTexts textsOf(const DiaryRecords &records, const Environment &environment,
                   const PrivateSeal *seal)
{
    NamedTexts texts;
    QSet<QString> seen;
    for (int k = 0; k < records.count(); ++k) {
        const EntryRow row = records.row(k);
        // A row without a subject has no text, as in the entry dialog.
        if (row.subject.isEmpty())
            continue;
        // A row whose text file cannot be named is counted and skipped, so the list holds only
        // names that can go into the zip.
        const Result<QString> path = environment.entryTextFile(row.subject, row.date, seal);
        if (!path.ok()) {
            ++texts.unnamed;
            continue;
        }
        // Only the file's own name is kept; two rows naming the same file give it once, where the
        // first of them stands.
        const QString name = QFileInfo(path.value()).fileName();
        if (!seen.contains(name)) {
            seen.insert(name);
            texts.fileNames.append(name);
        }
    }
    return texts;
}

Result<Contents> contentsOf(const QStringList &memberNames)
{
    const QString folder = TextsFolder + u'/';
    QStringList rootFiles;
    // Each file a member restores to, to find one that comes twice; a set,
    // so that a zip of many members is checked in time that grows with
    // their number alone.
    QSet<QString> restoredNames;
    restoredNames.reserve(memberNames.size());
    for (const QString &name : memberNames) {
        // A member under "entries/" is decoded without that prefix; any other member is decoded
        // whole.
        const bool inFolder = name.startsWith(folder);
        const QString restored = inFolder ? fileNameOf(name.mid(folder.size())) : fileNameOf(name);
        // The folder's own member decodes to an empty name, which isPlainFileName refuses, so it
        // is judged on the raw check alone.
        const bool folderItself = name == folder;
        // Both forms are tested: "entries/a%2Fb" passes the raw check but decodes to "a/b", and
        // "entries/%2E%2E" decodes to "..", so both are refused.
        if (leadsOut(name) || (!folderItself && !isPlainFileName(restored)))
            return Failure{
                Texts::tr("The backup holds %1, a name that would lead out of its folder.")
                    .arg(name)};
        if (!name.contains(u'/'))
            rootFiles.append(name);
        else if (!inFolder)
            return Failure{Texts::tr("This is not a backup of a diary: it holds %1.").arg(name)};
        // The folder prefix keeps a root file apart from a text of the same name; "entries/a|b"
        // and "entries/a%7Cb" both give the key "entries/a|b", so the second is refused as a
        // duplicate.
        const QString key = (inFolder ? folder : QString()) + restored;
        if (restoredNames.contains(key))
            return Failure{
                Texts::tr("The backup holds %1 more than once, so it is damaged.").arg(name)};
        restoredNames.insert(key);
    }
    // The note is no diary: a zip of the note and texts alone holds none.
    rootFiles.removeAll(NoteName);
    // With the note gone exactly one root file must remain: none, as in a zip of the note alone,
    // or two candidates both fail.
    if (rootFiles.size() != 1)
        return Failure{
            Texts::tr("This is not a backup of a diary: it does not hold one diary file.")};
    // The member is kept as stored for reading it out of the zip, and its decoded name for the
    // file it restores to.
    return Contents{rootFiles.front(), fileNameOf(rootFiles.front())};
}

QString textFileOf(const QString &memberName)
{
    const QString folder = TextsFolder + u'/';
    // Members outside the folder and the folder member itself give an empty string.
    if (!memberName.startsWith(folder) || memberName.size() == folder.size())
        return {};
    return fileNameOf(memberName.mid(folder.size()));
}

QString besideName(const QString &fileName, int attempt)
{
    const QString extension = QStringLiteral(".txt");
    // ".txt" is taken off and put back after the mark only when present: "a.txt" with attempt 2
    // gives "a (restored 2).txt", "a" with attempt 1 gives "a (restored)"; any attempt of 1 or
    // less gives the same mark.
    const QString base =
        fileName.endsWith(extension) ? fileName.chopped(extension.size()) : fileName;
    const QString mark =
        attempt <= 1 ? Texts::tr("(restored)") : Texts::tr("(restored %1)").arg(attempt);
    return base + u' ' + mark + (fileName.endsWith(extension) ? extension : QString());
}

QStringList noteLines(const QString &diaryName, const QString &entryFolder, const QString &made)
{
    // Empty strings are the blank lines between paragraphs. The last message has no arg call, so
    // its "%XX" and "%7C" reach the note exactly as written.
    return {
        Texts::tr("Diary backup"),
        QString(),
        Texts::tr("This zip file is a backup of the diary %1, made on %2.").arg(diaryName, made),
        QString(),
        Texts::tr("It holds the diary file %1, with the date, time and subject of each entry, and "
                  "in the folder %2 the text of each entry, one file per entry.")
            .arg(diaryName, TextsFolder),
        QString(),
        Texts::tr("To put it back, choose File, Restore from Backup... in the diary and open this "
                  "file. The diary asks where the diary file goes, puts the texts into its entry "
                  "folder and asks before it replaces a text that is already there."),
        QString(),
        Texts::tr("By hand: put %1 wherever you keep your diaries, and the files of the folder %2 "
                  "into the entry folder (%3 when this backup was made).")
            .arg(diaryName, TextsFolder, QDir::toNativeSeparators(entryFolder)),
        QString(),
        Texts::tr("A character that some systems refuse in file names is written as %XX, the code "
                  "of the character (%7C for |); Restore from Backup puts it back.")};
}

} // namespace DiaryBackup
