#include "document/diaryfile.h"
#include "main_window/entrygrid.h"
#include "main_window/frmdiary.h"
#include "shared/busypointer.h"
#include "shared/moddiary.h"
#include "support/modaldialogs.h"
#include "support/testdiary.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>

Q_DECLARE_METATYPE(std::vector<GridRow>)

namespace
{

using Rows = std::vector<GridRow>;

enum FileItem { New = 0, Open = 1, Save = 3, SaveAs = 4, Exit = 8 };

const QString SaveQuestion = QStringLiteral("Save file before exiting?");
const QString SaveCaption = QStringLiteral("Save File?");
const QString OverwriteQuestion =
    QStringLiteral("This Diary file already exists. Replace existing Diary by over writing it?");
const QString OverwriteCaption = QStringLiteral("Over Write?");

QByteArray record(const QByteArray &date, const QByteArray &time, const QByteArray &subject)
{
    return date.leftJustified(12, ' ', true) + time.leftJustified(12, ' ', true) +
           subject.leftJustified(70, ' ', true) + '\r';
}

const QByteArray blankRecord = record({}, {}, {});
const QByteArray dentistRecord = record("12-7-2026", "7:05:31 PM", "dentist");
const QByteArray carRecord = record("12-8-2026", "9:00:00 AM", "car");
const GridRow dentist{"12-7-2026", "7:05:31 PM", "dentist"};
const GridRow car{"12-8-2026", "9:00:00 AM", "car"};

bool fileMenu(frmDiary &window, FileItem item)
{
    auto *action = window.findChild<QAction *>(QStringLiteral("mnuFileItem%1").arg(int(item)));
    if (!action)
        return false;
    action->trigger();
    return true;
}

// Stores an entry the way the entry dialog does: into the blank last row,
// with a new blank row after it, and marks the diary as changed.
void addEntry(frmDiary &window, const GridRow &entry)
{
    EntryGrid &grid = *window.grid();
    grid.setRow(grid.rows() - 1);
    for (int col = 0; col < 3; ++col) {
        grid.setCol(col);
        grid.setText(entry[std::size_t(col)]);
    }
    grid.setRows(grid.rows() + 1);
    ModDiary::DiaryModified = true;
}

Rows gridRows(frmDiary &window)
{
    const EntryGrid &grid = *window.grid();
    Rows rows;
    for (int row = 1; row < grid.rows(); ++row)
        rows.push_back({grid.cell(row, 0), grid.cell(row, 1), grid.cell(row, 2)});
    return rows;
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<cannot read " + path.toUtf8() + ">";
    return file.readAll();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList diaryFilesIn(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.dry")}, QDir::Files);
}

// A failure is told in a box that names the file, with the normal pointer.
void expectFailure(ModalDialogs &dialogs, const QString &path)
{
    dialogs.expect(QStringLiteral("QMessageBox"), [&dialogs, path](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (!box->text().contains(path))
            dialogs.fail(QStringLiteral("failure \"%1\" does not name %2").arg(box->text(), path));
        if (box->windowTitle() != QLatin1String("Diary"))
            dialogs.fail(QStringLiteral("failure caption \"%1\"").arg(box->windowTitle()));
        if (box->icon() != QMessageBox::Warning)
            dialogs.fail(QStringLiteral("failure icon %1").arg(int(box->icon())));
        if (box->standardButtons() != QMessageBox::Ok)
            dialogs.fail(QStringLiteral("failure buttons %1").arg(int(box->standardButtons())));
        if (BusyPointer::isBusy())
            dialogs.fail(QStringLiteral("the hourglass shows over the failure"));
        box->button(QMessageBox::Ok)->click();
    });
}

// Saves the diary under a name through Save, so that it is a named diary.
bool saveUnder(frmDiary &window, const QString &path)
{
    ModalDialogs dialogs;
    dialogs.expectFileDialog(path);
    return fileMenu(window, Save) && dialogs.problems().isEmpty();
}

// Takes write permission away from a folder for the life of the guard, and
// tells whether that really stops this process from writing there.
class LockedFolder
{
public:
    explicit LockedFolder(const QString &path) : path_(path)
    {
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::ExeOwner);
        QFile probe(QDir(path_).filePath(QStringLiteral("probe")));
        locked_ = !probe.open(QIODevice::WriteOnly);
        if (!locked_)
            probe.remove();
    }
    ~LockedFolder()
    {
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    bool locked() const { return locked_; }

private:
    QString path_;
    bool locked_ = false;
};

} // namespace

// The File menu through its real actions and dialogs: the bytes on disk, the
// caption that names the diary, the save question, and that a failed or
// cancelled command leaves the diary as it was.
class tst_FileCommands : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void saveUntitledAsksForNameAndWritesBlankRecord();
    void saveUntitledCancelledWritesNothing();
    void saveNamedReplacesLongerFileWithoutAsking();
    void saveAs_data();
    void saveAs();
    void open_data();
    void open();
    void savedDiaryOpensWithSameRows();
    void emptyFileOpensAsEmptyDiary();
    void newWithUnsavedChanges_data();
    void newWithUnsavedChanges();
    void openWithUnsavedChanges_data();
    void openWithUnsavedChanges();
    void exitAndClose_data();
    void exitAndClose();
    void failedSaveKeepsDiaryAndOldFile_data();
    void failedSaveKeepsDiaryAndOldFile();
    void failedSaveAtClosingKeepsWindowOpen();
    void unreadableFileLeavesDiaryUntouched_data();
    void unreadableFileLeavesDiaryUntouched();
};

