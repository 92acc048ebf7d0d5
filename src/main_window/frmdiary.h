#pragma once

#include <QDate>
#include <QHash>
#include <QLocale>
#include <QMainWindow>
#include <functional>
#include <memory>

class BackupCommand;
class Diary;
class DiaryJournal;
class DiaryWatcher;
class EntryCommands;
class EntryDays;
class EntryGrid;
class EntryTexts;
class Environment;
class ExportCommand;
class FileCommands;
class ImportCommand;
class ImportedTexts;
class PasswordCommands;
class MonthCalendar;
class PictureButton;
class PrintCommand;
class QLabel;
class QMenu;

// The main window: the toolbar of picture buttons under the menu bar, the
// month calendar and the entry grid that shows the open diary. Every other
// window is a modal dialog opened from here; closing it ends the program.
// The caption names the diary's file.
class frmDiary : public QMainWindow
{
    Q_OBJECT

public:
    // The captions in English; the window shows them in the user's language.
    static const QString CaptionPrefix;
    static const QString UntitledCaption;

    frmDiary(Diary &diary, const Environment &environment, QWidget *parent = nullptr);
    ~frmDiary() override;

    EntryGrid *grid() const { return Grid; }
    // What keeps the diary in step with its file when it changes on disk.
    DiaryWatcher *watcher() const { return watcher_; }
    QDate SelectedDate() const;

    // Opens the entry of the grid's current row in the entry dialog.
    void EditDiary();

    // Offers the unsaved changes that a copy of the program left behind when
    // it did not end well.
    void offerRecovery();

    // Opens the diary file named on the command line, as Open would.
    void openNamedFile(const QString &fileName);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void createMenus();
    void createPasswordItems(QMenu *mnuFile);
    QMenu *addMenu(const QString &title, const QString &name);
    void createToolbar();
    void createCalendar();
    void createGrid();
    std::function<bool(QDate)> dayHoldsEntries() const;
    QString dayKey(QDate day) const;
    void formLoad();
    void layoutGrid();
    void showFileName();

    void NewDiary();
    void DeleteDiary();
    void openEntry(int row);
    void showSearch();
    void showFindTexts();
    void showAbout();
    void print();

    // Picture buttons and double-clicks do nothing while another command runs,
    // as when one of its dialogs is open; menu items run all the same.
    template <typename Command> void runUnlessBusy(Command command);
    template <typename Command> void run(Command command);

    Diary &diary_;
    const Environment &environment_;
    EntryGrid *Grid = nullptr;
    MonthCalendar *calendar_ = nullptr;
    EntryDays *entryDays_ = nullptr;
    EntryTexts *entryTexts_ = nullptr;
    QLabel *PicTallowmere = nullptr;
    PictureButton *PicNew = nullptr;
    PictureButton *PicEdit = nullptr;
    PictureButton *PicDelete = nullptr;
    PictureButton *PicSearch = nullptr;
    std::unique_ptr<FileCommands> files_;
    std::unique_ptr<PasswordCommands> passwords_;
    std::unique_ptr<EntryCommands> entries_;
    std::unique_ptr<PrintCommand> printing_;
    std::unique_ptr<ExportCommand> exports_;
    std::unique_ptr<ImportCommand> imports_;
    ImportedTexts *importedTexts_ = nullptr;
    std::unique_ptr<BackupCommand> backups_;
    std::unique_ptr<DiaryJournal> journal_;
    DiaryWatcher *watcher_ = nullptr;
    int runningCommands_ = 0;
    // The keys of the days the calendars asked for, under these settings.
    mutable QHash<QDate, QString> dayKeys_;
    mutable QLocale dayKeysLocale_;
};
