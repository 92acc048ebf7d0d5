#pragma once

#include "core/entryrow.h"
#include "core/result.h"
#include "importsource.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class Diary;
class Environment;

// Entries of another program's diary taken into the open diary. First the
// plan: what will be added, skipped and changed on the way, and why, worked
// out against the diary and the entry folder without touching either, for
// the preview. Then applying it: the entries' texts written, and their rows
// added as unsaved changes of the diary.
namespace DiaryImport
{

// An entry as it will come in: its row and the text of its file.
struct PlannedEntry {
    EntryRow row;
    QString text;
};

// A change made on the way, or an entry that does not come in, and why.
struct Note {
    enum class Kind {
        LeftOut,   // no day, or nothing in it: not imported
        Duplicate, // the diary holds it already: not imported
        Numbered,  // another entry of the import has its day and subject
        Marked,    // the diary holds another entry of its day and subject
        SubjectCut,
        Replaced, // characters a subject cannot hold
        TextCut,
    };
    Kind kind;
    // The entry's date key and subject, or its place in the source.
    QString where;
    QString what;
};

struct Plan {
    std::vector<PlannedEntry> entries;
    std::vector<Note> notes;
    int duplicates = 0;
    int leftOut = 0;
    // Entries that come in changed: cut, replaced, numbered or marked.
    int changed = 0;
};

// What comes of the entries of a source in the diary, under the regional
// settings and with the entry folder of environment:
// - the day becomes the date key, the time the time text (none without one);
// - the subject is the title, or else the first line of the text, in lower
//   case; a character a subject cannot hold becomes "_" (a letter the code
//   page lacks loses its accent first: "ř" becomes "r"), and it is cut to the
//   record's 70 characters;
// - the text is the body as written, then a line for each attachment that
//   cannot come over and the tags as its last line ("Tags: a, b"); a text
//   longer than an entry can hold is cut, saying so at its end;
// - a second entry of one day and subject takes a number ("lunch 2");
// - an entry the diary holds already (day, subject and text) is skipped; one
//   whose day and subject the diary holds with another text, or whose text
//   file another diary keeps, is marked as imported ("lunch [imported]").
// Fails only when there is no entry folder to write the texts into.
Result<Plan> plan(const ImportBatch &batch, const Diary &diary, const Environment &environment);

// The text an entry's file will hold, before any cut.
QString textOf(const ImportedEntry &entry);

struct Applied {
    int added = 0;
    bool cancelled = false;
    // The text files written, which the diary's rows name.
    QStringList written;
};

// Told after each text written, with the number written so far; false
// cancels the import, which then adds nothing.
using Progress = std::function<bool(int written)>;

// Writes the plan's texts and then adds its rows to the diary, in one change.
// A failure or Cancel removes the texts written and adds no row; a text file
// that has appeared since the plan was made stops the import so too.
Result<Applied> apply(const Plan &plan, Diary &diary, const Environment &environment,
                      const Progress &progress = {});

} // namespace DiaryImport

// The entry texts that imports wrote for rows the diary's file does not hold
// yet. When those rows are dropped (another diary read or a new one begun
// while they were unsaved, or dropUnsaved() when the window closes without
// saving), their texts go too, so that no import is left half done; once the
// diary is saved they are its texts like any other.
class ImportedTexts : public QObject
{
    Q_OBJECT

public:
    explicit ImportedTexts(Diary &diary, QObject *parent = nullptr);

    void add(const QStringList &paths);
    int count() const { return int(paths_.size()); }

    // Removes the texts, when the diary holds unsaved changes.
    void dropUnsaved();

private:
    Diary &diary_;
    QStringList paths_;
};
