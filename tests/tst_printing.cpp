/*
 * Tests for the File menu's Print, in two layers. The printedLines rows feed PrintDiary text files
 * and compare the lines it lays out in a PrintedDocument, to show how entry text is indented and
 * wrapped. The GUI tests drive frmPrint and the print dialog through ModalDialogs. They print into
 * a PDF and read it back with pdftotext, either as layout text through readPdf or as word boxes.
 * Each test runs on a fresh TestDiary made in init(). cleanup() then requires that no window is
 * left open and that the busy cursor is gone.
 */
#include "core/entrytextreader.h"
#include "main_window/frmdiary.h"
#include "printing/pageprinter.h"
#include "printing/printeddocument.h"
#include "support/messagetexts.h"
#include "support/modaldialogs.h"
#include "support/testdiary.h"
#include "widgets/entrygrid.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

namespace
{

// Fourteen blanks that start every indented printed line in the expected lists.
const QString Indent(14, u' ');

// The lines expected before an entry's text: one empty line with no indent, then Date, Time and
// Subject, each behind Indent.
QStringList header(const QString &dateKey, const QString &time, const QString &subject)
{
    return {QString(), Indent + "Date    " + dateKey, Indent + "Time    " + time,
            Indent + "Subject    " + subject};
}

// Clicks an option button on its round indicator, where a user aims.
void clickOption(QRadioButton *option)
{
    // x = 6 is near the indicator's left edge, and the y is half the button's height.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

// frmPrint, which opens on "Print &Selection": chooses "Print &All" or keeps
// the selection, and presses OK.
void expectPrintOptions(ModalDialogs &dialogs, bool all)
{
    // dialogs is captured by reference, so the ModalDialogs object must outlive the dialog it
    // answers. fail() records a problem and the handler goes on, so OK is still pressed and the
    // command is not left hanging.
    dialogs.expect(QStringLiteral("frmPrint"), [&dialogs, all](QWidget *dialog) {
        // OptPrint0 is the selection option and OptPrint1 the all option, as the text checks below
        // require.
        auto *selection = dialog->findChild<QRadioButton *>(QStringLiteral("OptPrint0"));
        auto *everything = dialog->findChild<QRadioButton *>(QStringLiteral("OptPrint1"));
        if (dialog->windowTitle() != QStringLiteral("Tallowmere Information Technology Print"))
            dialogs.fail(QStringLiteral("frmPrint's caption is ") + dialog->windowTitle());
        if (selection->text() != QStringLiteral("Print &Selection") ||
            everything->text() != QStringLiteral("Print &All") || !selection->isChecked())
            dialogs.fail(QStringLiteral("frmPrint does not open on \"Print &Selection\""));
        // With all false nothing is clicked, so the checked selection option stays in force.
        if (all)
            clickOption(everything);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cmdOK")),
                          Qt::LeftButton);
    });
}

// The printed lines that pdftotext reads back, each with its runs of blanks
// made one (pdftotext does not keep them; the lines and their order it does)
// and without empty lines.
struct PdfText {
    // Non-empty lines in print order, each with its whitespace simplified.
    QStringList lines;
    // The count of form-feed-separated pages pdftotext wrote.
    int pages = 0;
};

// On a timeout or a non-zero exit, returns one line naming the failure and zero pages. Any
// comparison then fails and shows that line.
PdfText readPdf(const QString &path)
{
    QProcess pdftotext;
    // With -layout the text keeps its line order, and "-" sends the output to standard output.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, "-"});
    // Allows pdftotext sixty seconds to finish.
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0)
        return {{QStringLiteral("pdftotext failed on ") + path}, 0};
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    PdfText read;
    // SkipEmptyParts drops the empty part after the last form feed, so a one-page PDF counts as 1.
    read.pages = int(text.split(u'\f', Qt::SkipEmptyParts).size());
    for (const QString &line : text.split(u'\n')) {
        // Empty lines are dropped, so the empty first header line never appears in the read-back
        // lines.
        if (!line.simplified().isEmpty())
            read.lines.append(line.simplified());
    }
    return read;
}

} // namespace

