#include "spelling/spellingdictionary.h"
#include "spelling/textspelling.h"
#include "support/entrydialog.h"
#include "support/modaldialogs.h"
#include "support/testdiary.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <functional>

namespace
{

// Whether any part of the word's first occurrence is marked as misspelled.
bool isUnderlined(QPlainTextEdit *box, const QString &word)
{
    const int at = int(box->toPlainText().indexOf(word));
    if (at < 0)
        return false;
    const QTextBlock block = box->document()->findBlock(at);
    const int start = at - block.position();
    for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
        if (range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline &&
            range.start < start + word.size() && start < range.start + range.length)
            return true;
    }
    return false;
}

// Right-clicks the word and hands the context menu that opens to use.
void onContextMenu(QPlainTextEdit *box, const QString &word,
                   const std::function<void(QMenu *)> &use)
{
    QTextCursor cursor(box->document());
    cursor.setPosition(int(box->toPlainText().indexOf(word)) + 1);
    const QPoint point = box->cursorRect(cursor).center();
    bool opened = false;
    QTimer::singleShot(0, box, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        opened = menu != nullptr;
        if (menu) {
            use(menu);
            menu->close();
        }
    });
    // What a right-click on the text gives the box.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, point,
                                 box->viewport()->mapToGlobal(point));
    QApplication::sendEvent(box->viewport(), &rightClick);
    QVERIFY2(opened, "no context menu opened");
}

QAction *action(QMenu *menu, const QString &name)
{
    return menu->findChild<QAction *>(name);
}

QString personalWordList()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/enchant/en_US.dic");
}

} // namespace

// Spelling in the entry dialog's free text, with the installed English (and
// German) dictionaries: what is underlined, and what the context menu offers
// and does.
class tst_Spelling : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void languageForRegionalSetting_data();
    void languageForRegionalSetting();
    void wordsCheckedAsWritten_data();
    void wordsCheckedAsWritten();
    void contextMenuActsOnTheWord_data();
    void contextMenuActsOnTheWord();
    void languageFollowsRegionalSettingAndSwitches();
    void withoutDictionaryTheMenuSaysSo_data();
    void withoutDictionaryTheMenuSaysSo();

private:
    // Opens a new entry, types text into its free text box and hands the box
    // to check; cancels the dialog after.
    void inEntryDialog(const QString &text, const std::function<void(QPlainTextEdit *)> &check);

    std::unique_ptr<TestDiary> test_;
};

void tst_Spelling::initTestCase()
{
    if (!SpellingDictionary::builtIn())
        QSKIP("built without Enchant");
    // Enchant keeps the personal word lists in the configuration folder,
    // which the tests give a folder of the build tree: the user's own list
    // is never touched, and each run starts with none.
    qunsetenv("ENCHANT_CONFIG_DIR");
    QVERIFY(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"));
    QVERIFY(qEnvironmentVariable("XDG_CONFIG_HOME") !=
            QDir::homePath() + QStringLiteral("/.config"));
    QDir(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/enchant")).removeRecursively();
    QVERIFY2(SpellingDictionary::installed().contains(QStringLiteral("en_US")),
             "the hunspell-en-us dictionary is not installed");
}

void tst_Spelling::init()
{
    test_ = std::make_unique<TestDiary>();
}

void tst_Spelling::cleanup()
{
    test_.reset();
    QCOMPARE(leftoverWindows(), QString());
}

void tst_Spelling::inEntryDialog(const QString &text,
                                 const std::function<void(QPlainTextEdit *)> &check)
{
    ModalDialogs dialogs;
    dialogs.expect(QStringLiteral("frmDiaryDetails"), [&](QWidget *d) {
        auto *box = d->findChild<QPlainTextEdit *>(QStringLiteral("text"));
        typeKeys(box, text);
        check(box);
        clickButton(d, "cmdCancel");
    });
    test_->triggerMenu(Menu::EntryNew);
    VERIFY_DIALOGS(dialogs);
}

void tst_Spelling::languageForRegionalSetting_data()
{
    QTest::addColumn<QString>("regional");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("language");

    const QStringList german{"de_BE", "de_DE", "en_US"};
    QTest::newRow("its own") << "de_DE" << german << "de_DE";
    QTest::newRow("the language alone") << "fr_CA" << QStringList{"fr", "fr_FR"} << "fr";
    QTest::newRow("the language's main country") << "de_AT" << german << "de_DE";
    QTest::newRow("another country") << "en_GB" << QStringList{"de_DE", "en_AU"} << "en_AU";
    QTest::newRow("C is United States English") << "C" << german << "en_US";
    QTest::newRow("none of the language") << "pl_PL" << german << "";
}

void tst_Spelling::languageForRegionalSetting()
{
    QFETCH(QString, regional);
    QFETCH(QStringList, installed);
    QTEST(SpellingDictionary::languageFor(QLocale(regional), installed), "language");
}

void tst_Spelling::wordsCheckedAsWritten_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("underlined");

    QTest::newRow("misspelled") << "We met at teh station"
                                << "teh" << true;
    QTest::newRow("correct") << "We met at teh station"
                             << "station" << false;
    QTest::newRow("with a digit") << "Room qzxv9 is free"
                                  << "qzxv9" << false;
    QTest::newRow("joined to digits") << "The qzxv-19 wave"
                                      << "qzxv" << false;
    QTest::newRow("web address") << "See https://qzxv.org/qzxw now"
                                 << "qzxw" << false;
    QTest::newRow("web address without scheme") << "See www.qzxv.org now"
                                                << "qzxv" << false;
    QTest::newRow("e-mail address") << "Write to qzxv@example.org now"
                                    << "qzxv" << false;
    QTest::newRow("apostrophe inside") << "We didn't go"
                                       << "didn't" << false;
    QTest::newRow("in quotation marks") << "It was 'lovely' there"
                                        << "lovely" << false;
    QTest::newRow("misspelled in quotation marks") << "It was 'lovley' there"
                                                   << "lovley" << true;
}

void tst_Spelling::wordsCheckedAsWritten()
{
    QFETCH(QString, text);
    QFETCH(QString, word);
    bool underlined = false;
    inEntryDialog(text, [&](QPlainTextEdit *box) { underlined = isUnderlined(box, word); });
    QTEST(underlined, "underlined");
}

void tst_Spelling::contextMenuActsOnTheWord_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<bool>("underlinedInNextDialog");

    QTest::newRow("suggestion") << "teh"
                                << "the"
                                << "I saw the cat" << true;
    QTest::newRow("Ignore") << "wrold"
                            << "Ignore"
                            << "I saw wrold cat" << true;
    QTest::newRow("Add to Dictionary") << "zorblax"
                                       << "Add to Dictionary"
                                       << "I saw zorblax cat" << false;
}

