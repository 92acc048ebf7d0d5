/*
 * Tests File Export end to end. DiaryExport::write runs on one entry in each format, and the file
 * is read back through QTextDocument to show the text appears without turning into markup. The
 * menu command runs through its scripted modal dialogs. ExportCommand is cancelled from its
 * progress dialog. init gives each test a fresh TestDiary and output folder. cleanup destroys the
 * diary first and then checks that no window is left open and nothing is busy.
 */
#include "core/entrytextfile.h"
#include "document/exportcommand.h"
#include "exchange/diaryexport.h"
#include "main_window/frmdiary.h"
#include "support/modaldialogs.h"
#include "support/testdiary.h"
#include "support/testfiles.h"

#include <QDateEdit>
#include <QDir>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

// Registered so the Format column of QTest data can hold it.
Q_DECLARE_METATYPE(DiaryExport::Format)

namespace
{

using Format = DiaryExport::Format;

// The lines a reader sees, without the empty ones: the hard line breaks
// of a rendered document are lines too, a no-break space a blank.
QStringList shownLines(const QString &text)
{
    QStringList lines;
    // U+2028, which QTextDocument uses for a hard line break, becomes a line feed before the
    // split.
    for (QString line : QString(text).replace(QChar(0x2028), u'\n').split(u'\n')) {
        line.replace(QChar(0xA0), u' ');
        // Trailing spaces, including former no-break spaces, are cut so that they never make
        // otherwise equal lines differ; leading spaces stay.
        while (line.endsWith(u' '))
            line.chop(1);
        if (!line.isEmpty())
            lines.append(line);
    }
    return lines;
}

// Presses the Cancel button of the progress dialog as soon as it shows.
class CancelOnShow : public QObject
{
protected:
    // The click is queued with a zero timer so it runs after the show event has been handled. It
    // goes to the first QPushButton child found. Returning false lets every event through.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (auto *progress = qobject_cast<QProgressDialog *>(watched);
            progress && event->type() == QEvent::Show)
            QTimer::singleShot(0, progress, [progress] {
                QTest::mouseClick(progress->findChild<QPushButton *>(), Qt::LeftButton);
            });
        return false;
    }
};

} // namespace

// File Export: the Markdown, web page and plain text files, the order and the
// days of the entries, and the command through its real dialogs.
class tst_Export : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void textsShowExactly_data();
    void textsShowExactly();
    void throughTheWindow();
    void cancelLeavesNoFile();

private:
    std::unique_ptr<TestDiary> test_;
    std::unique_ptr<QTemporaryDir> out_;
};

// Runs before each test, so no entry or file from one test reaches the next.
void tst_Export::init()
{
    test_ = std::make_unique<TestDiary>();
    out_ = std::make_unique<QTemporaryDir>();
}

void tst_Export::cleanup()
{
    // The diary and its window are destroyed first, so any window still listed afterwards was left
    // open by the test.
    test_.reset();
    QCOMPARE(leftoverWindows(), QString());
    QVERIFY(!isBusy());
}

void tst_Export::textsShowExactly_data()
{
    QTest::addColumn<Format>("format");
    QTest::addColumn<QString>("text");
    // Texts with HTML, Markdown and escape characters, block markers at line starts, Windows-1252
    // letters and characters that need UTF-8; each text is paired with every format.
    const QList<std::pair<const char *, QString>> texts = {
        {"markup", QStringLiteral("<script>alert('x')</script> & **bold** _x_ `c` [l](u) #tag "
                                  "$5 a|b ~~s~~ 1\\2 &amp; <b>")},
        {"lines", QStringLiteral("  indented\n- not a list\n1. not a list\n\nafter a blank line\n"
                                 "===\n> no quote\n# no heading")},
        {"code page", QStringLiteral("caf\u00e9 \u20ac na\u00efve")},
        {"UTF-8", QStringLiteral("\u041f\u0440\u0438\u0432\u0435\u0442 \u2605 \u65e5\u672c")}};
    const QList<std::pair<const char *, Format>> formats = {
        {"md", Format::Markdown}, {"html", Format::Html}, {"txt", Format::PlainText}};
    for (const auto &[formatName, format] : formats) {
        for (const auto &[textName, text] : texts)
            QTest::addRow("%s %s", formatName, textName) << format << text;
    }
}

