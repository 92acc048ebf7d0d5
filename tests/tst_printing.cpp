#include "entries/entrynames.h"
#include "main_window/entrygrid.h"
#include "main_window/frmdiary.h"
#include "printing/frmprint.h"
#include "printing/linewrapping.h"
#include "printing/pageprinter.h"
#include "printing/printcommand.h"
#include "printing/recordingprinter.h"
#include "shared/busypointer.h"
#include "shared/moddiary.h"
#include "support/modaldialogs.h"
#include "support/testdiary.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace
{

const QString Indent(14, u' ');
const QString PdfPrinter = QStringLiteral("Print to File (PDF)");

struct Entry {
    QString dateKey;
    QString time;
    QString subject;
    QByteArray textFile; // the bytes of the entry's text file; null for none
};

// Adds an entry as saving it would: into the blank last row, with a fresh
// blank row after it, and its text file beside the program.
void addEntry(EntryGrid &grid, const Entry &entry)
{
    const int row = grid.rows() - 1;
    grid.setRows(grid.rows() + 1);
    grid.setRow(row);
    const QString cells[] = {entry.dateKey, entry.time, entry.subject};
    for (int col = 0; col < 3; ++col) {
        grid.setCol(col);
        grid.setText(cells[col]);
    }
    if (entry.textFile.isNull())
        return;
    QFile file(EntryNames::textFilePath(entry.subject, entry.dateKey));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(entry.textFile), entry.textFile.size());
}

QStringList header(const QString &dateKey, const QString &time, const QString &subject)
{
    return {QString(), Indent + "Date    " + dateKey, Indent + "Time    " + time,
            Indent + "Subject    " + subject};
}

// Clicks an option button on its round indicator, where a user aims.
void clickOption(QRadioButton *option)
{
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

void selectCell(EntryGrid &grid, int row, int col)
{
    grid.setRow(row);
    grid.setCol(col);
}

void triggerPrint(frmDiary &window)
{
    auto *print = window.findChild<QAction *>(QStringLiteral("mnuFileItem6"));
    QVERIFY(print);
    print->trigger();
}

// Chooses "Print &Selection" or "Print &All" in frmPrint and presses OK.
void answerPrintOptions(ModalDialogs &dialogs, bool all)
{
    dialogs.expect(QStringLiteral("frmPrint"), [&dialogs, all](QWidget *dialog) {
        auto *option =
            dialog->findChild<QRadioButton *>(all ? QStringLiteral("OptPrint1") : "OptPrint0");
        auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("cmdOK"));
        if (!option || !ok) {
            dialogs.fail(QStringLiteral("frmPrint lacks its option buttons or cmdOK"));
            dialog->close();
            return;
        }
        clickOption(option);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
}

// Chooses "Print to File (PDF)" with the given file in Qt's print dialog and
// presses its OK button, or Cancel when pdfPath is empty.
void answerPrintDialog(ModalDialogs &dialogs, const QString &pdfPath)
{
    dialogs.expect(QStringLiteral("QPrintDialog"), [&dialogs, pdfPath](QWidget *dialog) {
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
        auto *fileName = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
        if (!buttons || !printers || !fileName) {
            dialogs.fail(QStringLiteral("the print dialog lacks its printer list or buttons"));
            static_cast<QDialog *>(dialog)->reject();
            return;
        }
        if (pdfPath.isEmpty()) {
            buttons->button(QDialogButtonBox::Cancel)->click();
            return;
        }
        const int pdf = printers->findText(PdfPrinter);
        if (pdf < 0)
            dialogs.fail(QStringLiteral("the print dialog offers no \"%1\"").arg(PdfPrinter));
        printers->setCurrentIndex(pdf);
        fileName->setText(pdfPath);
        buttons->button(QDialogButtonBox::Ok)->click();
    });
}

// A printer that runs out of paper at the end of the document.
class JammedPrinter : public RecordingPrinter
{
public:
    QString endDoc() override
    {
        abandonDoc();
        return QStringLiteral("Paper jam.");
    }
};

} // namespace

// The File menu's Print: frmPrint, Qt's print dialog, and the lines each
// entry puts on paper.
class tst_Printing : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void wrapLine_data();
    void wrapLine();
    void printsSelectedEntry_data();
    void printsSelectedEntry();
    void printAllInGridOrder_data();
    void printAllInGridOrder();
    void printOptionsDialog();
    void refusesWithoutSelectedEntry_data();
    void refusesWithoutSelectedEntry();
    void cancelPrintsNothing_data();
    void cancelPrintsNothing();
    void unreadableTextFileStopsWithNothingPrinted();
    void printsIntoPdfFile();
    void printerThatCannotStartReportsIt();
    void printerErrorIsShown();

private:
    std::unique_ptr<TestDiary> diary_;
    std::unique_ptr<RecordingPrinter> printer_;
};

