/*
 * Tests the Find in Texts dialog of the main window: typing filters a list of entries, and Enter,
 * Down with Enter or a double-click opens the chosen entry. init builds a TestDiary of three
 * entries with texts for each test and each data row; cleanup destroys it and checks that no
 * window is left and nothing is busy. The dialog is modal, so each test arms ModalDialogs handlers
 * before triggering the menu or Ctrl+F, and the checks run inside those handlers. expectFind wraps
 * each handler, then requires the dialog to still be open and closes it with Esc. Results are read
 * from the list's model: its subject column, its line column and the bold ranges under WordsRole.
 */
#include "main_window/frmdiary.h"
#include "search/foundentriesmodel.h"
#include "support/entrydialog.h"
#include "support/messagetexts.h"
#include "support/modaldialogs.h"
#include "support/testdiary.h"
#include "widgets/entrygrid.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeView>
#include <functional>

namespace
{

QLineEdit *findBox(QWidget *find)
{
    // The dialog's widgets are found by object name, so renaming them in the form breaks these
    // helpers.
    return find->findChild<QLineEdit *>(QStringLiteral("txtFind"));
}

QTreeView *foundList(QWidget *find)
{
    return find->findChild<QTreeView *>(QStringLiteral("lstFound"));
}

// The subjects of the entries listed.
QStringList listed(QWidget *find)
{
    QStringList subjects;
    const QAbstractItemModel *model = foundList(find)->model();
    for (int row = 0; row < model->rowCount(); ++row)
        subjects.append(model->index(row, FoundEntriesModel::SubjectColumn).data().toString());
    return subjects;
}

// The bold parts of the first result's line.
QStringList boldInFirstLine(QWidget *find)
{
    const QModelIndex line = foundList(find)->model()->index(0, FoundEntriesModel::LineColumn);
    const QString text = line.data().toString();
    QStringList bold;
    // Each pair is a start and an end that is not included, hence mid(start, end - start); (4, 11)
    // on "The Dentist said" gives "Dentist".
    for (const auto &[start, end] :
         line.data(FoundEntriesModel::WordsRole).value<QList<std::pair<int, int>>>())
        bold.append(text.mid(start, end - start));
    return bold;
}

enum class OpenBy { EnterInBox, DownThenEnter, DoubleClick };

} // namespace

// The enum is a column type of a data table, which QTest can only store once it is declared as a
// metatype.
Q_DECLARE_METATYPE(OpenBy)

// Find in Texts: a list of the entries whose subjects and texts hold the
// words typed, which follows the typing and opens the entry chosen.
class tst_FindTexts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opens_data();
    void opens();
    void findsAndOpensTheEntry_data();
    void findsAndOpensTheEntry();
    void listFollowsTheTyping();
    void skippedTextsAreCounted();
    void savedTextIsFoundAfterwards();

private:
    // Expects Find in Texts, runs work in it, checks that it is still open
    // and closes it with Esc.
    void expectFind(ModalDialogs &dialogs, const std::function<void(QWidget *)> &work);

    // Recreated in init and dropped in cleanup, so no data row sees the diary left by another.
    std::unique_ptr<TestDiary> test_;
};

void tst_FindTexts::init()
{
    test_ = std::make_unique<TestDiary>();
    test_->addEntry(QStringLiteral("12-3-2026"), QStringLiteral("9:15:00 AM"),
                    QStringLiteral("dentist appointment"),
                    "Teeth checked.\r\nThe Dentist said the filling must go.\r\n");
    test_->addEntry(QStringLiteral("12-5-2026"), QStringLiteral("6:45:00 PM"),
                    QStringLiteral("shopping"),
                    "Presents, and a toothbrush after the DENTIST's advice.\r\n");
    test_->addEntry(QStringLiteral("12-8-2026"), QStringLiteral("8:02:11 AM"),
                    QStringLiteral("garden"), "Roses cut back.\r\n");
}

void tst_FindTexts::cleanup()
{
    // The diary and its main window go first, so leftoverWindows reports only windows that outlive
    // them.
    test_.reset();
    QCOMPARE(leftoverWindows(), QString());
    QVERIFY(!isBusy());
}

void tst_FindTexts::expectFind(ModalDialogs &dialogs, const std::function<void(QWidget *)> &work)
{
    // work is copied into the handler because the handler runs only when the dialog opens, after
    // expectFind has returned.
    dialogs.expect(QStringLiteral("frmFindTexts"), [&dialogs, work](QWidget *find) {
        work(find);
        if (!find->isVisible()) {
            dialogs.fail(QStringLiteral("Find in Texts closed"));
            return;
        }
        QWidget *focus = QApplication::focusWidget();
        // Esc goes to the focused widget when it lies inside the dialog, so closing is tested
        // wherever the work left the focus.
        QTest::keyClick(focus && find->isAncestorOf(focus) ? focus : findBox(find), Qt::Key_Escape);
        if (find->isVisible()) {
            dialogs.fail(QStringLiteral("Esc did not close Find in Texts"));
            // The dialog is rejected so a failed Esc does not leave the modal loop running and the
            // test hung.
            qobject_cast<QDialog *>(find)->reject();
        }
    });
}