// Whatever the user wrote reads the same in the file as in the diary, and
// none of it becomes markup.
void tst_Export::textsShowExactly()
{
    QFETCH(Format, format);
    QFETCH(QString, text);
    // The subject carries markup characters too, so the entry's title is checked the same way as
    // its text.
    const QString subject = QStringLiteral("a|b _c_ [d] #e & f");
    test_->addEntry("12-7-2026", "7:05:31 PM", subject, EntryTextFile::contentOf(text));
    const QString path = out_->filePath("out." + DiaryExport::extensionOf(format));
    const Result<DiaryExport::Summary> written =
        DiaryExport::write(path, format, "week.dry", test_->diary(), {0}, test_->environment());
    QVERIFY2(written.ok(), qPrintable(written.message()));
    QCOMPARE(written->entries, 1);
    QCOMPARE(written->unreadable, 0);
    const QByteArray bytes = fileBytes(path);
    // Whatever code page the entry file used, the export is UTF-8.
    QVERIFY(QByteArrayView(bytes).isValidUtf8());

    QTextDocument shown;
    switch (format) {
    case Format::Html:
        // Nothing runs and nothing is fetched from elsewhere.
        QVERIFY(!bytes.toLower().contains("<script"));
        QVERIFY(!QString::fromUtf8(bytes).contains(QRegularExpression("(src|href)=")));
        shown.setHtml(QString::fromUtf8(bytes));
        // Rendering the page and getting the plain text back shows the characters were escaped,
        // not interpreted.
        QVERIFY2(shown.toPlainText().contains(text), qPrintable(shown.toPlainText()));
        QVERIFY(shown.toPlainText().contains(subject));
        break;
    case Format::Markdown: {
        shown.setMarkdown(QString::fromUtf8(bytes));
        const QStringList lines = shownLines(shown.toPlainText());
        QVERIFY(lines.contains(subject));
        const QStringList textLines = shownLines(text);
        // The text's lines must follow one another, in order, from where its first line is found.
        const qsizetype first = lines.indexOf(textLines.front());
        QVERIFY2(first >= 0, qPrintable(shown.toPlainText()));
        QCOMPARE(lines.mid(first, textLines.size()), textLines);
        break;
    }
    case Format::PlainText:
        // Plain text ends lines with CR LF, so each LF of the text is compared as CR LF.
        QVERIFY(bytes.contains(QString(text).replace(u'\n', "\r\n").toUtf8()));
        QVERIFY(bytes.contains(subject.toUtf8()));
        break;
    }
}