void tst_FileCommands::cleanup()
{
    QCOMPARE(leftoverWindows(), QString());
    QVERIFY(!BusyPointer::isBusy());
}

void tst_FileCommands::saveUntitledAsksForNameAndWritesBlankRecord()
{
    TestDiary diary;
    frmDiary &window = diary.window();
    const QString path = diary.filePath(QStringLiteral("new.dry"));
    ModDiary::DiaryModified = true;

    ModalDialogs dialogs;
    dialogs.expectFileDialog(path);
    QVERIFY(fileMenu(window, Save));
    VERIFY_DIALOGS(dialogs);

    QCOMPARE(readBytes(path), QByteArray(94, ' ') + '\r');
    QCOMPARE(window.windowTitle(), frmDiary::CaptionPrefix + path);
    QCOMPARE(window.fileDialog().fileName(), path);
    QVERIFY(!ModDiary::DiaryModified);
    QCOMPARE(window.grid()->row(), 1);
    QCOMPARE(window.grid()->col(), 2);
}

void tst_FileCommands::saveUntitledCancelledWritesNothing()
{
    TestDiary diary;
    frmDiary &window = diary.window();
    addEntry(window, dentist);

    ModalDialogs dialogs;
    dialogs.expectFileDialog(QString());
    QVERIFY(fileMenu(window, Save));
    VERIFY_DIALOGS(dialogs);

    QCOMPARE(diaryFilesIn(diary.programFolder()), QStringList());
    QCOMPARE(window.windowTitle(), frmDiary::UntitledCaption);
    QCOMPARE(window.fileDialog().fileName(), QString());
    QVERIFY(ModDiary::DiaryModified);
}

void tst_FileCommands::saveNamedReplacesLongerFileWithoutAsking()
{
    TestDiary diary;
    frmDiary &window = diary.window();
    const QString path = diary.filePath(QStringLiteral("diary.dry"));
    QVERIFY(writeBytes(path, dentistRecord + carRecord + dentistRecord + carRecord + blankRecord));
    ModalDialogs dialogs;
    dialogs.expectFileDialog(path);
    QVERIFY(fileMenu(window, Open));
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(window.grid()->rows(), 6);

    window.grid()->removeItem(1);
    window.grid()->removeItem(2);
    window.grid()->removeItem(2);
    ModDiary::DiaryModified = true;
    QVERIFY(fileMenu(window, Save));
    VERIFY_DIALOGS(dialogs);

    QCOMPARE(readBytes(path), carRecord + blankRecord);
    QVERIFY(!ModDiary::DiaryModified);
    QCOMPARE(window.grid()->row(), 2);
    QCOMPARE(window.grid()->col(), 2);
    QCOMPARE(diaryFilesIn(diary.programFolder()), QStringList{"diary.dry"});
}

void tst_FileCommands::saveAs_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("replace");

    QTest::newRow("new name asks nothing") << false << false;
    QTest::newRow("existing file, replaced") << true << true;
    QTest::newRow("existing file, kept") << true << false;
}