// The File menu's Print: the lines each entry puts on paper, and the command
// through frmPrint and Qt's print dialog into a PDF file.
class tst_Printing : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void printedLines_data();
    void printedLines();
    void missingTextFileStopsTheEntry();
    void printsIntoPdf_data();
    void printsIntoPdf();
    void longEntryRunsOntoASecondPage();
    void refusesWithoutSelectedEntry_data();
    void refusesWithoutSelectedEntry();
    void everyWordStaysOnThePaper();
    void enterInPrintOptionsGoesOn();
    void cancelPrintsNothing_data();
    void cancelPrintsNothing();
    void missingTextFilePrintsNothing_data();
    void missingTextFilePrintsNothing();
    void printerThatCannotStartReportsIt();

private:
    void requirePdfToText();
    // Up to three entries "entry 1", "entry 2"..., not in date order, each
    // with a one-line text.
    void addEntries(int count = 3);

    // Recreated in init() and destroyed in cleanup() before the window checks, so each test starts
    // from an empty diary.
    std::unique_ptr<TestDiary> test_;
};

void tst_Printing::init()
{
    test_ = std::make_unique<TestDiary>();
}

void tst_Printing::cleanup()
{
    test_.reset();
    // An empty string means no top-level window was left behind by the test.
    QCOMPARE(leftoverWindows(), QString());
    QVERIFY(!isBusy());
}

void tst_Printing::requirePdfToText()
{
    // Skips rather than fails the PDF tests when the tool is not on the PATH.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed, so the PDF cannot be read back");
}

void tst_Printing::addEntries(int count)
{
    // The three date keys are not in date order, so grid order and date order differ. count must
    // not exceed their number.
    const char *keys[] = {"12-9-2026", "12-1-2026", "12-5-2026"};
    for (int index = 0; index < count; ++index) {
        const QString subject = QStringLiteral("entry %1").arg(index + 1);
        // Each entry's text is "text of entry N" followed by a CRLF line end.
        test_->addEntry(QString::fromLatin1(keys[index]), QStringLiteral("10:00:00 AM"), subject,
                        "text of " + subject.toLatin1() + "\r\n");
    }
}

void tst_Printing::printedLines_data()
{
    QTest::addColumn<QByteArray>("textFile");
    QTest::addColumn<QStringList>("textLines");

    // A text of just a line end gives one line that holds only the indent.
    QTest::newRow("empty text") << QByteArray("\r\n") << QStringList{Indent};
    // An empty text line becomes a line of just the indent, and leading blanks of a short line are
    // kept.
    QTest::newRow("lines, blank line, leading blanks")
        << QByteArray("first line\r\n\r\n  indented\r\n")
        << QStringList{Indent + "first line", Indent, Indent + "  indented"};
    // A lone LF also ends a line, and a last line without any line end is still printed.
    QTest::newRow("LF line ends and no final line end")
        << QByteArray("one\ntwo") << QStringList{Indent + "one", Indent + "two"};
    // With no leading mark the bytes are read in a code page rather than as UTF-8. The expected
    // string gives the resulting characters.
    QTest::newRow("code page") << QByteArray("caf\xE9 \x80"
                                             "5\r\n")
                               << QStringList{Indent + "café €5"};
    QTest::newRow("UTF-8 behind the mark")
        << QByteArray("\xEF\xBB\xBF"
                      "Привет\r\n日本語 Ελλάδα łódź\r\n")
        << QStringList{Indent + QStringLiteral("Привет"),
                       Indent + QStringLiteral("日本語 Ελλάδα łódź")};
    // Wrapped by characters, not bytes: 71 of them, two bytes each.
    QTest::newRow("UTF-8 line of 71 characters")
        << QByteArray("\xEF\xBB\xBF  ") + QString(69, u'ж').toUtf8() + "\r\n"
        << QStringList{Indent + QString(69, u'ж')};

    // Seventy a's, shared by the two rows below that break after them.
    const QString a70(70, u'a');
    // Three blanks plus 67 x's is exactly 70 characters, so the line stays whole with its leading
    // blanks.
    QTest::newRow("70 with leading blanks unchanged")
        << QByteArray("   " + QByteArray(67, 'x') + "\r\n")
        << QStringList{Indent + "   " + QString(67, u'x')};
    // Two blanks plus 69 y's is 71 characters. It is still one printed line, but its leading
    // blanks are dropped.
    QTest::newRow("71 is one line without leading blanks")
        << QByteArray("  " + QByteArray(69, 'y') + "\r\n")
        << QStringList{Indent + QString(69, u'y')};
    // A 200-character run with no blank is never cut, and prints as one line.
    QTest::newRow("200 without a blank") << QByteArray(200, 'z') + "\r\n"
                                         << QStringList{Indent + QString(200, u'z')};
    // The 70th character is a blank, yet the first line runs on through "bbb " to the next blank
    // (74 characters). Only "ccc" moves down.
    QTest::newRow("blank at 70 runs on to the next blank")
        << QByteArray(69, 'a') + " bbb ccc\r\n"
        << QStringList{Indent + QString(69, u'a') + " bbb ", Indent + "ccc"};
    // 70 a's, two blanks, ten c's. The first line keeps one blank, and the second blank is dropped
    // at the break.
    QTest::newRow("two blanks at a break")
        << QByteArray(70, 'a') + "  " + QByteArray(10, 'c') + "\r\n"
        << QStringList{Indent + a70 + " ", Indent + QString(10, u'c')};
    // The first segment is 70 a's plus a blank (71 characters). The second is 69 b's plus a blank
    // (70), so later segments break one place earlier. "ccccc ddddd" fits on the third line.
    QTest::newRow("later segments cut after 69")
        << QByteArray(70, 'a') + " " + QByteArray(69, 'b') + " ccccc ddddd\r\n"
        << QStringList{Indent + a70 + " ", Indent + QString(69, u'b') + " ",
                       Indent + "ccccc ddddd"};
    // 65 a's, a blank, then "wordy" fills places 67–71. The cut at 70 falls inside the word, so
    // the line runs to the blank at 72.
    QTest::newRow("words run on past the cut")
        << QByteArray(65, 'a') + " wordy next words here\r\n"
        << QStringList{Indent + QString(65, u'a') + " wordy ", Indent + "next words here"};
}