// The menu item, the options, the file dialog and the closing message that
// counts the texts that could not be read; the diary stays as it was.
void tst_Export::throughTheWindow()
{
    const QByteArray text = EntryTextFile::contentOf("first");
    test_->addEntry("12-1-2026", "7:05:31 PM", "read", text);
    // missing gets no file, folder a folder under its name and link a link out; these three make
    // up the unreadable count.
    test_->addEntry("12-5-2026", "7:05:31 PM", "missing");
    test_->addEntry("12-6-2026", "7:05:31 PM", "folder");
    QVERIFY(QDir().mkdir(test_->entryFile("folder", "12-6-2026")));
    // A link out of the entry folder is never read through.
    test_->addEntry("12-7-2026", "7:05:31 PM", "link");
    writeFileBytes(out_->filePath("elsewhere.txt"), "secret\r\n");
    QVERIFY(QFile::link(out_->filePath("elsewhere.txt"), test_->entryFile("link", "12-7-2026")));
    // This entry falls before the chosen days, so neither its subject nor its text may appear.
    test_->addEntry("11-30-2026", "7:05:31 PM", "november", text);
    // The rows are copied now so the export can be shown to leave every entry unchanged.
    std::vector<EntryRow> rows;
    for (int row = 0; row < test_->diary().entryCount(); ++row)
        rows.push_back(test_->diary().row(row));

    const QString path = out_->filePath("december.html");
    ModalDialogs dialogs;
    dialogs.expect("frmExport", [&dialogs](QWidget *options) {
        auto *days = options->findChild<QRadioButton *>("optDays");
        auto *from = options->findChild<QDateEdit *>("dtpFrom");
        auto *to = options->findChild<QDateEdit *>("dtpTo");
        // The range offered is that of the diary's entries.
        if (from->date() != QDate(2026, 11, 30) || to->date() != QDate(2026, 12, 7))
            dialogs.fail("the days offered are " + from->date().toString() + " to " +
                         to->date().toString());
        // Clicks near the left edge at half height, where the radio button's indicator is.
        QTest::mouseClick(days, Qt::LeftButton, {}, QPoint(6, days->height() / 2));
        from->setDate(QDate(2026, 12, 1));
        to->setDate(QDate(2026, 12, 31));
        auto *html = options->findChild<QRadioButton *>("optHtml");
        QTest::mouseClick(html, Qt::LeftButton, {}, QPoint(6, html->height() / 2));
        QTest::mouseClick(options->findChild<QPushButton *>("cmdOK"), Qt::LeftButton);
    });
    dialogs.expectFileDialog(path);
    // Entries: 4 counts read, missing, folder and link, and three of those could not be read.
    dialogs.expectMessage(QStringLiteral("The diary was exported to %1.\n\nEntries: 4\nTexts that "
                                         "could not be read: 3 (the file says so at each)")
                              .arg(QDir::toNativeSeparators(path)),
                          "Export", QMessageBox::Information);
    test_->triggerMenu("mnuFileExport");
    VERIFY_DIALOGS(dialogs);

    const QString page = QString::fromUtf8(fileBytes(path));
    QCOMPARE(page.count("<article>"), 4);
    QCOMPARE(page.count("class=\"unreadable\""), 3);
    QVERIFY(!page.contains("november") && !page.contains("secret"));
    QVERIFY(test_->diary().isModified());
    QCOMPARE(test_->diary().entryCount(), int(rows.size()));
    for (int row = 0; row < test_->diary().entryCount(); ++row)
        QCOMPARE(test_->diary().row(row), rows[std::size_t(row)]);
    QCOMPARE(fileBytes(test_->entryFile("read", "12-1-2026")), text);
    QVERIFY(!QFileInfo::exists(test_->entryFile("missing", "12-5-2026")));
}

// Cancel in the progress dialog leaves the file that was there as it was,
// and no half file beside it.
void tst_Export::cancelLeavesNoFile()
{
    // 28 entries of 1000 characters each give the progress dialog something to show.
    for (int day = 1; day <= 28; ++day)
        test_->addEntry(QStringLiteral("2-%1-2026").arg(day), "7:05:31 PM", "entry",
                        EntryTextFile::contentOf(QString(1000, u'x')));
    const QString path = out_->filePath("diary.md");
    writeFileBytes(path, "old");
    ExportCommand command(&test_->window(), test_->diary(), test_->environment());
    // A delay of 0 shows the progress dialog at once, which the filter waits for.
    command.setProgressDelay(0);
    CancelOnShow cancel;
    // Installed on the application so the filter sees the show event of the dialog the command
    // creates.
    qApp->installEventFilter(&cancel);
    const auto exported = command.exportTo(
        path, Format::Markdown,
        DiaryExport::select(DiaryExport::datesOf(test_->diary(), test_->environment().regional())));
    qApp->removeEventFilter(&cancel);
    // A cancel still returns ok, with cancelled set in the summary.
    QVERIFY(exported.ok());
    QVERIFY(exported->summary.cancelled);
    QCOMPARE(fileBytes(path), QByteArray("old"));
    // Only diary.md is in the folder, hidden files included, so no temporary file was left beside
    // it.
    QCOMPARE(QDir(out_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"diary.md"});
}

// QTEST_MAIN creates a QApplication, which the window and dialogs need.
QTEST_MAIN(tst_Export)
#include "tst_export.moc"
