/*
 * Holds the exact texts and captions that tests expect on the program's message boxes, so a check
 * compares them word for word, with spelling, capitals, spacing and punctuation as written.
 * QStringLiteral builds each string when compiled, and inline lets every test file that includes
 * this header share one definition.
 */
#pragma once

#include <QString>

// The texts and captions of the program's message boxes, as a user reads them.
namespace MessageText
{

inline const QString Diary = QStringLiteral("Diary");

inline const QString SaveQuestion = QStringLiteral("Save file before exiting?");
inline const QString SaveCaption = QStringLiteral("Save File?");
// Kept exactly as written, "over writing" in two words; any difference in a box's text fails the
// check.
inline const QString DiaryOverwriteQuestion =
    QStringLiteral("This Diary file already exists. Replace existing Diary by over writing it?");
inline const QString OverwriteCaption = QStringLiteral("Over Write?");

inline const QString SubjectMissing = QStringLiteral("Subject must be entered.");
// The characters in the text are separated by single blanks; the backslash is escaped once in C++
// and shows as one.
inline const QString SubjectRefused =
    QStringLiteral("Subject must not contain any of these characters: \" ( ) * / : < > ? \\");
// The question is one string; the two literals join without an added blank, so the blank after
// "this" is needed.
inline const QString EntryOverwriteQuestion =
    QStringLiteral("This Subject and Date already exists for this Diary file. Modify this "
                   "existing Subject code by over writing?");
inline const QString OtherDiary = QStringLiteral("Already Exist for another Diary");
inline const QString OtherDiaryCaption = QStringLiteral("Already Exist");

inline const QString DeleteQuestion = QStringLiteral("Delete the existing Diary Entry?");
inline const QString DeleteCaption = QStringLiteral("Delete");
inline const QString NothingToDelete =
    QStringLiteral("A Diary Entry must be selected from the grid to Delete.");

// A user reads this one sentence; the colon joins its two parts.
inline const QString CannotNameFile = QStringLiteral(
    "The text of this entry cannot be opened: its subject or date cannot name a file.");

inline const QString SearchNotFound = QStringLiteral("Search Not Found.");

// Caption and text are checked separately, so both strings must match.
inline const QString NothingToPrint =
    QStringLiteral("A Diary Entry must be selected to print. Select a Diary Entry from the grid.");
inline const QString NothingToPrintCaption = QStringLiteral("Printing Lease.");

} // namespace MessageText