void tst_Printing::printedLines()
{
    QFETCH(QByteArray, textFile);
    QFETCH(QStringList, textLines);
    // Added first so that the entry under test is at index 1, which is passed to PrintDiary below.
    test_->addEntry(QStringLiteral("12-1-2026"), QStringLiteral("8:00:00 AM"),
                    QStringLiteral("before"), QByteArray("x\r\n"));
    test_->addEntry(QStringLiteral("12-7-2026"), QStringLiteral("7:05:31 PM"),
                    QStringLiteral("dentist"), textFile);

    PrintedDocument document;
    EntryTextReader texts(test_->environment());
    // Index 1 asks for the second entry alone. Every produced line must be in 14-point type.
    QVERIFY(PrintDiary(test_->diary(), 1, texts, document).ok());
    QStringList lines;
    for (const PrintedDocument::Line &line : document.lines) {
        lines.append(line.text);
        QCOMPARE(line.fontSize, qreal(14));
    }
    QCOMPARE(lines, header("12-7-2026", "7:05:31 PM", "dentist") + textLines);
}

void tst_Printing::missingTextFileStopsTheEntry()
{
    // No text is given, so the entry has no text file.
    test_->addEntry(QStringLiteral("12-2-2026"), QStringLiteral("8:00:00 AM"),
                    QStringLiteral("lost"));
    PrintedDocument document;
    EntryTextReader texts(test_->environment());
    // The returned status's message must name the missing text file by its native path.
    const QString error = PrintDiary(test_->diary(), 0, texts, document).message();
    const QString path = QDir::toNativeSeparators(
        test_->entryFile(QStringLiteral("lost"), QStringLiteral("12-2-2026")));
    QVERIFY2(error.contains(path), qPrintable(error));
}