// Ignore lasts as long as the dialog; a word added to the dictionary stays
// correct, in the personal word list of the test's own configuration folder.
void tst_Spelling::contextMenuActsOnTheWord()
{
    QFETCH(QString, word);
    QFETCH(QString, choice);
    const QString text = QStringLiteral("I saw %1 cat").arg(word);
    QString after;
    int suggestions = 0;
    bool editActions = false;
    bool underlinedAfter = true;
    inEntryDialog(text, [&](QPlainTextEdit *box) {
        onContextMenu(box, word, [&](QMenu *menu) {
            editActions = action(menu, QStringLiteral("edit-copy")) &&
                          action(menu, QStringLiteral("select-all"));
            for (QAction *item : menu->actions()) {
                suggestions +=
                    item->objectName().startsWith(QLatin1String("actSpellingSuggestion"));
                if (item->text() == choice)
                    item->trigger();
            }
        });
        after = box->toPlainText();
        underlinedAfter = isUnderlined(box, word);
    });
    QVERIFY(editActions);
    QVERIFY(suggestions >= 1 && suggestions <= 7);
    QTEST(after, "textAfter");
    QVERIFY(!underlinedAfter);
    bool underlinedInNextDialog = false;
    inEntryDialog(text,
                  [&](QPlainTextEdit *box) { underlinedInNextDialog = isUnderlined(box, word); });
    QTEST(underlinedInNextDialog, "underlinedInNextDialog");
    QFile personal(personalWordList());
    QCOMPARE(personal.open(QIODevice::ReadOnly) && personal.readAll().contains(word.toUtf8()),
             !underlinedInNextDialog);
}

void tst_Spelling::languageFollowsRegionalSettingAndSwitches()
{
    test_->useRegionalSettings("de_DE");
    bool checkedGerman = false;
    QStringList underlined;
    inEntryDialog(QStringLiteral("Das Haus hat eine E-Mail, the house"), [&](QPlainTextEdit *box) {
        const auto marked = [&] {
            QStringList words;
            for (const char *word : {"Haus", "E-Mail", "house"})
                words.append(isUnderlined(box, QLatin1String(word)) ? word : "");
            return words.join(u',');
        };
        underlined.append(marked());
        onContextMenu(box, QStringLiteral("house"), [&](QMenu *menu) {
            checkedGerman = action(menu, QStringLiteral("actSpellingLanguage_de_DE"))->isChecked();
            action(menu, QStringLiteral("actSpellingLanguage_en_US"))->trigger();
        });
        underlined.append(marked());
    });
    QVERIFY(checkedGerman);
    QCOMPARE(underlined, QStringList({",,house", "Haus,,"}));
}

void tst_Spelling::withoutDictionaryTheMenuSaysSo_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("note");
    QTest::addColumn<bool>("languageMenu");

    QTest::newRow("none installed")
        << QStringList() << "No spelling dictionary is installed" << false;
    QTest::newRow("none for the language")
        << QStringList{"de_DE"} << "No spelling dictionary is installed for Polski (Polska)"
        << true;
}

// Without Enchant or a dictionary for the regional setting the box works as
// one without spelling, and its context menu says why.
void tst_Spelling::withoutDictionaryTheMenuSaysSo()
{
    QFETCH(QStringList, installed);
    QPlainTextEdit box;
    new TextSpelling(&box, QLocale(QStringLiteral("pl_PL")), installed);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    typeKeys(&box, QStringLiteral("Mam teh kota"));
    QString note;
    bool languageMenu = false;
    bool editActions = false;
    bool wordActions = true;
    onContextMenu(&box, QStringLiteral("teh"), [&](QMenu *menu) {
        QAction *noted = action(menu, QStringLiteral("actNoDictionary"));
        note = noted && !noted->isEnabled() ? noted->text() : QString();
        languageMenu = menu->findChild<QMenu *>(QStringLiteral("mnuSpellingLanguage"));
        editActions = action(menu, QStringLiteral("edit-paste"));
        wordActions = action(menu, QStringLiteral("actIgnoreWord"));
    });
    QCOMPARE(box.toPlainText(), QStringLiteral("Mam teh kota"));
    QVERIFY(!isUnderlined(&box, QStringLiteral("teh")));
    QTEST(note, "note");
    QTEST(languageMenu, "languageMenu");
    QVERIFY(editActions);
    QVERIFY(!wordActions);
}

QTEST_MAIN(tst_Spelling)
#include "tst_spelling.moc"