void tst_FileCommands::saveAs()
{
    QFETCH(bool, exists);
    QFETCH(bool, replace);
    TestDiary diary;
    frmDiary &window = diary.window();
    const QString first = diary.filePath(QStringLiteral("first.dry"));
    const QString second = diary.filePath(QStringLiteral("second.dry"));
    const QByteArray old = carRecord + carRecord + carRecord + blankRecord;
    if (exists)
        QVERIFY(writeBytes(second, old));
    addEntry(window, dentist);
    QVERIFY(saveUnder(window, first));
    addEntry(window, car);

    ModalDialogs dialogs;
    dialogs.expectFileDialog(second);
    if (exists)
        dialogs.expectMessage(OverwriteQuestion, OverwriteCaption, QMessageBox::Question,
                              replace ? QMessageBox::Yes : QMessageBox::No);
    QVERIFY(fileMenu(window, SaveAs));
    VERIFY_DIALOGS(dialogs);

    const QByteArray diaryBytes = dentistRecord + carRecord + blankRecord;
    if (exists && !replace) {
        QCOMPARE(readBytes(second), old);
        QCOMPARE(window.windowTitle(), frmDiary::CaptionPrefix + first);
        QCOMPARE(window.fileDialog().fileName(), first);
        QVERIFY(ModDiary::DiaryModified);
        // A later Save still goes to the diary's own file.
        QVERIFY(fileMenu(window, Save));
        VERIFY_DIALOGS(dialogs);
        QCOMPARE(readBytes(first), diaryBytes);
        QCOMPARE(readBytes(second), old);
        return;
    }
    QCOMPARE(readBytes(second), diaryBytes);
    QCOMPARE(readBytes(first), dentistRecord + blankRecord);
    QCOMPARE(window.windowTitle(), frmDiary::CaptionPrefix + second);
    QCOMPARE(window.fileDialog().fileName(), second);
    QVERIFY(!ModDiary::DiaryModified);
}

void tst_FileCommands::open_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("create");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("diary file") << "other.dry" << true << true;
    QTest::newRow("upper-case DRY") << "OTHER.DRY" << true << true;
    QTest::newRow("dry without a dot") << "week.laundry" << true << true;
    QTest::newRow("text file") << "other.txt" << true << false;
    QTest::newRow("missing file") << "missing.dry" << false << false;
}

void tst_FileCommands::open()
{
    QFETCH(QString, name);
    QFETCH(bool, create);
    QFETCH(bool, accepted);
    TestDiary diary;
    frmDiary &window = diary.window();
    const QString current = diary.filePath(QStringLiteral("current.dry"));
    const QString other = diary.filePath(name);
    const QByteArray otherBytes = carRecord + dentistRecord + blankRecord;
    if (create)
        QVERIFY(writeBytes(other, otherBytes));
    addEntry(window, dentist);
    QVERIFY(saveUnder(window, current));
    ModDiary::DiaryModified = false;

    ModalDialogs dialogs;
    dialogs.expectFileDialog(other);
    QVERIFY(fileMenu(window, Open));
    VERIFY_DIALOGS(dialogs);

    if (accepted) {
        QCOMPARE(gridRows(window), (Rows{car, dentist, {}}));
        QCOMPARE(window.windowTitle(), frmDiary::CaptionPrefix + other);
        QCOMPARE(window.fileDialog().fileName(), other);
        QCOMPARE(window.grid()->row(), 3);
        QCOMPARE(window.grid()->col(), 2);
        QVERIFY(!ModDiary::DiaryModified);
        return;
    }
    QCOMPARE(gridRows(window), (Rows{dentist, {}}));
    QCOMPARE(window.windowTitle(), frmDiary::CaptionPrefix + current);
    QCOMPARE(window.fileDialog().fileName(), current);
    // A later Save still writes the diary's own file, not the refused one.
    addEntry(window, car);
    QVERIFY(fileMenu(window, Save));
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(readBytes(current), dentistRecord + carRecord + blankRecord);
    QCOMPARE(QFile::exists(other), create);
    if (create)
        QCOMPARE(readBytes(other), otherBytes);
}

void tst_FileCommands::savedDiaryOpensWithSameRows()
{
    TestDiary diary;
    frmDiary &window = diary.window();
    const QString path = diary.filePath(QStringLiteral("round.dry"));
    const QString seventy(70, QLatin1Char('s'));
    addEntry(window, {"12-7-2026", "7:05:31 PM", QStringLiteral("café at 5 €")});
    addEntry(window, {"12-31-2026-x", "10:05:31 PM", seventy});
    addEntry(window, {"12-31-2026-xyz", "10:05:31 PM", QStringLiteral("Ωmega ") + seventy});
    QVERIFY(saveUnder(window, path));
    QCOMPARE(readBytes(path).size(), 4 * DiaryRecord::Length);
    QCOMPARE(readBytes(path).left(DiaryRecord::Length),
             record("12-7-2026", "7:05:31 PM", "caf\xE9 at 5 \x80"));

    ModalDialogs dialogs;
    QVERIFY(fileMenu(window, New));
    QCOMPARE(gridRows(window), Rows{{}});
    dialogs.expectFileDialog(path);
    QVERIFY(fileMenu(window, Open));
    VERIFY_DIALOGS(dialogs);

    const Rows expected{{"12-7-2026", "7:05:31 PM", QStringLiteral("café at 5 €")},
                        {"12-31-2026-x", "10:05:31 PM", seventy},
                        {"12-31-2026-x", "10:05:31 PM", "?mega " + seventy.left(64)},
                        {}};
    QCOMPARE(gridRows(window), expected);
}