void tst_Printing::printsIntoPdf_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("selectedRow");
    QTest::addColumn<bool>("all");
    QTest::addColumn<QStringList>("printed");
    QTest::addColumn<int>("lastRow");

    // pdftotext collapses blank runs, so the header lines read back as single-spaced words.
    const QStringList entry1{"Date 12-9-2026", "Time 10:00:00 AM", "Subject entry 1",
                             "text of entry 1"};
    const QStringList entry2{"Date 12-1-2026", "Time 10:00:00 AM", "Subject entry 2",
                             "text of entry 2"};
    const QStringList entry3{"Date 12-5-2026", "Time 10:00:00 AM", "Subject entry 3",
                             "text of entry 3"};
    // A selection prints only row 1. All prints every row in grid order even when started from row
    // 1, and the current row ends on lastRow.
    QTest::newRow("selection: the current entry") << 3 << 1 << false << entry2 << 1;
    QTest::newRow("all, in grid order, from the middle")
        << 3 << 1 << true << entry1 + entry2 + entry3 << 2;
    QTest::newRow("all with one entry: printed once") << 1 << 0 << true << entry1 << 0;
}

void tst_Printing::printsIntoPdf()
{
    requirePdfToText();
    QFETCH(int, entries);
    QFETCH(int, selectedRow);
    QFETCH(bool, all);
    addEntries(entries);
    EntryGrid &grid = test_->grid();
    // The column is 0 here, yet after printing the current cell must be in column 2.
    grid.setCurrentCell(selectedRow, 0);
    const QString pdf = test_->filePath(QStringLiteral("diary.pdf"));

    ModalDialogs dialogs;
    expectPrintOptions(dialogs, all);
    // The print dialog is answered with the PDF path so that the output goes to that file.
    dialogs.expectPrintDialog(pdf);
    test_->triggerMenu(Menu::FilePrint);
    VERIFY_DIALOGS(dialogs);

    const PdfText read = readPdf(pdf);
    // QTEST compares against the "printed" and "lastRow" columns of the current data row.
    QTEST(read.lines, "printed");
    // Three short entries still fit on one page.
    QCOMPARE(read.pages, 1);
    QTEST(grid.currentRow(), "lastRow");
    // Whatever the row, the command leaves the current cell in column 2.
    QCOMPARE(grid.currentIndex().column(), 2);
}

void tst_Printing::longEntryRunsOntoASecondPage()
{
    requirePdfToText();
    // Narrow letters, so that the wrapped line fits across the page in the
    // printer's default font.
    QByteArray longText = QByteArray(65, 'i') + " lift tilt jilt\r\n";
    // Eighty more short lines push the entry past one page.
    for (int line = 1; line <= 80; ++line)
        longText += "line number " + QByteArray::number(line) + "\r\n";
    test_->addEntry(QStringLiteral("12-8-2026"), QStringLiteral("9:15:00 AM"),
                    QStringLiteral("long day"), longText);
    test_->grid().setCurrentCell(0, Diary::SubjectColumn);
    const QString pdf = test_->filePath(QStringLiteral("diary.pdf"));

    ModalDialogs dialogs;
    expectPrintOptions(dialogs, false);
    dialogs.expectPrintDialog(pdf);
    test_->triggerMenu(Menu::FilePrint);
    VERIFY_DIALOGS(dialogs);

    const PdfText read = readPdf(pdf);
    QCOMPARE(read.pages, 2);
    const QStringList expected{"Date 12-8-2026", "Time 9:15:00 AM", "Subject long day",
                               QString(65, u'i') + " lift", "tilt jilt"};
    QCOMPARE(read.lines.mid(0, expected.size()), expected);
    QCOMPARE(read.lines.size(), expected.size() + 80);
    QCOMPARE(read.lines.last(), QStringLiteral("line number 80"));
}

void tst_Printing::refusesWithoutSelectedEntry_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");

    // Each row puts the current cell where no entry is selected. The grid has an extra blank row
    // after the entries.
    QTest::newRow("no current row") << -1 << 2;
    QTest::newRow("blank last row") << 1 << 0;
    QTest::newRow("blank cell of an entry") << 0 << 1;
    QTest::newRow("cell of blanks") << 0 << 2;
}