void tst_Printing::init()
{
    diary_ = std::make_unique<TestDiary>();
    printer_ = std::make_unique<RecordingPrinter>();
    PrintCommand::printInto(printer_.get());
}

void tst_Printing::cleanup()
{
    PrintCommand::printInto(nullptr);
    const QString leftovers = leftoverWindows();
    diary_.reset();
    QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers));
    QVERIFY(!BusyPointer::isBusy());
}

void tst_Printing::wrapLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("printed");

    const QString a70(70, u'a');
    QTest::newRow("empty") << QString() << QStringList{Indent};
    QTest::newRow("70 with leading blanks unchanged")
        << "   " + QString(67, u'x') << QStringList{Indent + "   " + QString(67, u'x')};
    QTest::newRow("71 is one line without leading blanks")
        << "  " + QString(69, u'y') << QStringList{Indent + QString(69, u'y')};
    QTest::newRow("200 without a blank")
        << QString(200, u'z') << QStringList{Indent + QString(200, u'z')};
    QTest::newRow("blank at 70 runs on to the next blank")
        << QString(69, u'a') + " bbb ccc"
        << QStringList{Indent + QString(69, u'a') + " bbb ", Indent + "ccc"};
    QTest::newRow("two blanks at a break")
        << a70 + "  " + QString(10, u'c')
        << QStringList{Indent + a70 + " ", Indent + QString(10, u'c')};
    QTest::newRow("later segments cut after 69")
        << a70 + " " + QString(69, u'b') + " ccccc ddddd"
        << QStringList{Indent + a70 + " ", Indent + QString(69, u'b') + " ",
                       Indent + "ccccc ddddd"};
    QTest::newRow("words run on past the cut")
        << QString(65, u'a') + " wordy" + " next words here"
        << QStringList{Indent + QString(65, u'a') + " wordy ", Indent + "next words here"};
}

void tst_Printing::wrapLine()
{
    QFETCH(QString, line);
    QFETCH(QStringList, printed);
    QCOMPARE(LineWrapping::wrapLine(line), printed);
}

void tst_Printing::printsSelectedEntry_data()
{
    QTest::addColumn<QByteArray>("textFile");
    QTest::addColumn<QStringList>("textLines");

    QTest::newRow("empty text") << QByteArray("\r\n") << QStringList{Indent};
    QTest::newRow("lines, blank line, leading blanks")
        << QByteArray("first line\r\n\r\n  indented\r\n")
        << QStringList{Indent + "first line", Indent, Indent + "  indented"};
    QTest::newRow("LF line ends and no final line end")
        << QByteArray("one\ntwo") << QStringList{Indent + "one", Indent + "two"};
    QTest::newRow("code page") << QByteArray("caf\xE9 \x80"
                                             "5\r\n")
                               << QStringList{Indent + "café €5"};
    QTest::newRow("long line wrapped")
        << QByteArray(QByteArray(75, 'w') + " tail\r\n")
        << QStringList{Indent + QString(75, u'w') + " ", Indent + "tail"};
}

void tst_Printing::printsSelectedEntry()
{
    QFETCH(QByteArray, textFile);
    QFETCH(QStringList, textLines);

    EntryGrid &grid = *diary_->window().grid();
    addEntry(grid, {"12-1-2026", "8:00:00 AM", "before", "x\r\n"});
    addEntry(grid, {"12-7-2026", "7:05:31 PM", "dentist", textFile});
    addEntry(grid, {"12-9-2026", "9:00:00 AM", "after", "y\r\n"});
    selectCell(grid, 2, 1);

    ModalDialogs dialogs;
    answerPrintOptions(dialogs, false);
    answerPrintDialog(dialogs, diary_->filePath("out.pdf"));
    triggerPrint(diary_->window());
    VERIFY_DIALOGS(dialogs);

    QCOMPARE(printer_->lines(), header("12-7-2026", "7:05:31 PM", "dentist") + textLines);
    QCOMPARE(printer_->fontSizes(), QList<qreal>(printer_->lines().size(), 14));
    QCOMPARE(printer_->documentsEnded(), 1);
    QVERIFY(!ModDiary::PrintAll);
    QCOMPARE(grid.row(), 2);
    QCOMPARE(grid.col(), 2);
}

void tst_Printing::printAllInGridOrder_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("selectedRow");

    QTest::newRow("one entry printed once") << 1 << 1;
    QTest::newRow("three entries from the middle") << 3 << 2;
    QTest::newRow("three entries from the first") << 3 << 1;
}

