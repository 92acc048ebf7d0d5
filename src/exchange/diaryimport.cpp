/*
 * Plans and carries out an import of entries from another program into the open diary. plan gives
 * each entry a subject the diary accepts (lowered, refused characters replaced, cut to width), a
 * date key and a text cut to an entry's size, then finds a free name through Names, numbering
 * repeats within the import and marking clashes with the diary as imported, and notes each change.
 * apply writes the planned text files, removes all it wrote when any step fails or is cancelled,
 * and adds the rows together at the end. ImportedTexts keeps the paths it is given and removes
 * those files when the diary is replaced while unsaved.
 */
#include "diaryimport.h"

#include "core/codepage.h"
#include "core/diary.h"
#include "core/entrynames.h"
#include "core/entrytextfile.h"
#include "core/entrytextreader.h"
#include "core/environment.h"
#include "core/privatediary.h"
#include "core/privateseal.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QHash>
#include <QSet>

namespace DiaryImport
{

namespace
{

// Gives Words a static tr under the DiaryImport context for the messages and for the words placed
// into texts and subjects.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(DiaryImport)
};

constexpr int subjectWidth = DiaryRecord::SubjectWidth;

// cut is set when the subject was shortened to subjectWidth; replaced when any character was
// swapped for another.
struct Subject {
    QString text;
    bool cut = false;
    bool replaced = false;
};

// The first line of a text that holds anything, a Markdown heading's marks
// taken off.
QString firstLineOf(const QString &text)
{
    // Lines are split on "\n" only; trimming also drops the "\r" of Windows line ends. "## Trip"
    // gives "Trip", and a line of "#" alone is passed over.
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        while (line.startsWith(u'#'))
            line = line.sliced(1).trimmed();
        if (!line.isEmpty())
            return line.toString();
    }
    return {};
}

Subject subjectOf(const QString &raw, const RegionalSettings &regional)
{
    Subject subject;
    // Lowered first by the regional settings, so each check below sees the lower-case letter.
    const QString lower = regional.toLower(raw);
    QString text;
    text.reserve(lower.size());
    for (qsizetype i = 0; i < lower.size(); ++i) {
        const QChar character = lower[i];
        // A control character becomes a blank, which the trim below removes at either end.
        if (character.category() == QChar::Other_Control) {
            text += u' ';
        } else if (character.isHighSurrogate() && i + 1 < lower.size() &&
                   lower[i + 1].isLowSurrogate()) {
            // A character beyond the basic plane, such as an emoji, is two code units that become
            // one "_".
            text += u'_';
            subject.replaced = true;
            ++i;
        } else if (EntryNames::isRefusedInSubject(character)) {
            text += u'_';
            subject.replaced = true;
        } else if (!CodePage::holds(QStringView(&character, 1))) {
            // The letter without its accent, where the code page holds it.
            const QChar base = QString(character).normalized(QString::NormalizationForm_D)[0];
            const bool plain =
                CodePage::holds(QStringView(&base, 1)) && !EntryNames::isRefusedInSubject(base);
            text += plain ? base : u'_';
            subject.replaced = true;
        } else {
            text += character;
        }
    }
    // Trimmed before the width check and again after the cut, so a cut never leaves a blank at the
    // end.
    text = text.trimmed();
    if (text.size() > subjectWidth) {
        text = text.left(subjectWidth).trimmed();
        subject.cut = true;
    }
    subject.text = text;
    return subject;
}

// The subject with a suffix, cut in front of it where both would not fit.
QString withSuffix(const QString &subject, const QString &suffix)
{
    // The subject is shortened by the suffix's length so the sum stays within subjectWidth: a
    // suffix " [imported]" of eleven characters leaves room for subjectWidth minus eleven.
    return subject.left(subjectWidth - suffix.size()).trimmed() + suffix;
}

