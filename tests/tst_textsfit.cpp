#include "main_window/frmdiary.h"
#include "support/modaldialogs.h"
#include "support/testdiary.h"
#include "translations/translations.h"
#include "widgets/entrygrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOption>
#include <QTest>

namespace
{

using Places = QHash<QString, QRect>;

QString named(const QWidget *widget)
{
    return widget->window()->objectName() + u'/' + widget->objectName();
}

// Whether text, drawn in box as the widget draws it, stays inside box.
bool inside(const QWidget *widget, const QRect &box, int flags, const QString &text)
{
    return box.contains(widget->fontMetrics().boundingRect(box, flags, text));
}

bool labelFits(const QLabel *label)
{
    QRect box = label->contentsRect();
    // A framed label keeps half an x of room on its aligned side, as QLabel does.
    const int indent = label->indent() >= 0      ? label->indent()
                       : label->frameWidth() > 0 ? label->fontMetrics().horizontalAdvance(u'x') / 2
                                                 : 0;
    const Qt::Alignment align = label->alignment();
    box.adjust(align & Qt::AlignLeft ? indent : 0, align & Qt::AlignTop ? indent : 0,
               align & Qt::AlignRight ? -indent : 0, align & Qt::AlignBottom ? -indent : 0);
    const int flags = int(align) | (label->wordWrap() ? Qt::TextWordWrap : 0) |
                      (label->buddy() ? Qt::TextShowMnemonic : 0);
    return inside(label, box, flags, label->text());
}

bool buttonFits(QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool radio = qobject_cast<QRadioButton *>(button);
    const QRect box = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option, button);
    return inside(button, box,
                  (radio ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter) |
                      Qt::TextShowMnemonic,
                  button->text());
}

bool headerFits(const QHeaderView *header)
{
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int section = 0; section < header->count(); ++section) {
        const QString text = header->model()->headerData(section, Qt::Horizontal).toString();
        if (header->fontMetrics().horizontalAdvance(text) + 2 * margin >
                header->sectionSize(section) ||
            header->fontMetrics().height() > header->height())
            return false;
    }
    return true;
}

// The texts of the window that do not fit their places, by widget.
QStringList unfitTexts(QWidget *window)
{
    QStringList unfit;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window))
            continue;
        auto *label = qobject_cast<QLabel *>(widget);
        auto *button = qobject_cast<QAbstractButton *>(widget);
        auto *line = qobject_cast<QLineEdit *>(widget);
        auto *header = qobject_cast<QHeaderView *>(widget);
        auto *table = qobject_cast<QTableView *>(widget);
        if ((label && !label->text().isEmpty() && !labelFits(label)) ||
            (button && !button->text().isEmpty() && !buttonFits(button)) ||
            (line && line->fontMetrics().height() > line->contentsRect().height()) ||
            (header && header->orientation() == Qt::Horizontal && !headerFits(header)) ||
            (table && table->model()->rowCount() > 0 &&
             table->rowHeight(0) < table->fontMetrics().height()))
            unfit.append(named(widget) + u' ' +
                         (label    ? label->text()
                          : button ? button->text()
                                   : QString()));
    }
    return unfit;
}

// Where the window's named controls are, each in its parent; a dialog that
// Qt's layouts arrange sizes itself.
Places placesIn(QWidget *window)
{
    Places places;
    if (qobject_cast<QDialog *>(window) && window->layout())
        return places;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isWindow() && !widget->objectName().isEmpty() &&
            !widget->objectName().startsWith(u"qt_"))
            places.insert(named(widget), widget->geometry());
    }
    places.insert(window->objectName(), QRect(QPoint(), window->size()));
    return places;
}

} // namespace

// Every text of every window fits its place, in English, German, French and
// Spanish, at the user's font size (the test runs under qt6ct's setting at 8,
// 11, 14 and 16 points, and once without it); and every control keeps its
// place and size in proportion to that font size.
class tst_TextsFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyTextFitsAndEveryControlKeepsItsProportion_data();
    void everyTextFitsAndEveryControlKeepsItsProportion();

private:
    // Opens every window of the program, in the language of locale, and has
    // look see each of them.
    void showEveryWindow(const char *locale, const std::function<void(QWidget *)> &look);
};