void tst_FindTexts::opens_data()
{
    QTest::addColumn<bool>("byShortcut");
    QTest::newRow("menu") << false;
    QTest::newRow("Ctrl+F") << true;
}

void tst_FindTexts::opens()
{
    QFETCH(bool, byShortcut);
    ModalDialogs dialogs;
    expectFind(dialogs, [&dialogs](QWidget *find) {
        if (find->windowTitle() !=
            QStringLiteral("Tallowmere Information Technology Find in Texts"))
            dialogs.fail(QStringLiteral("the caption is ") + find->windowTitle());
        if (QApplication::focusWidget() != findBox(find))
            dialogs.fail(QStringLiteral("the search box does not have the focus"));
        // The list must stay empty until something is typed.
        if (!listed(find).isEmpty())
            dialogs.fail(QStringLiteral("entries are listed before anything is typed"));
    });
    if (byShortcut)
        QTest::keyClick(&test_->window(), Qt::Key_F, Qt::ControlModifier);
    else
        test_->triggerMenu(Menu::EntryFindTexts);
    VERIFY_DIALOGS(dialogs);
}

void tst_FindTexts::findsAndOpensTheEntry_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<OpenBy>("openBy");
    QTest::addColumn<QStringList>("found");
    QTest::addColumn<QStringList>("bold");
    QTest::addColumn<int>("opened"); // the grid row

    // Only the first found entry's line is checked for bold; "ENTIS" bolds "entis" inside
    // "Dentist", and opened is the 1-based grid row, 0 meaning nothing opens.
    QTest::newRow("middle of a word, other case, Enter")
        << "ENTIS" << OpenBy::EnterInBox << QStringList{"dentist appointment", "shopping"}
        << QStringList{"entis"} << 1;
    QTest::newRow("the second by Down and Enter")
        << "dentist" << OpenBy::DownThenEnter << QStringList{"dentist appointment", "shopping"}
        << QStringList{"Dentist"} << 2;
    QTest::newRow("double-click") << "toothbrush advice" << OpenBy::DoubleClick
                                  << QStringList{"shopping"} << QStringList{"toothbrush", "advice"}
                                  << 2;
    // No line holds both words, so the first line holding either, "Teeth checked.", is the one
    // shown.
    QTest::newRow("any order, over lines")
        << "said teeth" << OpenBy::EnterInBox << QStringList{"dentist appointment"}
        << QStringList{"Teeth"} << 1;
    // "go", "garden" and "roses" each occur in some entry, but no entry holds all three.
    QTest::newRow("a word in no entry")
        << "go garden roses" << OpenBy::EnterInBox << QStringList{} << QStringList{} << 0;
    // "GARDEN" matches only the subject, so only "back" is bold in the line.
    QTest::newRow("a word of the subject")
        << "GARDEN back" << OpenBy::EnterInBox << QStringList{"garden"} << QStringList{"back"} << 3;
}

void tst_FindTexts::findsAndOpensTheEntry()
{
    QFETCH(QString, typed);
    QFETCH(OpenBy, openBy);
    QFETCH(int, opened);
    QStringList found;
    QStringList bold;
    ShownEntry shown;
    bool listBehind = false;

    ModalDialogs dialogs;
    expectFind(dialogs, [&](QWidget *find) {
        typeKeys(findBox(find), typed);
        found = listed(find);
        // Nothing found means nothing to open, so the opening keys are skipped.
        if (found.isEmpty())
            return;
        bold = boldInFirstLine(find);
        QTreeView *list = foundList(find);
        switch (openBy) {
        case OpenBy::EnterInBox:
            QTest::keyClick(findBox(find), Qt::Key_Return);
            break;
        case OpenBy::DownThenEnter:
            QTest::keyClick(findBox(find), Qt::Key_Down);
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Return);
            break;
        case OpenBy::DoubleClick: {
            // A click on the first row's line column selects it before the double-click opens it.
            const QPoint at = list->visualRect(list->model()->index(0, 2)).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
            break;
        }
        }
    });
    // The details dialog is armed only when a row should open.
    if (opened > 0) {
        dialogs.expect(QStringLiteral("frmDiaryDetails"), [&](QWidget *details) {
            shown = shownEntry(details);
            auto *find = test_->window().findChild<QWidget *>(QStringLiteral("frmFindTexts"));
            // The Find dialog must still be shown behind the entry's details.
            listBehind = find && find->isVisible();
            clickButton(details, "cmdCancel");
        });
    }
    test_->triggerMenu(Menu::EntryFindTexts);
    VERIFY_DIALOGS(dialogs);
    QTEST(found, "found");
    QTEST(bold, "bold");
    if (opened == 0)
        return;
    // Opened as Edit opens the grid's current row, which is now the entry's.
    const EntryRow row = test_->diary().row(opened - 1);
    QCOMPARE(test_->grid().currentRow(), opened - 1);
    QCOMPARE(shown.date, row.date);
    QCOMPARE(shown.time, row.time);
    QCOMPARE(shown.subject, row.subject);
    QVERIFY(!shown.text.isEmpty());
    QVERIFY(listBehind);
}