// A text cut to what an entry's file can hold, saying so at its end.
QString cutToFit(const QString &text)
{
    const QString note =
        QStringLiteral("\n\n") +
        Words::tr("[Cut here: the rest of this text is longer than an entry can hold.]");
    // Starts from the whole text; each pass still too large shrinks keep in proportion to MaxBytes
    // over the measured size, less 16 more characters: content at one and a half times the limit
    // keeps two thirds of keep, minus 16.
    qsizetype keep = text.size();
    for (;;) {
        const QString cut = text.left(keep) + note;
        const qsizetype bytes = EntryTextFile::contentOf(cut).size();
        if (bytes <= EntryTextFile::MaxBytes)
            return cut;
        keep = qsizetype(double(keep) * EntryTextFile::MaxBytes / double(bytes)) - 16;
    }
}

bool fitsAnEntry(const QString &text)
{
    // A character takes three bytes of UTF-8 at most, a line end two.
    if (text.size() * 3 + 16 <= EntryTextFile::MaxBytes)
        return true;
    // Past the quick bound the content is built and measured.
    return EntryTextFile::contentOf(text).size() <= EntryTextFile::MaxBytes;
}

// Which names are taken, by the open diary's rows and by the entry folder's
// files, and what the diary's entries hold.
class Names
{
public:
    Names(const Diary &diary, const Environment &environment)
        : diary_(diary), environment_(environment)
    {
        // Each row is found by its stored date field joined to its stored subject field.
        const DiaryRecords &records = diary.records();
        rows_.reserve(records.count());
        for (int row = 0; row < records.count(); ++row)
            rows_.insert(keyOf(records.field(row, Diary::DateColumn),
                               records.field(row, Diary::SubjectColumn)),
                         row);
        // plan has checked the entry folder before this is built. Hidden and system files are
        // listed too, so any file of a name counts as taken.
        QDirIterator listing(environment.entryFolder().value(),
                             QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
        while (listing.hasNext()) {
            listing.next();
            files_.insert(listing.fileName());
        }
    }

    enum class Taken { No, SameText, OtherText };

    // Names planned in this import come first and always count as another text. With a diary row
    // of this day and subject, its text is read and compared; a text that cannot be read counts as
    // different. With no row, a file of the name still takes it.
    Taken taken(const QString &dateKey, const QString &subject, const QString &text) const
    {
        const QString name = fileNameOf(subject, dateKey);
        if (planned_.contains(name))
            return Taken::OtherText;
        // fieldOf puts the date key and subject into the stored field form, so the key matches
        // those built from the records.
        const auto row =
            rows_.constFind(keyOf(DiaryRecords::fieldOf(dateKey, Diary::DateColumn),
                                  DiaryRecords::fieldOf(subject, Diary::SubjectColumn)));
        if (row == rows_.constEnd())
            return files_.contains(name) ? Taken::OtherText : Taken::No;
        const EntryTextReader::Text held =
            EntryTextReader(environment_, diary_.seal().get()).read(subject, dateKey);
        return held.ok() && held.text() == text ? Taken::SameText : Taken::OtherText;
    }

    void plan(const QString &dateKey, const QString &subject)
    {
        // Reserving the name makes later entries of the same import see it as taken.
        planned_.insert(fileNameOf(subject, dateKey));
    }

private:
    // A private diary's texts have names of their own.
    QString fileNameOf(const QString &subject, const QString &dateKey) const
    {
        const PrivateSeal *seal = diary_.seal().get();
        // A private diary's file name is derived with the seal's key; an open diary's from the
        // subject and date key.
        return seal ? PrivateDiary::textFileName(seal->key, dateKey, subject)
                    : EntryNames::textFileName(subject, dateKey);
    }

    static QByteArray keyOf(QByteArrayView date, QByteArrayView subject)
    {
        return date.toByteArray() + subject.toByteArray();
    }

    const Diary &diary_;
    const Environment &environment_;
    QHash<QByteArray, int> rows_;
    QSet<QString> files_;
    QSet<QString> planned_;
};

} // namespace

