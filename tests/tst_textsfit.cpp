#include "main_window/frmdiary.h"
#include "support/modaldialogs.h"
#include "support/testdiary.h"
#include "translations/translations.h"
#include "widgets/entrygrid.h"

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOption>
#include <QTest>

namespace
{

// What each window shows: the texts that do not stay inside their boxes,
// drawn as their labels (wrapped where they wrap) and buttons draw them, and
// where each named control is in its parent.
struct Seen {
    QStringList unfit;
    QHash<QString, QRect> places;

    void look(QWidget *window)
    {
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            const QString name = window->objectName() + u'/' + widget->objectName();
            auto *label = qobject_cast<QLabel *>(widget);
            auto *button = qobject_cast<QAbstractButton *>(widget);
            QStyleOptionButton option;
            option.initFrom(widget);
            const auto part = qobject_cast<QRadioButton *>(widget) ? QStyle::SE_RadioButtonContents
                                                                   : QStyle::SE_PushButtonContents;
            const QRect box = button ? widget->style()->subElementRect(part, &option, widget)
                                     : widget->contentsRect();
            const QString text = label ? label->text() : button ? button->text() : QString();
            const int flags =
                Qt::TextShowMnemonic |
                (label ? int(label->alignment()) | int(label->wordWrap()) * Qt::TextWordWrap
                       : int(Qt::AlignCenter));
            if (!text.isEmpty() && widget->isVisibleTo(window) &&
                !box.contains(widget->fontMetrics().boundingRect(box, flags, text)))
                unfit.append(name + u' ' + text);
            // Qt's layouts arrange Find in Texts, and Qt's own parts.
            if (!widget->isWindow() && !widget->objectName().isEmpty() &&
                !widget->objectName().startsWith(u"qt_") && !window->layout())
                places.insert(name, widget->geometry());
        }
    }
};

// Opens every window, with an entry selected, in September (the longest
// month name in most languages).
Seen showEveryWindow(const QString &locale)
{
    const Translations translations{QLocale(locale)};
    TestDiary test;
    test.useRegionalSettings(locale.toLatin1().constData());
    test.addEntry(QStringLiteral("12-7-2026"), QStringLiteral("7:05:31 PM"),
                  QStringLiteral("dentist"), QByteArray("Teeth\r\n"));
    test.window().findChild<QScrollBar *>(QStringLiteral("HSMonth"))->setValue(-3);
    QTest::mouseClick(test.grid().viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    Seen seen;
    seen.look(test.window().centralWidget());
    for (const char *menu : {Menu::EntryNew, Menu::EntrySearch, Menu::EntryFindTexts,
                             Menu::FilePrint, Menu::HelpAbout}) {
        ModalDialogs dialogs;
        dialogs.expect(QStringLiteral("QDialog"), [&seen](QWidget *dialog) {
            seen.look(dialog);
            seen.places.insert(dialog->objectName(), dialog->rect());
            qobject_cast<QDialog *>(dialog)->reject();
        });
        test.triggerMenu(menu);
        if (!dialogs.problems().isEmpty())
            seen.unfit.append(dialogs.problems());
    }
    return seen;
}

} // namespace

// Every text of every window fits its place in every language at the
// desktop's font size, and every control keeps its place and size in
// proportion to it: the test runs under qt6ct's setting of 8, 11, 14 and 16
// points (DIARY_TEST_FONT_POINTS), and without it; English, German, French
// and Spanish at every size, the other languages without qt6ct and at 14.
class tst_TextsFit : public QObject
{
    Q_OBJECT

private slots:
    void everyTextFitsAndEveryControlKeepsItsProportion_data();
    void everyTextFitsAndEveryControlKeepsItsProportion();
};

void tst_TextsFit::everyTextFitsAndEveryControlKeepsItsProportion_data()
{
    QTest::addColumn<QString>("locale");
    const QStringList first{"en_US", "de_DE", "fr_FR", "es_ES"};
    for (const QString &locale : first)
        QTest::newRow(qPrintable(locale)) << locale;
    // The other languages at the default size and at 14 points, in the
    // regional setting of each language's main country.
    const int points = qEnvironmentVariableIntValue("DIARY_TEST_FONT_POINTS");
    if (points != 0 && points != 14)
        return;
    for (const QString &language : Translations::languages()) {
        const QString locale = QLocale(language).name();
        if (!first.contains(locale))
            QTest::newRow(qPrintable(locale)) << locale;
    }
}

void tst_TextsFit::everyTextFitsAndEveryControlKeepsItsProportion()
{
    QFETCH(QString, locale);
    // qt6ct sets its font once more when the events start to run.
    QCoreApplication::processEvents();
    const QFont usersFont = QApplication::font();
    if (qEnvironmentVariableIsSet("DIARY_TEST_FONT_POINTS"))
        QCOMPARE(usersFont.pointSize(), qEnvironmentVariableIntValue("DIARY_TEST_FONT_POINTS"));
    const Seen shown = showEveryWindow(locale);
    QVERIFY2(shown.unfit.isEmpty(), qPrintable(shown.unfit.join(u'\n')));

    // The places at the 9 points the layout was drawn for, the font set
    // before the windows are made.
    QFont drawnFor = usersFont;
    drawnFor.setPointSizeF(9);
    QApplication::setFont(drawnFor);
    const Seen drawn = showEveryWindow(locale);
    QApplication::setFont(usersFont);
    // A pixel either way for each edge and each size's last pixel; and 4 %
    // for the grid, which follows the window with its menu bar.
    const qreal scale = usersFont.pointSizeF() / 9;
    for (auto place = drawn.places.cbegin(); place != drawn.places.cend(); ++place) {
        const QRect is = shown.places.value(place.key());
        const int was[] = {place->left(), place->top(), place->width(), place->height()};
        const int now[] = {is.left(), is.top(), is.width(), is.height()};
        for (int i = 0; i < 4; ++i)
            QVERIFY2(qAbs(now[i] - was[i] * scale) <= 1 + scale + 0.04 * was[i] * scale,
                     qPrintable(place.key()));
    }
}

QTEST_MAIN(tst_TextsFit)
#include "tst_textsfit.moc"
