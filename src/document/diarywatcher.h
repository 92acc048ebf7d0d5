#pragma once

#include <QCoreApplication>
#include <QFileSystemWatcher>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>
#include <functional>

class Diary;
class EntryGrid;
class Environment;
class FileCommands;
class QWidget;
struct EntryRow;

// Keeps the open diary in step with its file when a sync tool, or another
// copy of the program, changes it: the file and its folder are watched (sync
// tools replace a file by renaming another onto it), and looked at again
// whenever the window is activated. With no unsaved changes the diary is read
// again at once, keeping the current entry; with unsaved changes, Save merges
// the two. The conflict copies that sync tools leave beside the diary file and
// its entries' texts are offered for merging when the diary is opened and when
// one appears; nothing is merged or removed without the user's word.
class DiaryWatcher : public QObject
{
    Q_OBJECT

public:
    // A child of window. mayAct tells whether the window is free to change
    // the diary or ask:
    // no command and no dialog of it is running.
    DiaryWatcher(QWidget *window, Diary &diary, EntryGrid &grid, const Environment &environment,
                 FileCommands &files, std::function<bool()> mayAct);

    // Looks at the diary's file now: reads it again when it changed and no
    // change here is unsaved. Conflict copies are looked for afterwards.
    void check();
    // Looks for conflict copies not offered yet, and offers them.
    void offerCopies();

    // What the window says about the diary's file, beside its name; empty
    // when nothing has happened to it.
    QString note() const { return note_; }

signals:
    void noteChanged();

private:
    struct TextCopy;

    void watchFiles();
    void checkLater(int milliseconds);
    void reload();
    void setNote(const QString &note);
    QList<TextCopy> textCopies(const QStringList &offered) const;
    void mergeCopies(const QStringList &diaryCopies, const QList<TextCopy> &textCopies);
    bool mergeTextCopy(const TextCopy &copy);
    void trash(const QString &path);

    QWidget *window_;
    Diary &diary_;
    EntryGrid &grid_;
    const Environment &environment_;
    FileCommands &files_;
    std::function<bool()> mayAct_;
    QFileSystemWatcher watcher_;
    // Sync tools write a file in several steps: the check waits until they
    // have settled.
    QTimer settle_;
    bool copiesToLookFor_ = true;
    bool changingRows_ = false;
    QSet<QString> offered_;
    QString note_;
};