// Trailing whitespace is cut, then lines for the star, each attachment left out and the tags
// follow after a blank line: body "Hi \n", starred, tags a and b gives "Hi\n\nStarred\nTags: a,
// b". Without a body only those lines remain.
QString textOf(const ImportedEntry &entry)
{
    QString text = entry.body;
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    QStringList lines;
    if (entry.starred)
        lines.append(Words::tr("Starred"));
    for (const QString &attachment : entry.attachments)
        lines.append(Words::tr("Not imported: %1").arg(attachment));
    if (!entry.tags.isEmpty())
        lines.append(Words::tr("Tags: %1").arg(entry.tags.join(QStringLiteral(", "))));
    if (lines.isEmpty())
        return text;
    return (text.isEmpty() ? QString() : text + QStringLiteral("\n\n")) + lines.join(u'\n');
}

Result<Plan> plan(const ImportBatch &batch, const Diary &diary, const Environment &environment)
{
    // Names lists the entry folder, so a missing folder stops the plan before any work.
    if (!environment.entryFolder().ok())
        return environment.entryFolder().failure();
    const RegionalSettings &regional = environment.regional();
    Names names(diary, environment);
    // How many entries of the import came so far with a day and subject.
    QHash<QString, int> seen;
    Plan plan;
    plan.entries.reserve(batch.entries.size());
    // Entries the reader left out open the notes and the left-out count.
    for (const LeftOut &left : batch.leftOut)
        plan.notes.push_back({Note::Kind::LeftOut, left.origin, left.reason});
    plan.leftOut = int(batch.leftOut.size());
    const QString marked = QStringLiteral(" [%1]");
    // Lowered like the subjects, which are all lower case after subjectOf.
    const QString imported = regional.toLower(Words::tr("imported"));

    for (const ImportedEntry &entry : batch.entries) {
        // The title when it holds anything, else the body's first nonblank line.
        const QString raw =
            entry.title.trimmed().isEmpty() ? firstLineOf(entry.body) : entry.title.trimmed();
        const Subject subject = subjectOf(raw, regional);
        if (subject.text.isEmpty()) {
            plan.notes.push_back({Note::Kind::LeftOut, entry.origin,
                                  Words::tr("It holds neither a title nor a text.")});
            ++plan.leftOut;
            continue;
        }
        const QString dateKey = environment.dateKey(entry.day);
        QString text = textOf(entry);
        const bool textCut = !fitsAnEntry(text);
        if (textCut)
            text = cutToFit(text);

        // Counted per date key and subject joined by a newline: the first entry of a pair keeps
        // the subject, the second gets " 2", the third " 3".
        const int number = ++seen[dateKey + u'\n' + subject.text];
        QString name =
            number == 1 ? subject.text : withSuffix(subject.text, u' ' + QString::number(number));
        Names::Taken taken = names.taken(dateKey, name, text);
        int marks = 0;
        // Each clash with another text tries the next mark: "trip [imported]", then "trip
        // [imported 2]", with any number kept in front as in "trip 2 [imported]". After 1000 marks
        // the entry is left out below.
        while (taken == Names::Taken::OtherText && marks < 1000) {
            ++marks;
            const QString mark =
                marked.arg(marks == 1 ? imported : imported + u' ' + QString::number(marks));
            name = withSuffix(
                number == 1 ? subject.text : subject.text + u' ' + QString::number(number), mark);
            taken = names.taken(dateKey, name, text);
        }
        const QString here = dateKey + u' ' + name;
        // The same text under the name found, first or marked, means the entry is already there;
        // it is counted and not written.
        if (taken == Names::Taken::SameText) {
            plan.notes.push_back({Note::Kind::Duplicate, here,
                                  Words::tr("The diary holds this entry already; it is skipped.")});
            ++plan.duplicates;
            continue;
        }
        if (taken != Names::Taken::No) {
            plan.notes.push_back(
                {Note::Kind::LeftOut, here, Words::tr("No free subject was found for it.")});
            ++plan.leftOut;
            continue;
        }

        const std::size_t notesBefore = plan.notes.size();
        if (subject.cut)
            plan.notes.push_back(
                {Note::Kind::SubjectCut, here,
                 Words::tr("Its subject was cut to %1 characters.").arg(subjectWidth)});
        if (subject.replaced)
            plan.notes.push_back(
                {Note::Kind::Replaced, here,
                 Words::tr("Characters a subject cannot hold were replaced by \"_\" (%1).")
                     .arg(raw)});
        if (number > 1)
            plan.notes.push_back({Note::Kind::Numbered, here,
                                  Words::tr("Another entry of the import has this day and "
                                            "subject; a number was added.")});
        if (marks > 0)
            plan.notes.push_back({Note::Kind::Marked, here,
                                  Words::tr("The diary holds an entry of this day and subject "
                                            "with another text; this one is marked as imported.")});
        if (textCut)
            plan.notes.push_back({Note::Kind::TextCut, here,
                                  Words::tr("Its text was cut to the %1 MB an entry can hold.")
                                      .arg(EntryTextFile::MaxBytes / 1000000)});
        // changed counts each entry that got at least one note, however many.
        plan.changed += plan.notes.size() > notesBefore;

        names.plan(dateKey, name);
        const QString time = entry.time ? regional.timeText(*entry.time) : QString();
        // A missing time is stored as an empty text.
        plan.entries.push_back({{dateKey, time, name}, std::move(text)});
    }
    return plan;
}