void tst_Printing::printAllInGridOrder()
{
    QFETCH(int, entries);
    QFETCH(int, selectedRow);

    // Entries stand in the order added, not by date: the later day comes first.
    const QString keys[] = {"12-9-2026", "12-1-2026", "12-5-2026"};
    EntryGrid &grid = *diary_->window().grid();
    QStringList expected;
    for (int index = 0; index < entries; ++index) {
        const QString subject = QStringLiteral("entry %1").arg(index + 1);
        addEntry(grid, {keys[index], "10:00:00 AM", subject, "text of " + subject.toLatin1()});
        expected += header(keys[index], "10:00:00 AM", subject) +
                    QStringList{Indent + "text of " + subject};
    }
    selectCell(grid, selectedRow, 0);

    ModalDialogs dialogs;
    answerPrintOptions(dialogs, true);
    answerPrintDialog(dialogs, diary_->filePath("out.pdf"));
    triggerPrint(diary_->window());
    VERIFY_DIALOGS(dialogs);

    QCOMPARE(printer_->lines(), expected);
    QCOMPARE(printer_->documentsEnded(), 1);
    QVERIFY(ModDiary::PrintAll);
    QCOMPARE(grid.row(), entries);
    QCOMPARE(grid.rows(), entries + 2);
}

void tst_Printing::printOptionsDialog()
{
    // The choice of the last OK is kept, yet each opening starts on "Print &Selection".
    ModDiary::PrintAll = true;
    ModDiary::PrintCancelled = true;
    frmPrint options(&diary_->window());
    options.show();
    QVERIFY(QTest::qWaitForWindowExposed(&options));

    QCOMPARE(options.windowTitle(), QStringLiteral("Tallowmere Information Technology Print"));
    QCOMPARE(options.size(), QSize(308, 92));
    QVERIFY(!ModDiary::PrintCancelled);
    auto *selection = options.findChild<QRadioButton *>(QStringLiteral("OptPrint0"));
    auto *all = options.findChild<QRadioButton *>(QStringLiteral("OptPrint1"));
    QVERIFY(selection && all);
    QCOMPARE(selection->text(), QStringLiteral("Print &Selection"));
    QCOMPARE(all->text(), QStringLiteral("Print &All"));
    QVERIFY(selection->isChecked());
    QCOMPARE(options.focusWidget(), options.findChild<QPushButton *>(QStringLiteral("cmdOK")));

    clickOption(all);
    QVERIFY(!selection->isChecked());
    clickOption(selection);
    QVERIFY(!all->isChecked());
    QTest::mouseClick(options.findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);
    QCOMPARE(options.result(), int(QDialog::Accepted));
    QVERIFY(!ModDiary::PrintAll);
    QVERIFY(!ModDiary::PrintCancelled);
}

void tst_Printing::refusesWithoutSelectedEntry_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");

    QTest::newRow("header row") << 0 << 2;
    QTest::newRow("blank last row") << 2 << 0;
    QTest::newRow("blank cell of an entry") << 1 << 1;
    QTest::newRow("cell of blanks") << 1 << 2;
}

void tst_Printing::refusesWithoutSelectedEntry()
{
    QFETCH(int, row);
    QFETCH(int, col);

    EntryGrid &grid = *diary_->window().grid();
    addEntry(grid, {"12-7-2026", "", "   ", "text\r\n"});
    selectCell(grid, row, col);

    ModalDialogs dialogs;
    dialogs.expectMessage(
        "A Diary Entry must be selected to print. Select a Diary Entry from the grid.",
        "Printing Lease.", QMessageBox::NoIcon);
    triggerPrint(diary_->window());
    VERIFY_DIALOGS(dialogs);
    QVERIFY(printer_->lines().isEmpty());
    QCOMPARE(printer_->documentsEnded(), 0);
}

void tst_Printing::cancelPrintsNothing_data()
{
    QTest::addColumn<QString>("how");

    QTest::newRow("Cancel in frmPrint") << "cmdCancel";
    QTest::newRow("Esc in frmPrint") << "Esc";
    QTest::newRow("Cancel in the print dialog") << "print dialog";
}

void tst_Printing::cancelPrintsNothing()
{
    QFETCH(QString, how);

    EntryGrid &grid = *diary_->window().grid();
    addEntry(grid, {"12-7-2026", "7:05:31 PM", "dentist", "text\r\n"});
    selectCell(grid, 1, 2);

    ModalDialogs dialogs;
    if (how == "print dialog") {
        answerPrintOptions(dialogs, true);
        answerPrintDialog(dialogs, QString());
    } else {
        dialogs.expect("frmPrint", [how](QWidget *dialog) {
            if (how == "Esc")
                QTest::keyClick(dialog, Qt::Key_Escape);
            else
                QTest::mouseClick(dialog->findChild<QPushButton *>(how), Qt::LeftButton);
        });
    }
    triggerPrint(diary_->window());
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(ModDiary::PrintCancelled, how != "print dialog");
    QVERIFY(printer_->lines().isEmpty());
    QCOMPARE(printer_->documentsEnded(), 0);
}