void tst_FindTexts::listFollowsTheTyping()
{
    QList<QStringList> steps;
    QStringList counts;
    ModalDialogs dialogs;
    expectFind(dialogs, [&](QWidget *find) {
        const auto step = [&] {
            steps.append(listed(find));
            counts.append(find->findChild<QLabel *>(QStringLiteral("lblFound"))->text());
        };
        // One letter at a time: "t" is in all three entries, "the" only in the first two.
        for (const char *typed : {"t", "h", "e"}) {
            typeKeys(findBox(find), QString::fromLatin1(typed));
            step();
        }
        typeKeys(findBox(find), QStringLiteral(" roses"));
        step();
        // Six backspaces remove " roses", leaving "the" and its two entries.
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(findBox(find), Qt::Key_Backspace);
        step();
        findBox(find)->clear();
        step();
        typeKeys(findBox(find), QStringLiteral("cut"));
        step();
    });
    test_->triggerMenu(Menu::EntryFindTexts);
    VERIFY_DIALOGS(dialogs);
    const QStringList all{"dentist appointment", "shopping", "garden"};
    const QStringList withThe{"dentist appointment", "shopping"};
    QCOMPARE(steps, (QList<QStringList>{all, withThe, withThe, {}, withThe, {}, {"garden"}}));
    // With nothing typed the count label is empty; one entry gives the singular wording.
    QCOMPARE(counts, (QStringList{"3 entries found.", "2 entries found.", "2 entries found.",
                                  "No entry holds these words.", "2 entries found.", "",
                                  "1 entry found."}));
}

void tst_FindTexts::skippedTextsAreCounted()
{
    test_->addEntry(QStringLiteral("12-9-2026"), QStringLiteral("9:00:00 AM"),
                    QStringLiteral("library"));
    test_->addEntry(QStringLiteral("12-10-2026"), QStringLiteral("9:00:00 AM"),
                    QStringLiteral("locked"));
    // A folder in place of the locked entry's text file makes it unreadable, while the library
    // entry, added without a text, has no file at all.
    QDir().mkdir(test_->entryFile(QStringLiteral("locked"), QStringLiteral("12-10-2026")));
    QStringList found;
    QString skipped;
    ModalDialogs dialogs;
    expectFind(dialogs, [&](QWidget *find) {
        typeKeys(findBox(find), QStringLiteral("library"));
        found = listed(find);
        skipped = find->findChild<QLabel *>(QStringLiteral("lblSkipped"))->text();
    });
    test_->triggerMenu(Menu::EntryFindTexts);
    VERIFY_DIALOGS(dialogs);
    // The entry without its text is still found by its subject.
    QCOMPARE(found, QStringList{"library"});
    // Both kinds of skip are counted, each kind separately, in one label.
    QCOMPARE(skipped, QStringLiteral("2 entry texts skipped: 1 missing, 1 cannot be read."));
}

void tst_FindTexts::savedTextIsFoundAfterwards()
{
    QList<QStringList> steps;
    ModalDialogs dialogs;
    expectFind(dialogs, [&](QWidget *find) {
        typeKeys(findBox(find), QStringLiteral("roses"));
        steps.append(listed(find));
        // Enter opens the garden entry, whose text the details handler below replaces before the
        // Find dialog comes back.
        QTest::keyClick(findBox(find), Qt::Key_Return);
        // Back from the entry, the list holds what the texts hold now.
        steps.append(listed(find));
        findBox(find)->clear();
        typeKeys(findBox(find), QStringLiteral("tulips"));
        steps.append(listed(find));
    });
    dialogs.expect(QStringLiteral("frmDiaryDetails"), [](QWidget *details) {
        auto *text = details->findChild<QPlainTextEdit *>(QStringLiteral("text"));
        text->setFocus();
        // Ctrl+A selects the whole text so the typing replaces it.
        QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
        typeKeys(text, QStringLiteral("Tulips planted."));
        clickButton(details, "cmdAdd");
    });
    // Saving over the existing entry asks first; Yes lets the new text be written.
    dialogs.expectMessage(MessageText::EntryOverwriteQuestion, MessageText::OverwriteCaption,
                          QMessageBox::Question, QMessageBox::Yes);
    test_->triggerMenu(Menu::EntryFindTexts);
    VERIFY_DIALOGS(dialogs);
    // Once the text is saved, "roses" is no longer found and "tulips" finds the garden entry.
    QCOMPARE(steps, (QList<QStringList>{{"garden"}, {}, {"garden"}}));
}

QTEST_MAIN(tst_FindTexts)
#include "tst_findtexts.moc"