Result<Applied> apply(const Plan &plan, Diary &diary, const Environment &environment,
                      const Progress &progress)
{
    Applied applied;
    // Removes each file written by this call, ignoring removals that fail, so a failed or
    // cancelled apply takes back what it put into the entry folder.
    const auto undo = [&applied] {
        for (const QString &path : std::as_const(applied.written))
            (void)EntryTextFile::remove(path);
        applied.written.clear();
    };
    applied.written.reserve(qsizetype(plan.entries.size()));
    for (const PlannedEntry &entry : plan.entries) {
        // The seal is read for each entry from the diary as it is now.
        const PrivateSeal *seal = diary.seal().get();
        const Result<QString> path =
            environment.entryTextFile(entry.row.subject, entry.row.date, seal);
        if (!path.ok()) {
            undo();
            return path.failure();
        }
        // A file that now exists is never overwritten; the whole import is undone instead.
        if (EntryTextFile::exists(path.value())) {
            undo();
            return Failures::ofFile(path.value(),
                                    Words::tr("This entry text has appeared since the import "
                                              "was planned; nothing was imported."));
        }
        // A sealed text is written from its file content together with the date and subject; an
        // open one from the text itself.
        const Result<> written =
            seal ? EntryTextFile::writeSealed(path.value(), EntryTextFile::contentOf(entry.text),
                                              *seal, entry.row.date, entry.row.subject)
                 : EntryTextFile::write(path.value(), entry.text);
        if (!written.ok()) {
            undo();
            return written.failure();
        }
        applied.written.append(path.value());
        // Progress is told after each file; a cancel undoes everything and returns cancelled with
        // nothing added rather than a failure.
        if (progress && !progress(int(applied.written.size()))) {
            undo();
            applied.cancelled = true;
            return applied;
        }
    }
    std::vector<EntryRow> rows;
    rows.reserve(plan.entries.size());
    for (const PlannedEntry &entry : plan.entries)
        rows.push_back(entry.row);
    // Rows are added only after every text is on disk, all in one call and in plan order.
    diary.addEntries(rows);
    applied.added = int(rows.size());
    return applied;
}

} // namespace DiaryImport

ImportedTexts::ImportedTexts(Diary &diary, QObject *parent) : QObject(parent), diary_(diary)
{
    // Another diary read or a new one begun: unsaved rows go with it.
    connect(&diary_, &Diary::modelAboutToBeReset, this, &ImportedTexts::dropUnsaved);
    // Saved: the texts are the diary's like any other.
    connect(&diary_, &Diary::modifiedChanged, this, [this](bool modified) {
        // Once the diary is saved its rows are kept, so the paths are forgotten and dropUnsaved
        // will not remove them.
        if (!modified)
            paths_.clear();
    });
}

void ImportedTexts::add(const QStringList &paths)
{
    paths_.append(paths);
}

void ImportedTexts::dropUnsaved()
{
    // With the diary unmodified its rows were saved, so the texts stay.
    if (!diary_.isModified())
        return;
    // Texts whose rows never reached a saved diary are removed before the diary is replaced.
    for (const QString &path : std::as_const(paths_))
        (void)EntryTextFile::remove(path);
    paths_.clear();
}