void tst_FileCommands::emptyFileOpensAsEmptyDiary()
{
    TestDiary diary;
    frmDiary &window = diary.window();
    const QString path = diary.filePath(QStringLiteral("empty.dry"));
    QVERIFY(writeBytes(path, QByteArray()));
    addEntry(window, dentist);
    ModDiary::DiaryModified = false;

    ModalDialogs dialogs;
    dialogs.expectFileDialog(path);
    QVERIFY(fileMenu(window, Open));
    VERIFY_DIALOGS(dialogs);

    QCOMPARE(window.grid()->rows(), 2);
    QCOMPARE(gridRows(window), Rows{{}});
    QCOMPARE(window.grid()->cell(0, 2), QStringLiteral("Subject"));
    QCOMPARE(window.windowTitle(), frmDiary::CaptionPrefix + path);
    // Saving it again gives the one blank record of an empty diary.
    QVERIFY(fileMenu(window, Save));
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(readBytes(path), blankRecord);
}

void tst_FileCommands::newWithUnsavedChanges_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("saveName");
    QTest::addColumn<bool>("cleared");

    QTest::newRow("No drops the entries") << false << QString() << true;
    QTest::newRow("Yes saves, then clears") << true << "saved.dry" << true;
    QTest::newRow("Yes, save dialog cancelled") << true << QString() << false;
}

void tst_FileCommands::newWithUnsavedChanges()
{
    QFETCH(bool, yes);
    QFETCH(QString, saveName);
    QFETCH(bool, cleared);
    TestDiary diary;
    frmDiary &window = diary.window();
    addEntry(window, dentist);
    const QString path = saveName.isEmpty() ? QString() : diary.filePath(saveName);

    ModalDialogs dialogs;
    dialogs.expectMessage(SaveQuestion, SaveCaption, QMessageBox::Question,
                          yes ? QMessageBox::Yes : QMessageBox::No);
    if (yes)
        dialogs.expectFileDialog(path);
    QVERIFY(fileMenu(window, New));
    VERIFY_DIALOGS(dialogs);

    QCOMPARE(window.windowTitle(), frmDiary::UntitledCaption);
    QCOMPARE(window.fileDialog().fileName(), QString());
    QCOMPARE(diaryFilesIn(diary.programFolder()),
             saveName.isEmpty() ? QStringList() : QStringList{saveName});
    if (!path.isEmpty())
        QCOMPARE(readBytes(path), dentistRecord + blankRecord);
    if (!cleared) {
        QCOMPARE(gridRows(window), (Rows{dentist, {}}));
        QVERIFY(ModDiary::DiaryModified);
        return;
    }
    QCOMPARE(gridRows(window), Rows{{}});
    QCOMPARE(window.grid()->row(), 1);
    QCOMPARE(window.grid()->col(), 2);
    QVERIFY(!ModDiary::DiaryModified);
}

void tst_FileCommands::openWithUnsavedChanges_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("cancelSave");

    QTest::newRow("No opens the other diary") << false << false;
    QTest::newRow("Yes saves, then opens") << true << false;
    QTest::newRow("Yes, save dialog cancelled: nothing opened") << true << true;
}

