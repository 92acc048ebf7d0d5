#pragma once

#include "shared/filedialog.h"

#include <QDate>
#include <QMainWindow>
#include <array>
#include <memory>

class EntryGrid;
class FileCommands;
class MonthCalendar;
class PictureButton;
class QAction;
class QLabel;

// The main window: the toolbar of picture buttons under the menu bar, the
// month calendar and the entry grid that holds the open diary. Every other
// window is a modal dialog opened from here; closing it ends the program.
class frmDiary : public QMainWindow
{
    Q_OBJECT

public:
    static const QString CaptionPrefix;
    static const QString UntitledCaption;

    explicit frmDiary(QWidget *parent = nullptr);
    ~frmDiary() override;

    EntryGrid *grid() const { return Grid; }
    MonthCalendar *calendar() const { return calendar_; }
    QDate SelectedDate() const;
    DiaryFileDialog &fileDialog() { return dlgOpen; }

    // Opens the entry of the grid's current row in the entry dialog.
    void EditDiary();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createMenus();
    void createToolbar();
    void createCalendar();
    void createGrid();
    void formLoad();

    void fileMenuClicked(int index);
    void entryMenuClicked(int index);
    void helpMenuClicked(int index);
    void showSearch();
    void showAbout();
    void connectEntryCommands();
    void NewDiary();
    void DeleteDiary();

    EntryGrid *Grid = nullptr;
    MonthCalendar *calendar_ = nullptr;
    QLabel *PicTallowmere = nullptr;
    PictureButton *PicNew = nullptr;
    PictureButton *PicEdit = nullptr;
    PictureButton *PicDelete = nullptr;
    PictureButton *PicSearch = nullptr;
    std::array<QAction *, 9> mnuFileItem{};
    std::array<QAction *, 4> mnuGridItem{};
    std::array<QAction *, 1> mnuHelpItem{};
    DiaryFileDialog dlgOpen;
    std::unique_ptr<FileCommands> files_;
};
