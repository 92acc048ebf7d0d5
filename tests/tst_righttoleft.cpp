#include "main_window/frmdiary.h"
#include "support/modaldialogs.h"
#include "support/testdiary.h"
#include "translations/translations.h"
#include "widgets/entrygrid.h"
#include "widgets/monthcalendar.h"
#include "widgets/twips.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLibraryInfo>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

namespace
{

// Where each named control of a window is, in the window's own coordinates,
// for the window itself and for each dialog that the menus open.
using Places = QHash<QString, QRect>;

void lookAt(QWidget *window, const QString &windowName, Places &places)
{
    places.insert(windowName, window->rect());
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        const QString name = widget->objectName();
        // Qt's layouts arrange Find in Texts, and Qt's own parts.
        if (widget->isWindow() || name.isEmpty() || name.startsWith(u"qt_") || window->layout())
            continue;
        places.insert(windowName + u'/' + name,
                      QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()));
    }
}

Places placesOfEveryWindow()
{
    TestDiary test;
    Places places;
    // An entry selected, for the print options to come.
    test.addEntry(QStringLiteral("12-7-2026"), QStringLiteral("7:05:31 PM"),
                  QStringLiteral("dentist"), QByteArray("Teeth\r\n"));
    QTest::mouseClick(test.grid().viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    lookAt(test.window().centralWidget(), test.window().objectName(), places);
    for (const char *menu : {Menu::EntryNew, Menu::EntrySearch, Menu::EntryFindTexts,
                             Menu::FilePrint, Menu::HelpAbout}) {
        ModalDialogs dialogs;
        dialogs.expect(QStringLiteral("QDialog"), [&places](QWidget *dialog) {
            lookAt(dialog, dialog->objectName(), places);
            qobject_cast<QDialog *>(dialog)->reject();
        });
        test.triggerMenu(menu);
        if (!dialogs.problems().isEmpty())
            qWarning("%s", qPrintable(dialogs.problems()));
    }
    return places;
}

// The language of each of Qt's own translations, as "ar" or "pt_BR".
QStringList qtsLanguages()
{
    QStringList languages;
    const QStringList files = QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                                  .entryList({QStringLiteral("qtbase_*.qm")}, QDir::Files);
    for (const QString &file : files) {
        const QString language = file.mid(7, file.size() - 10);
        if (language != u"en")
            languages.append(language);
    }
    return languages;
}

} // namespace

// Arabic, Persian and Hebrew lay the windows out mirrored, as Qt lays out its
// own: every control at its mirrored place, the days of a week from right to
// left, and the arrow keys moving the way they point.
class tst_RightToLeft : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void everyLanguageOfQtsDialogsIsSpoken();
    void translationSetsTheLayoutDirection_data();
    void translationSetsTheLayoutDirection();
    void everyWindowIsTheMirrorOfItsLeftToRightSelf();
    void mirroredWindowFollowsItsWidth();
    void arrowKeysMoveTheWayTheyPoint_data();
    void arrowKeysMoveTheWayTheyPoint();
};

void tst_RightToLeft::cleanup()
{
    QGuiApplication::setLayoutDirection(Qt::LayoutDirectionAuto);
    QCOMPARE(leftoverWindows(), QString());
}

// A user whose desktop speaks one of the languages of Qt's dialogs finds the
// program in it too, so that no window is half in English.
void tst_RightToLeft::everyLanguageOfQtsDialogsIsSpoken()
{
    const QStringList spoken = Translations::languages();
    QStringList missing;
    for (const QString &language : qtsLanguages()) {
        if (!spoken.contains(language))
            missing.append(language);
    }
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("Not translated: ") + missing.join(u' ')));
}

void tst_RightToLeft::translationSetsTheLayoutDirection_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("withQts");
    for (const QString &language : Translations::languages()) {
        QTest::addRow("%s", qPrintable(language)) << language << true;
        QTest::addRow("%s without Qt's translations", qPrintable(language)) << language << false;
    }
}