void tst_Printing::refusesWithoutSelectedEntry()
{
    QFETCH(int, row);
    QFETCH(int, col);
    // The time is empty and the subject is three blanks, so columns 1 and 2 of row 0 hold nothing
    // printable.
    test_->addEntry(QStringLiteral("12-7-2026"), QString(), QStringLiteral("   "),
                    QByteArray("text\r\n"));
    test_->grid().setCurrentCell(row, col);

    ModalDialogs dialogs;
    // The refusal is a message with no icon. No frmPrint is expected, so none must appear.
    dialogs.expectMessage(MessageText::NothingToPrint, MessageText::NothingToPrintCaption,
                          QMessageBox::NoIcon);
    test_->triggerMenu(Menu::FilePrint);
    VERIFY_DIALOGS(dialogs);
}

// Ordinary prose in capitals fills 70 characters wider than A4 in 14-point
// type: every word must still land on the paper, inside margins that
// printers can print.
void tst_Printing::everyWordStaysOnThePaper()
{
    requirePdfToText();
    const QString line =
        QStringLiteral("MEETING WITH THE BOARD ABOUT THE NEW BRANCH AND THE MOVE TO THE OFFICE");
    // A 70-letter subject with no blank, which pdftotext reports as a single word.
    const QString subject = QString(70, u'w');
    test_->addEntry(QStringLiteral("12-7-2026"), QStringLiteral("10:00:00 AM"), subject,
                    line.toLatin1() + "\r\n");
    test_->grid().setCurrentCell(0, 2);
    const QString pdf = test_->filePath(QStringLiteral("wide.pdf"));
    ModalDialogs dialogs;
    expectPrintOptions(dialogs, false);
    dialogs.expectPrintDialog(pdf);
    test_->triggerMenu(Menu::FilePrint);
    VERIFY_DIALOGS(dialogs);

    QProcess pdftotext;
    // -bbox gives the page size and each word's box in points.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, "-"});
    QVERIFY(pdftotext.waitForFinished(60000) && pdftotext.exitCode() == 0);
    const QString boxes = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // Only the first page element is matched, so its size bounds every word.
    const QRegularExpression page(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""));
    const QRegularExpressionMatch size = page.match(boxes);
    QVERIFY(size.hasMatch());
    const double width = size.captured(1).toDouble();
    const double height = size.captured(2).toDouble();
    // Ten millimetres, in points.
    const double margin = 10 * 72 / 25.4;
    const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" "
                                                 "xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)<"));
    QStringList words;
    for (const QRegularExpressionMatch &found : word.globalMatch(boxes)) {
        const QString text = found.captured(5);
        words << text;
        // The top-left corner of each box must lie at least one margin from the page's left and
        // top edges.
        QVERIFY2(found.captured(1).toDouble() >= margin && found.captured(2).toDouble() >= margin,
                 qPrintable(text + QStringLiteral(" starts within the margin")));
        // The bottom-right corner must lie at least one margin inside the right and bottom edges.
        QVERIFY2(found.captured(3).toDouble() <= width - margin &&
                     found.captured(4).toDouble() <= height - margin,
                 qPrintable(text + QStringLiteral(" runs off the paper")));
    }
    // Words come back without their blanks, so the joined words are compared with the line
    // stripped of blanks.
    const QString printed = words.join(QString());
    QVERIFY2(printed.contains(subject), qPrintable(printed));
    QVERIFY2(printed.contains(QString(line).remove(u' ')), qPrintable(printed));
}

// Enter in the print options never cancels: with the focus on an option it
// goes on to the print dialog as OK does.
void tst_Printing::enterInPrintOptionsGoesOn()
{
    addEntries();
    test_->grid().setCurrentCell(0, 2);
    ModalDialogs dialogs;
    dialogs.expect(QStringLiteral("frmPrint"), [](QWidget *dialog) {
        auto *everything = dialog->findChild<QRadioButton *>(QStringLiteral("OptPrint1"));
        clickOption(everything);
        // The focus is moved onto the option so that Return reaches it rather than a button.
        everything->setFocus();
        QTest::keyClick(everything, Qt::Key_Return);
    });
    // The print dialog must appear after Return. It is listed so that VERIFY_DIALOGS fails if
    // frmPrint was cancelled instead.
    dialogs.expectPrintDialog(QString());
    test_->triggerMenu(Menu::FilePrint);
    VERIFY_DIALOGS(dialogs);
}