void tst_Printing::unreadableTextFileStopsWithNothingPrinted()
{
    EntryGrid &grid = *diary_->window().grid();
    addEntry(grid, {"12-1-2026", "8:00:00 AM", "first", "one\r\n"});
    addEntry(grid, {"12-2-2026", "8:00:00 AM", "lost", QByteArray()});
    addEntry(grid, {"12-3-2026", "8:00:00 AM", "third", "three\r\n"});
    selectCell(grid, 1, 2);
    const QString lost = QDir::toNativeSeparators(diary_->filePath("lost 12-2-2026.txt"));

    ModalDialogs dialogs;
    answerPrintOptions(dialogs, true);
    answerPrintDialog(dialogs, diary_->filePath("out.pdf"));
    dialogs.expect("QMessageBox", [&dialogs, lost](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (!box->text().contains(lost) || !box->text().contains("Nothing was printed"))
            dialogs.fail("the message does not name the missing file: " + box->text());
        if (box->windowTitle() != "Diary" || box->icon() != QMessageBox::Warning)
            dialogs.fail("the message has the wrong caption or icon");
        if (BusyPointer::isBusy())
            dialogs.fail("the hourglass shows over the message");
        box->button(QMessageBox::Ok)->click();
    });
    triggerPrint(diary_->window());
    VERIFY_DIALOGS(dialogs);

    QVERIFY(printer_->lines().isEmpty());
    QCOMPARE(printer_->documentsEnded(), 0);
    QVERIFY(!QFile::exists(diary_->filePath("out.pdf")));
}

void tst_Printing::printsIntoPdfFile()
{
    PrintCommand::printInto(nullptr);
    EntryGrid &grid = *diary_->window().grid();
    // Narrow letters, so that the wrapped line fits across the page in the
    // printer's default font.
    QByteArray longText = QByteArray(65, 'i') + " lift tilt jilt\r\n";
    for (int line = 1; line <= 80; ++line)
        longText += "line number " + QByteArray::number(line) + "\r\n";
    addEntry(grid, {"12-7-2026", "7:05:31 PM", "dentist", "Teeth checked.\r\n"});
    addEntry(grid, {"12-8-2026", "9:15:00 AM", "long day", longText});
    selectCell(grid, 1, 2);
    const QString pdf = diary_->filePath("diary.pdf");

    ModalDialogs dialogs;
    answerPrintOptions(dialogs, true);
    answerPrintDialog(dialogs, pdf);
    triggerPrint(diary_->window());
    VERIFY_DIALOGS(dialogs);
    QVERIFY(QFile::exists(pdf));

    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", pdf, "-"});
    QVERIFY2(pdftotext.waitForFinished(60000), "pdftotext did not run (poppler-utils)");
    QCOMPARE(pdftotext.exitCode(), 0);
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    QCOMPARE(text.split(u'\f', Qt::SkipEmptyParts).size(), 2);

    // pdftotext does not keep runs of blanks; the lines and their order it does.
    QStringList lines;
    for (const QString &line : text.split(u'\n')) {
        if (!line.simplified().isEmpty())
            lines.append(line.simplified());
    }
    const QStringList expected = QStringList{
        "Date 12-7-2026", "Time 7:05:31 PM", "Subject dentist",  "Teeth checked.",
        "Date 12-8-2026", "Time 9:15:00 AM", "Subject long day", QString(65, u'i') + " lift",
        "tilt jilt"};
    QCOMPARE(lines.mid(0, expected.size()), expected);
    QCOMPARE(lines.size(), expected.size() + 80);
    QCOMPARE(lines.last(), QStringLiteral("line number 80"));
}

void tst_Printing::printerThatCannotStartReportsIt()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(diary_->filePath("no such folder/out.pdf"));
    PagePrinter paper(printer);
    paper.setFontSize(14);
    paper.printLine("a line");
    QCOMPARE(paper.endDoc(), QStringLiteral("The printer could not start the document."));
}

void tst_Printing::printerErrorIsShown()
{
    JammedPrinter jammed;
    PrintCommand::printInto(&jammed);
    EntryGrid &grid = *diary_->window().grid();
    addEntry(grid, {"12-7-2026", "7:05:31 PM", "dentist", "text\r\n"});
    selectCell(grid, 1, 2);

    ModalDialogs dialogs;
    answerPrintOptions(dialogs, false);
    answerPrintDialog(dialogs, diary_->filePath("out.pdf"));
    dialogs.expectMessage("Nothing was printed.\n\nPaper jam.", "Diary", QMessageBox::Warning);
    triggerPrint(diary_->window());
    VERIFY_DIALOGS(dialogs);
    QCOMPARE(jammed.documentsAbandoned(), 1);
}

QTEST_MAIN(tst_Printing)
#include "tst_printing.moc"
