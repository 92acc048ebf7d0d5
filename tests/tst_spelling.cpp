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

// Whether any part of the word's first occurrence is marked as misspelled:
// the marks are the only formats of a plain text.
bool isUnderlined(QPlainTextEdit *box, const QString &word)
{
    const int at = int(box->toPlainText().indexOf(word));
    if (at < 0)
        return false;
    const QTextBlock block = box->document()->findBlock(at);
    const int start = at - block.position();
    for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
        if (range.start < start + word.size() && start < range.start + range.length)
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
    QMenu *menu = nullptr;
    QTimer::singleShot(0, box, [&] {
        if ((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()))) {
            use(menu);
            menu->close();
        }
    });
    // What a right-click on the text gives the box.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, point,
                                 box->viewport()->mapToGlobal(point));
    QApplication::sendEvent(box->viewport(), &rightClick);
    QVERIFY2(menu, "no context menu opened");
}

QAction *action(QMenu *menu, const QString &name)
{
    return menu->findChild<QAction *>(name);
}

} // namespace

// Spelling in the entry dialog's free text, with the installed English and
// German dictionaries: what is underlined, and what the context menu offers
// and does.
class tst_Spelling : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { test_ = std::make_unique<TestDiary>(); }
    void cleanup()
    {
        test_.reset();
        QCOMPARE(leftoverWindows(), QString());
    }
    void languageForRegionalSetting_data();
    void languageForRegionalSetting();
    void wordsCheckedAsWritten_data();
    void wordsCheckedAsWritten();
    void contextMenuActsOnTheWord_data();
    void contextMenuActsOnTheWord();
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
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    QVERIFY(!config.isEmpty() && config != QDir::homePath() + QStringLiteral("/.config"));
    QDir(config + QStringLiteral("/enchant")).removeRecursively();
    for (const char *language : {"en_US", "de_DE"})
        QVERIFY2(SpellingDictionary::installed().contains(QLatin1String(language)), language);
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
    QTest::addColumn<QString>("regional");
    const auto row = [](const char *name, const char *text, const char *word, bool underlined,
                        const char *regional = "en_US") {
        QTest::newRow(name) << QString::fromUtf8(text) << QString::fromUtf8(word) << underlined
                            << QString::fromLatin1(regional);
    };
    row("misspelled", "We met at teh station", "teh", true);
    row("correct", "We met at teh station", "station", false);
    row("with a digit", "Room qzxv9 is free", "qzxv9", false);
    row("joined to digits", "The qzxv-19 wave", "qzxv", false);
    row("web address", "See https://qzxv.org/qzxw now", "qzxw", false);
    row("web address without scheme", "See www.qzxv.org now", "qzxv", false);
    row("e-mail address", "Write to qzxv@example.org now", "qzxv", false);
    row("apostrophe inside", "We didn't go", "didn't", false);
    row("in quotation marks", "It was 'lovely' there", "lovely", false);
    row("misspelled in quotation marks", "It was 'lovley' there", "lovley", true);
    // "ü" as "u" and a combining diaeresis, as some keyboards and pasted
    // texts write it.
    row("letters written decomposed", "Herr Mu\u0308ller kam", "Mu\u0308ller", false, "de_DE");
}

void tst_Spelling::wordsCheckedAsWritten()
{
    QFETCH(QString, text);
    QFETCH(QString, word);
    QFETCH(QString, regional);
    test_->useRegionalSettings(qPrintable(regional));
    bool underlined = false;
    inEntryDialog(text, [&](QPlainTextEdit *box) { underlined = isUnderlined(box, word); });
    QTEST(underlined, "underlined");
}

void tst_Spelling::contextMenuActsOnTheWord_data()
{
    for (const char *column :
         {"regional", "text", "word", "choice", "textAfter", "underlinedAfter"})
        QTest::addColumn<QString>(column);
    QTest::addColumn<bool>("underlinedInNextDialog");
    const auto row = [](const char *name, QStringList texts, bool underlinedInNextDialog) {
        QTest::newRow(name) << texts[0] << texts[1] << texts[2] << texts[3] << texts[4] << texts[5]
                            << underlinedInNextDialog;
    };
    row("suggestion", {"en_US", "I saw teh cat", "teh", "the", "I saw the cat", ""}, true);
    row("Ignore", {"en_US", "I saw wrold", "wrold", "Ignore", "I saw wrold", ""}, true);
    row("Add to Dictionary",
        {"en_US", "I saw zorblax", "zorblax", "Add to Dictionary", "I saw zorblax", ""}, false);
    row("Language",
        {"de_DE", "Das Haus, the house", "house", "actSpellingLanguage_en_US",
         "Das Haus, the house", "Haus"},
        true);
}

// The language follows the regional setting and is switched for the open
// dialog; Ignore lasts as long as the dialog; a word added to the dictionary
// stays correct, in the personal word list of the test's configuration folder.
void tst_Spelling::contextMenuActsOnTheWord()
{
    QFETCH(QString, regional);
    QFETCH(QString, text);
    QFETCH(QString, word);
    QFETCH(QString, choice);
    QFETCH(QString, textAfter);
    QFETCH(QString, underlinedAfter);
    test_->useRegionalSettings(qPrintable(regional));
    int suggestions = 0;
    inEntryDialog(text, [&](QPlainTextEdit *box) {
        QVERIFY(isUnderlined(box, word));
        onContextMenu(box, word, [&](QMenu *menu) {
            for (QAction *item : menu->findChildren<QAction *>()) {
                suggestions +=
                    item->objectName().startsWith(QLatin1String("actSpellingSuggestion"));
                if (item->text() == choice || item->objectName() == choice)
                    item->trigger();
            }
        });
        QCOMPARE(box->toPlainText(), textAfter);
        QVERIFY(!isUnderlined(box, word));
        QVERIFY(underlinedAfter.isEmpty() || isUnderlined(box, underlinedAfter));
    });
    QVERIFY(suggestions >= 1 && suggestions <= 7);
    bool underlinedInNextDialog = false;
    inEntryDialog(text,
                  [&](QPlainTextEdit *box) { underlinedInNextDialog = isUnderlined(box, word); });
    QTEST(underlinedInNextDialog, "underlinedInNextDialog");
    QFile personal(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/enchant/en_US.dic"));
    QCOMPARE(personal.open(QIODevice::ReadOnly) && personal.readAll().contains(word.toUtf8()),
             !underlinedInNextDialog);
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
    typeKeys(&box, QStringLiteral("Mam teh kota"));
    QVERIFY(!isUnderlined(&box, QStringLiteral("teh")));
    onContextMenu(&box, QStringLiteral("teh"), [&](QMenu *menu) {
        QAction *note = action(menu, QStringLiteral("actNoDictionary"));
        QVERIFY(note && !note->isEnabled());
        QTEST(note->text(), "note");
        QTEST(menu->findChild<QMenu *>(QStringLiteral("mnuSpellingLanguage")) != nullptr,
              "languageMenu");
        QVERIFY(action(menu, QStringLiteral("edit-paste")) && !action(menu, "actIgnoreWord"));
    });
}

QTEST_MAIN(tst_Spelling)
#include "tst_spelling.moc"