void tst_FileCommands::openWithUnsavedChanges()
{
    QFETCH(bool, yes);
    QFETCH(bool, cancelSave);
    TestDiary diary;
    frmDiary &window = diary.window();
    const QString other = diary.filePath(QStringLiteral("other.dry"));
    const QString saved = diary.filePath(QStringLiteral("saved.dry"));
    QVERIFY(writeBytes(other, carRecord + blankRecord));
    addEntry(window, dentist);

    ModalDialogs dialogs;
    dialogs.expectMessage(SaveQuestion, SaveCaption, QMessageBox::Question,
                          yes ? QMessageBox::Yes : QMessageBox::No);
    if (yes)
        dialogs.expectFileDialog(cancelSave ? QString() : saved);
    if (!cancelSave)
        dialogs.expectFileDialog(other);
    QVERIFY(fileMenu(window, Open));
    VERIFY_DIALOGS(dialogs);

    QCOMPARE(QFile::exists(saved), yes && !cancelSave);
    if (QFile::exists(saved))
        QCOMPARE(readBytes(saved), dentistRecord + blankRecord);
    if (cancelSave) {
        QCOMPARE(gridRows(window), (Rows{dentist, {}}));
        QCOMPARE(window.windowTitle(), frmDiary::UntitledCaption);
        QVERIFY(ModDiary::DiaryModified);
        return;
    }
    QCOMPARE(gridRows(window), (Rows{car, {}}));
    QCOMPARE(window.windowTitle(), frmDiary::CaptionPrefix + other);
    QVERIFY(!ModDiary::DiaryModified);
}

void tst_FileCommands::exitAndClose_data()
{
    QTest::addColumn<bool>("byExit");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("saveName");
    QTest::addColumn<bool>("closes");

    for (const bool byExit : {true, false}) {
        const char *how = byExit ? "Exit" : "close box";
        QTest::addRow("%s, no changes: no question", how)
            << byExit << false << false << QString() << true;
        QTest::addRow("%s, changes, No", how) << byExit << true << false << QString() << true;
        QTest::addRow("%s, changes, Yes and saved", how)
            << byExit << true << true << "end.dry" << true;
        QTest::addRow("%s, changes, Yes but save cancelled", how)
            << byExit << true << true << QString() << false;
    }
}

void tst_FileCommands::exitAndClose()
{
    QFETCH(bool, byExit);
    QFETCH(bool, modified);
    QFETCH(bool, yes);
    QFETCH(QString, saveName);
    QFETCH(bool, closes);
    TestDiary diary;
    frmDiary &window = diary.window();
    addEntry(window, dentist);
    ModDiary::DiaryModified = modified;

    // Exit asks once: its own question, never the closing one as well.
    ModalDialogs dialogs;
    if (modified)
        dialogs.expectMessage(SaveQuestion, SaveCaption, QMessageBox::Question,
                              yes ? QMessageBox::Yes : QMessageBox::No);
    if (yes)
        dialogs.expectFileDialog(saveName.isEmpty() ? QString() : diary.filePath(saveName));
    if (byExit)
        QVERIFY(fileMenu(window, Exit));
    else
        QCOMPARE(window.close(), closes);
    VERIFY_DIALOGS(dialogs);

    QCOMPARE(window.isVisible(), !closes);
    QCOMPARE(diaryFilesIn(diary.programFolder()),
             saveName.isEmpty() ? QStringList() : QStringList{saveName});
    if (!saveName.isEmpty())
        QCOMPARE(readBytes(diary.filePath(saveName)), dentistRecord + blankRecord);
    if (!closes) {
        QCOMPARE(gridRows(window), (Rows{dentist, {}}));
        QVERIFY(ModDiary::DiaryModified);
    }
}

void tst_FileCommands::failedSaveKeepsDiaryAndOldFile_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("diaryName");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("lockFolder");

    const QString diaryName = QStringLiteral("diary.dry");
    // No temporary file can be made beside a name this long, so the new copy
    // cannot be written while the old file stays in place; root cannot either.
    const QString longName = QString(248, QLatin1Char('d')) + QStringLiteral(".dry");
    QTest::newRow("Save into a folder that cannot be written")
        << int(Save) << diaryName << QString() << true;
    QTest::newRow("Save where no new copy can be made")
        << int(Save) << longName << QString() << false;
    QTest::newRow("Save As into a missing folder")
        << int(SaveAs) << diaryName << "missing/diary.dry" << false;
    QTest::newRow("Save As under a file")
        << int(SaveAs) << diaryName << "plain.txt/diary.dry" << false;
}

