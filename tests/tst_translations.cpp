/*
 * Checks that the main window and its message boxes appear in the language chosen from a regional
 * setting, with Qt's own buttons following it. Each data row sets a locale through a Translations
 * object, builds a TestDiary, and fills a Seen record with the menu titles, the caption, the
 * Sunday label and the texts of two message boxes. The handlers registered with ModalDialogs
 * answer the boxes and read their texts before the test compares every field with its row. Rows
 * whose locale has no translation expect the program's built-in English texts, taken from frmDiary
 * and MessageText.
 */
#include "main_window/frmdiary.h"
#include "support/messagetexts.h"
#include "support/modaldialogs.h"
#include "support/testdiary.h"
#include "translations/translations.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace
{

// What a user sees of the program in one language.
struct Seen {
    // The menu titles keep their & mnemonic marks, so the rows compare strings such as "&File"
    // rather than the displayed "File".
    QStringList menus;
    QString caption;
    QString sunday;
    QString refusal;
    QString refusalCaption;
    QString saveQuestion;
    QStringList questionButtons;
};

// Reads the text of each top-level menu bar action in menu bar order, which is the order the rows
// list them in.
QStringList menuTitles(QMainWindow &window)
{
    QStringList titles;
    for (QAction *menu : window.menuBar()->actions())
        titles.append(menu->text());
    return titles;
}

// Called only from handlers registered for "QMessageBox", so the cast yields the box whose main
// text is returned.
QString messageOf(QWidget *dialog)
{
    return qobject_cast<QMessageBox *>(dialog)->text();
}

} // namespace

// The program in the user's language: German, French and Spanish from the
// regional setting, with Qt's own buttons in the same language; English, and
// a language without a translation (Swedish, which Qt's dialogs do not speak
// either), shows the program's own texts.
class tst_Translations : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void windowsSpeakTheUsersLanguage_data();
    void windowsSpeakTheUsersLanguage();
};

void tst_Translations::cleanup()
{
    // Runs after every row and fails it unless leftoverWindows() returns an empty text.
    QCOMPARE(leftoverWindows(), QString());
}

void tst_Translations::windowsSpeakTheUsersLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("translated");
    QTest::addColumn<QStringList>("menus");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("sunday");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("refusalCaption");
    QTest::addColumn<QString>("saveQuestion");
    QTest::addColumn<QStringList>("questionButtons");

    // English, the C locale and Swedish all expect the untranslated texts and Qt's English Yes and
    // No buttons.
    const QStringList english{"&File", "&Diary Entry", "&Help"};
    for (const char *locale : {"en_US", "C", "sv_SE"})
        QTest::newRow(locale) << locale << false << english << frmDiary::UntitledCaption << "Sunday"
                              << MessageText::NothingToDelete << MessageText::Diary
                              << MessageText::SaveQuestion << QStringList{"&Yes", "&No"};
    QTest::newRow("de_DE") << "de_DE" << true << QStringList{"&Datei", "&Tagebucheintrag", "&Hilfe"}
                           << "Tallowmere Information Technology Tagebuch - Unbenannt"
                           << "Sonntag"
                           << "Zum Löschen muss ein Tagebucheintrag in der Tabelle ausgewählt sein."
                           << "Tagebuch"
                           << "Datei vor dem Beenden speichern?" << QStringList{"&Ja", "&Nein"};
    // Austrian German expects exactly the texts of de_DE, so a language's translation also serves
    // its other regions.
    QTest::newRow("de_AT takes German")
        << "de_AT" << true << QStringList{"&Datei", "&Tagebucheintrag", "&Hilfe"}
        << "Tallowmere Information Technology Tagebuch - Unbenannt"
        << "Sonntag"
        << "Zum Löschen muss ein Tagebucheintrag in der Tabelle "
           "ausgewählt sein."
        << "Tagebuch"
        << "Datei vor dem Beenden speichern?" << QStringList{"&Ja", "&Nein"};
    QTest::newRow("fr_FR") << "fr_FR" << true
                           << QStringList{"&Fichier", "Entrée du &journal", "&Aide"}
                           << "Tallowmere Information Technology Journal - Sans titre"
                           << "Dimanche"
                           << "Pour supprimer, une entrée du journal doit être sélectionnée dans "
                              "la grille."
                           << "Journal"
                           << "Enregistrer le fichier avant de quitter ?"
                           << QStringList{"&Oui", "&Non"};
    QTest::newRow("es_ES") << "es_ES" << true
                           << QStringList{"&Archivo", "&Entrada del diario", "A&yuda"}
                           << "Tallowmere Information Technology Diario - Sin título"
                           << "Domingo"
                           << "Para borrar, debe seleccionar una entrada del diario en la "
                              "cuadrícula."
                           << "Diario"
                           << "¿Guardar el archivo antes de salir?" << QStringList{"&Sí", "&No"};
}

void tst_Translations::windowsSpeakTheUsersLanguage()
{
    QFETCH(QString, locale);
    const Translations translations{QLocale(locale)};
    // translated() must be false for the three untranslated rows and true for the rest.
    QTEST(translations.translated(), "translated");
    TestDiary test;

    Seen seen;
    seen.menus = menuTitles(test.window());
    seen.caption = test.window().windowTitle();
    seen.sunday = test.window().findChild<QLabel *>(QStringLiteral("lblCalendarSunday"))->text();

    ModalDialogs dialogs;
    // Delete is triggered with no entry added yet, which brings up the refusal box; its text and
    // caption are recorded and the box is accepted.
    dialogs.expect(QStringLiteral("QMessageBox"), [&seen](QWidget *box) {
        seen.refusal = messageOf(box);
        seen.refusalCaption = box->windowTitle();
        qobject_cast<QDialog *>(box)->accept();
    });
    test.triggerMenu(Menu::EntryDelete);
    // The question before unsaved changes go, answered No.
    test.diary().addEntry(
        {QStringLiteral("12-7-2026"), QStringLiteral("8:00:00 AM"), QStringLiteral("dentist")});
    // Adding an entry gives the diary unsaved changes, so File New asks this question; the Yes and
    // No button texts are recorded in that order and No is clicked.
    dialogs.expect(QStringLiteral("QMessageBox"), [&seen](QWidget *box) {
        auto *question = qobject_cast<QMessageBox *>(box);
        seen.saveQuestion = question->text();
        // Reading both buttons is what checks that Qt's own buttons speak the same language as the
        // program's texts.
        for (auto button : {QMessageBox::Yes, QMessageBox::No})
            seen.questionButtons.append(question->button(button)->text());
        question->button(QMessageBox::No)->click();
    });
    test.triggerMenu(Menu::FileNew);
    VERIFY_DIALOGS(dialogs);

    QTEST(seen.menus, "menus");
    QTEST(seen.caption, "caption");
    QTEST(seen.sunday, "sunday");
    QTEST(seen.refusal, "refusal");
    QTEST(seen.refusalCaption, "refusalCaption");
    QTEST(seen.saveQuestion, "saveQuestion");
    QTEST(seen.questionButtons, "questionButtons");
}

QTEST_MAIN(tst_Translations)
#include "tst_translations.moc"