void tst_TextsFit::initTestCase()
{
    // qt6ct sets its font once more when the events start to run.
    QCoreApplication::processEvents();
    // The desktop's setting took effect.
    const QByteArray points = qgetenv("DIARY_TEST_FONT_POINTS");
    if (!points.isEmpty())
        QCOMPARE(QApplication::font().pointSizeF(), points.toDouble());
}

void tst_TextsFit::cleanup()
{
    QCOMPARE(leftoverWindows(), QString());
}

void tst_TextsFit::showEveryWindow(const char *locale, const std::function<void(QWidget *)> &look)
{
    const Translations translations{QLocale(QString::fromLatin1(locale))};
    TestDiary test;
    test.useRegionalSettings(locale);
    test.addEntry(QStringLiteral("12-7-2026"), QStringLiteral("7:05:31 PM"),
                  QStringLiteral("dentist"), QByteArray("Teeth\r\n"));
    // September: the longest month name in most languages.
    test.window().findChild<QScrollBar *>(QStringLiteral("HSMonth"))->setValue(-3);
    EntryGrid &grid = test.grid();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                      grid.visualRect(grid.model()->index(0, 0)).center());
    look(&test.window());

    const auto lookAndClose = [&look](QWidget *dialog) {
        look(dialog);
        qobject_cast<QDialog *>(dialog)->reject();
    };
    const std::pair<const char *, const char *> dialogs[] = {{Menu::EntryNew, "frmDiaryDetails"},
                                                             {Menu::EntrySearch, "frmSearch"},
                                                             {Menu::EntryFindTexts, "frmFindTexts"},
                                                             {Menu::FilePrint, "frmPrint"},
                                                             {Menu::HelpAbout, "frmAbout"}};
    for (const auto &[menu, dialog] : dialogs) {
        ModalDialogs answers;
        answers.expect(QString::fromLatin1(dialog), lookAndClose);
        test.triggerMenu(menu);
        if (!answers.problems().isEmpty())
            QFAIL(qPrintable(answers.problems()));
    }
}

void tst_TextsFit::everyTextFitsAndEveryControlKeepsItsProportion_data()
{
    QTest::addColumn<QByteArray>("locale");
    for (const char *locale : {"en_US", "de_DE", "fr_FR", "es_ES"})
        QTest::newRow(locale) << QByteArray(locale);
}

void tst_TextsFit::everyTextFitsAndEveryControlKeepsItsProportion()
{
    QFETCH(QByteArray, locale);
    const QFont usersFont = QApplication::font();
    const qreal scale = usersFont.pointSizeF() / 9;

    // The places at the size the layout was drawn for: the font of 9 points
    // set before the windows are made.
    QFont drawnFor = usersFont;
    drawnFor.setPointSizeF(9);
    QApplication::setFont(drawnFor);
    Places drawn;
    showEveryWindow(locale, [&drawn](QWidget *window) { drawn.insert(placesIn(window)); });
    QApplication::setFont(usersFont);

    QStringList unfit;
    Places shown;
    showEveryWindow(locale, [&](QWidget *window) {
        unfit += unfitTexts(window);
        shown.insert(placesIn(window));
    });
    QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join(u'\n')));

    // A pixel either way for each edge and the last pixel of each size; and
    // the grid, which follows the window's outer size, takes the menu bar's
    // height with it, which grows less than the font.
    const auto near = [scale](qreal found, qreal expected) {
        return qAbs(found - expected) <= 1 + scale + 0.04 * qAbs(expected);
    };
    QStringList moved;
    for (auto place = drawn.cbegin(); place != drawn.cend(); ++place) {
        const QRectF expected(QPointF(place->topLeft()) * scale, QSizeF(place->size()) * scale);
        const QRect found = shown.value(place.key());
        if (!near(found.left(), expected.left()) || !near(found.top(), expected.top()) ||
            !near(found.width(), expected.width()) || !near(found.height(), expected.height()))
            moved.append(QStringLiteral("%1 at %2 %3 %4x%5, not %6 %7 %8x%9")
                             .arg(place.key())
                             .arg(found.left())
                             .arg(found.top())
                             .arg(found.width())
                             .arg(found.height())
                             .arg(expected.left())
                             .arg(expected.top())
                             .arg(expected.width())
                             .arg(expected.height()));
    }
    QVERIFY2(moved.isEmpty(), qPrintable(moved.join(u'\n')));
}

QTEST_MAIN(tst_TextsFit)
#include "tst_textsfit.moc"