// Each translation of the program says which way its language runs, whether
// Qt's own translation is installed or not; English runs left to right again
// once it is gone.
void tst_RightToLeft::translationSetsTheLayoutDirection()
{
    QFETCH(QString, language);
    QFETCH(bool, withQts);
    const QLocale locale(language);
    const QTemporaryDir noQtTranslations;
    {
        std::optional<Translations> translations;
        if (withQts)
            translations.emplace(locale);
        else
            translations.emplace(locale, noQtTranslations.path());
        QVERIFY(translations->translated());
        QCOMPARE(translations->qtTranslated(), withQts && qtsLanguages().contains(language));
        QCOMPARE(QGuiApplication::layoutDirection(), locale.textDirection());
    }
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

// Every named control of the main window and of its dialogs stands where the
// left-to-right layout puts it, mirrored: x becomes the width of its window
// less x and its width.
void tst_RightToLeft::everyWindowIsTheMirrorOfItsLeftToRightSelf()
{
    const Places leftToRight = placesOfEveryWindow();
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const Places rightToLeft = placesOfEveryWindow();

    QCOMPARE(rightToLeft.keys().size(), leftToRight.keys().size());
    QVERIFY(leftToRight.size() > 100);
    for (auto place = leftToRight.cbegin(); place != leftToRight.cend(); ++place) {
        const QString window = place.key().section(u'/', 0, 0);
        const int width = leftToRight.value(window).width();
        const QRect mirrored(width - place->x() - place->width(), place->y(), place->width(),
                             place->height());
        QVERIFY2(rightToLeft.contains(place.key()), qPrintable(place.key()));
        QVERIFY2(rightToLeft.value(place.key()) == mirrored,
                 qPrintable(QStringLiteral("%1 at %2,%3 instead of %4,%5")
                                .arg(place.key())
                                .arg(rightToLeft.value(place.key()).x())
                                .arg(rightToLeft.value(place.key()).width())
                                .arg(mirrored.x())
                                .arg(mirrored.width())));
    }
}

// The grid keeps its margin to the right edge when the window grows, and the
// window turns back when the language runs left to right again.
void tst_RightToLeft::mirroredWindowFollowsItsWidth()
{
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    TestDiary test;
    QWidget *client = test.window().centralWidget();
    QWidget *grid = client->findChild<QWidget *>(QStringLiteral("Grid"));
    QWidget *logo = client->findChild<QWidget *>(QStringLiteral("PicTallowmere"));
    const int gridMargin = client->width() - grid->geometry().right();
    const int logoMargin = client->width() - logo->geometry().right();

    test.window().resize(test.window().width() + 200, test.window().height() + 50);
    QTRY_COMPARE(client->width() - grid->geometry().right(), gridMargin);
    QCOMPARE(client->width() - logo->geometry().right(), logoMargin);

    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QTRY_COMPARE(logo->x(), 0);
    QCOMPARE(grid->x(), px(120));
}

void tst_RightToLeft::arrowKeysMoveTheWayTheyPoint_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<QDate>("selected");

    // Monday 7 December 2026; the next day stands on its left.
    QTest::newRow("day, left: the next day")
        << "lblDay8" << int(Qt::Key_Left) << QDate(2026, 12, 8);
    QTest::newRow("day, right: the day before")
        << "lblDay8" << int(Qt::Key_Right) << QDate(2026, 12, 6);
    QTest::newRow("month bar, left: on") << "HSMonth" << int(Qt::Key_Left) << QDate(2027, 1, 7);
    QTest::newRow("month bar, right: back")
        << "HSMonth" << int(Qt::Key_Right) << QDate(2026, 11, 7);
    QTest::newRow("year bar, left: on") << "HSYear" << int(Qt::Key_Left) << QDate(2027, 12, 7);
}

void tst_RightToLeft::arrowKeysMoveTheWayTheyPoint()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    TestDiary test;
    auto *calendar = test.window().findChild<MonthCalendar *>();
    QWidget *pressed = calendar->findChild<QWidget *>(control);
    QVERIFY(pressed);
    // The bars step the way their arrows point: the next month's arrow is on
    // the left.
    if (auto *bar = qobject_cast<QScrollBar *>(pressed))
        QVERIFY(bar->isRightToLeft());
    QTest::keyClick(pressed, Qt::Key(key));
    QTEST(test.window().SelectedDate(), "selected");
}

QTEST_MAIN(tst_RightToLeft)
#include "tst_righttoleft.moc"