void tst_Printing::cancelPrintsNothing_data()
{
    QTest::addColumn<QString>("how");

    // For the cmdCancel row, how doubles as the object name of the button to click.
    QTest::newRow("Cancel in frmPrint") << "cmdCancel";
    QTest::newRow("Esc in frmPrint") << "Esc";
    QTest::newRow("Cancel in the print dialog") << "print dialog";
}

void tst_Printing::cancelPrintsNothing()
{
    QFETCH(QString, how);
    addEntries();
    test_->grid().setCurrentCell(1, Diary::SubjectColumn);
    const QString pdf = test_->filePath(QStringLiteral("diary.pdf"));

    ModalDialogs dialogs;
    // This row passes frmPrint with All and then meets the print dialog.
    if (how == QStringLiteral("print dialog")) {
        expectPrintOptions(dialogs, true);
        dialogs.expectPrintDialog(QString());
    } else {
        dialogs.expect(QStringLiteral("frmPrint"), [how](QWidget *dialog) {
            if (how == QStringLiteral("Esc"))
                QTest::keyClick(dialog, Qt::Key_Escape);
            else
                QTest::mouseClick(dialog->findChild<QPushButton *>(how), Qt::LeftButton);
        });
    }
    test_->triggerMenu(Menu::FilePrint);
    VERIFY_DIALOGS(dialogs);
    // No PDF file is made by any way of cancelling.
    QVERIFY(!QFile::exists(pdf));
    // The current row stays on 1 even when All was chosen, unlike a completed print.
    QCOMPARE(test_->grid().currentRow(), 1);
}

void tst_Printing::missingTextFilePrintsNothing_data()
{
    QTest::addColumn<bool>("all");
    QTest::newRow("selection") << false;
    QTest::newRow("all: nothing of the entries before it either") << true;
}

void tst_Printing::missingTextFilePrintsNothing()
{
    QFETCH(bool, all);
    addEntries();
    // Removes the text of entry 2, which is at row 1 and is the selected entry.
    QVERIFY(
        QFile::remove(test_->entryFile(QStringLiteral("entry 2"), QStringLiteral("12-1-2026"))));
    test_->grid().setCurrentCell(1, Diary::SubjectColumn);
    const QString pdf = test_->filePath(QStringLiteral("diary.pdf"));
    // The message must name the file by its native path.
    const QString lost = QDir::toNativeSeparators(
        test_->entryFile(QStringLiteral("entry 2"), QStringLiteral("12-1-2026")));

    // The texts are read before the print dialog: the failure is told before
    // the user has chosen a printer.
    ModalDialogs dialogs;
    // No print dialog is listed after frmPrint, so its appearance would be unexpected.
    expectPrintOptions(dialogs, all);
    dialogs.expect(QStringLiteral("QMessageBox"), [&dialogs, lost](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (!box->text().startsWith(QStringLiteral("Nothing was printed.\n\n")) ||
            !box->text().contains(lost))
            dialogs.fail(QStringLiteral("the message does not name the missing file: ") +
                         box->text());
        // The message must carry the Diary caption and a warning icon.
        if (box->windowTitle() != MessageText::Diary || box->icon() != QMessageBox::Warning)
            dialogs.fail(QStringLiteral("the message is not an exclamation of \"Diary\""));
        // The busy cursor must be gone before the message is shown.
        if (isBusy())
            dialogs.fail(QStringLiteral("the hourglass shows over the message"));
        box->button(QMessageBox::Ok)->click();
    });
    test_->triggerMenu(Menu::FilePrint);
    VERIFY_DIALOGS(dialogs);
    // With All, the readable entry 1 is not printed either.
    QVERIFY(!QFile::exists(pdf));
}

void tst_Printing::printerThatCannotStartReportsIt()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The output folder does not exist, so the printer cannot begin the document.
    printer.setOutputFileName(test_->filePath(QStringLiteral("no such folder/out.pdf")));
    PrintedDocument document;
    // A single 14-point line, so that printing fails only because the printer cannot start.
    document.lines.append({14, QStringLiteral("a line")});
    QCOMPARE(printOnPaper(printer, document).message(),
             QStringLiteral("The printer could not start the document."));
    // The failed start must leave no output file behind.
    QVERIFY(!QFile::exists(printer.outputFileName()));
}

QTEST_MAIN(tst_Printing)
#include "tst_printing.moc"