void tst_FileCommands::failedSaveKeepsDiaryAndOldFile()
{
    QFETCH(int, command);
    QFETCH(QString, diaryName);
    QFETCH(QString, target);
    QFETCH(bool, lockFolder);
    TestDiary diary;
    frmDiary &window = diary.window();
    const QString folder = diary.filePath(QStringLiteral("diaries"));
    QVERIFY(QDir(diary.programFolder()).mkdir(QStringLiteral("diaries")));
    QVERIFY(writeBytes(diary.filePath(QStringLiteral("plain.txt")), "plain"));
    const QString path = QDir(folder).filePath(diaryName);
    QVERIFY(writeBytes(path, dentistRecord + blankRecord));
    ModalDialogs dialogs;
    dialogs.expectFileDialog(path);
    QVERIFY(fileMenu(window, Open));
    VERIFY_DIALOGS(dialogs);
    addEntry(window, car);
    const QString caption = window.windowTitle();
    QCOMPARE(caption, frmDiary::CaptionPrefix + path);

    LockedFolder locked(lockFolder ? folder : QString());
    if (lockFolder && !locked.locked())
        QSKIP("this user may write into folders without write permission (root)");
    const QString failing = target.isEmpty() ? path : diary.filePath(target);

    if (command == SaveAs)
        dialogs.expectFileDialog(failing);
    expectFailure(dialogs, failing);
    QVERIFY(fileMenu(window, FileItem(command)));
    VERIFY_DIALOGS(dialogs);

    QCOMPARE(readBytes(path), dentistRecord + blankRecord);
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{diaryName});
    QCOMPARE(readBytes(diary.filePath(QStringLiteral("plain.txt"))), QByteArray("plain"));
    QCOMPARE(window.windowTitle(), caption);
    QCOMPARE(window.fileDialog().fileName(), path);
    QVERIFY(ModDiary::DiaryModified);
    QCOMPARE(gridRows(window), (Rows{dentist, car, {}}));
}

void tst_FileCommands::failedSaveAtClosingKeepsWindowOpen()
{
    TestDiary diary;
    frmDiary &window = diary.window();
    addEntry(window, dentist);
    const QString failing = diary.filePath(QStringLiteral("missing/diary.dry"));

    ModalDialogs dialogs;
    dialogs.expectMessage(SaveQuestion, SaveCaption, QMessageBox::Question, QMessageBox::Yes);
    dialogs.expectFileDialog(failing);
    expectFailure(dialogs, failing);
    QVERIFY(!window.close());
    VERIFY_DIALOGS(dialogs);

    QVERIFY(window.isVisible());
    QCOMPARE(window.windowTitle(), frmDiary::UntitledCaption);
    QCOMPARE(window.fileDialog().fileName(), QString());
    QVERIFY(ModDiary::DiaryModified);
    QCOMPARE(gridRows(window), (Rows{dentist, {}}));

    // The user can still save elsewhere, and then the window closes.
    const QString path = diary.filePath(QStringLiteral("elsewhere.dry"));
    dialogs.expectMessage(SaveQuestion, SaveCaption, QMessageBox::Question, QMessageBox::Yes);
    dialogs.expectFileDialog(path);
    QVERIFY(window.close());
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(readBytes(path), dentistRecord + blankRecord);
}

void tst_FileCommands::unreadableFileLeavesDiaryUntouched_data()
{
    QTest::addColumn<bool>("readError");
    QTest::newRow("no read permission") << false;
#ifdef Q_OS_LINUX
    // Reading the process's own memory from address 0 fails, for root too.
    QTest::newRow("reading fails") << true;
#endif
}

void tst_FileCommands::unreadableFileLeavesDiaryUntouched()
{
    QFETCH(bool, readError);
    TestDiary diary;
    frmDiary &window = diary.window();
    const QString current = diary.filePath(QStringLiteral("current.dry"));
    const QString unreadable = diary.filePath(QStringLiteral("unreadable.dry"));
    addEntry(window, dentist);
    QVERIFY(saveUnder(window, current));
    addEntry(window, car);
    if (readError) {
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), unreadable));
    } else {
        QVERIFY(writeBytes(unreadable, carRecord + blankRecord));
        QVERIFY(QFile::setPermissions(unreadable, QFile::WriteOwner));
        QFile probe(unreadable);
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("this user may read files without read permission (root)");
    }

    ModalDialogs dialogs;
    dialogs.expectMessage(SaveQuestion, SaveCaption, QMessageBox::Question, QMessageBox::No);
    dialogs.expectFileDialog(unreadable);
    expectFailure(dialogs, unreadable);
    QVERIFY(fileMenu(window, Open));
    VERIFY_DIALOGS(dialogs);

    QCOMPARE(gridRows(window), (Rows{dentist, car, {}}));
    QCOMPARE(window.windowTitle(), frmDiary::CaptionPrefix + current);
    QCOMPARE(window.fileDialog().fileName(), current);
    QVERIFY(ModDiary::DiaryModified);
}

QTEST_MAIN(tst_FileCommands)
#include "tst_filecommands.moc"
