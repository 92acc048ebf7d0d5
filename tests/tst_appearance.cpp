#include "main_window/frmdiary.h"
#include "support/modaldialogs.h"
#include "support/testdiary.h"
#include "widgets/monthcalendar.h"
#include "widgets/readablecolour.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <memory>

namespace
{

// A palette of the given window, button and selection colours, with the
// light colour Qt works out from the button face, as dark themes do.
QPalette paletteOf(const QColor &window, const QColor &text, const QColor &button,
                   const QColor &light)
{
    QPalette palette(button, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Base, window.darker(110));
    palette.setColor(QPalette::Light, light);
    return palette;
}

// The pixel of the logo at a design position, in the letter T of its name.
QColor logoPixel(QLabel *logo, QPoint where)
{
    const QImage image = logo->pixmap().toImage();
    return image.pixelColor(where * image.devicePixelRatio());
}

} // namespace

// What the windows look like on a screen that scales by 2, and in a dark
// palette: pictures drawn at twice their size, a logo on a transparent
// background whose lettering reads on the window, and today's number red
// and readable on both backgrounds a day can have.
class tst_Appearance : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void picturesAreDrawnForTheScreensScale_data();
    void picturesAreDrawnForTheScreensScale();
    void todaysNumberReadsInEveryPalette_data();
    void todaysNumberReadsInEveryPalette();
    void logoReadsOnTheWindow_data();
    void logoReadsOnTheWindow();

private:
    QPalette original_;
};

void tst_Appearance::init()
{
    original_ = QApplication::palette();
}

void tst_Appearance::cleanup()
{
    QApplication::setPalette(original_);
    QCOMPARE(leftoverWindows(), QString());
}

void tst_Appearance::picturesAreDrawnForTheScreensScale_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("size");
    QTest::newRow("logo") << "PicTallowmere" << QSize(241, 65);
    for (const char *name : {"PicNewUp", "PicNewDown", "PicEditUp", "PicDeleteDown", "PicSearchUp"})
        QTest::newRow(name) << name << QSize(66, 65);
}

// The test runs at a scale of 2 (see main below): every picture has twice
// its design size in pixels, shown at its design size.
void tst_Appearance::picturesAreDrawnForTheScreensScale()
{
    QFETCH(QString, picture);
    QFETCH(QSize, size);
    TestDiary test;
    QCOMPARE(test.window().devicePixelRatio(), 2);
    // A pressed picture is drawn at the first press.
    if (picture.endsWith("Down"))
        QTest::mousePress(test.window().findChild<QWidget *>(picture.chopped(4)), Qt::LeftButton);
    const QPixmap shown = test.window().findChild<QLabel *>(picture)->pixmap();
    QCOMPARE(shown.devicePixelRatio(), 2.0);
    QCOMPARE(shown.size(), size * 2);
    QVERIFY(test.window().windowIcon().availableSizes().contains(QSize(128, 128)));
}

void tst_Appearance::todaysNumberReadsInEveryPalette_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("pureRed");

    QTest::newRow("the usual light palette") << QApplication::palette() << true;
    QTest::newRow("white buttons") << paletteOf(Qt::white, Qt::black, Qt::white, Qt::white) << true;
    QTest::newRow("dark, selection darker") << paletteOf(QColor(49, 54, 59), QColor(252, 252, 252),
                                                         QColor(49, 54, 59), QColor(24, 27, 29))
                                            << false;
    QTest::newRow("dark, selection lighter")
        << paletteOf(QColor(53, 53, 53), Qt::white, QColor(53, 53, 53), QColor(90, 90, 90))
        << false;
    QTest::newRow("black: pure red reads")
        << paletteOf(Qt::black, Qt::white, Qt::black, QColor(40, 40, 40)) << true;
    QTest::newRow("mid grey buttons")
        << paletteOf(QColor(200, 200, 200), Qt::black, QColor(190, 190, 190), QColor(215, 215, 215))
        << false;
    QTest::newRow("dark, the light colour a mid grey (qt6ct's darker)")
        << paletteOf(QColor(0x22, 0x20, 0x20), Qt::white, QColor(0x42, 0x42, 0x45),
                     QColor(0x97, 0x97, 0x97))
        << false;
}

// Today's number stays pure red where that reads, and is otherwise a red
// that stands out clearly from the day's face and from the selected day's,
// on which every number reads.
void tst_Appearance::todaysNumberReadsInEveryPalette()
{
    QFETCH(QPalette, palette);
    QFETCH(bool, pureRed);
    QApplication::setPalette(palette);
    TestDiary test;
    QLabel *today = test.dayCell(7);
    const QColor red = today->palette().color(QPalette::WindowText);
    const QColor selected = today->palette().color(QPalette::Window);
    const QColor face =
        test.window().findChild<MonthCalendar *>()->palette().color(QPalette::Button);
    for (const QColor &background : {face, selected})
        QVERIFY2(contrast(red, background) >= (pureRed ? 3.4 : 4.5),
                 qPrintable(red.name() + u' ' + background.name()));
    QCOMPARE(red == QColor(255, 0, 0), pureRed);
    // Lighter or darker, it is still red.
    QCOMPARE(red.hsvHue(), 0);
    QVERIFY2(red.hsvSaturation() > 50, qPrintable(red.name()));

    // Clicking another day leaves today on the face colour: still red.
    QTest::mouseClick(test.dayCell(9), Qt::LeftButton);
    QCOMPARE(today->palette().color(QPalette::WindowText), red);
    QVERIFY(contrast(test.dayCell(9)->palette().color(QPalette::WindowText), selected) >= 4.5);
}

void tst_Appearance::logoReadsOnTheWindow_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("lightLettering");
    QTest::newRow("light") << QApplication::palette() << false;
    QTest::newRow("dark") << paletteOf(QColor(49, 54, 59), QColor(252, 252, 252),
                                       QColor(49, 54, 59), QColor(24, 27, 29))
                          << true;
}

// The logo has no background of its own, on the main window or in the entry
// dialog, and its lettering is dark on light windows and light on dark ones.
void tst_Appearance::logoReadsOnTheWindow()
{
    QFETCH(QPalette, palette);
    QFETCH(bool, lightLettering);
    QApplication::setPalette(palette);
    TestDiary test;
    QList<QColor> corners;
    QList<QColor> letters;
    const auto look = [&](QWidget *window) {
        auto *logo = window->findChild<QLabel *>(QStringLiteral("PicTallowmere"));
        corners << logoPixel(logo, {0, 0}) << logoPixel(logo, {240, 64});
        letters << logoPixel(logo, {80, 28});
    };
    look(&test.window());
    ModalDialogs dialogs;
    dialogs.expect(QStringLiteral("frmDiaryDetails"), [&look](QWidget *details) {
        look(details);
        qobject_cast<QDialog *>(details)->reject();
    });
    test.triggerMenu(Menu::EntryNew);
    VERIFY_DIALOGS(dialogs);

    for (const QColor &corner : corners)
        QCOMPARE(corner.alpha(), 0);
    for (const QColor &letter : letters) {
        QCOMPARE(letter.alpha(), 255);
        QCOMPARE(letter.lightnessF() > 0.5, lightLettering);
    }
}

// The whole test sees a screen that scales by 2, as a high-DPI display does.
int main(int argc, char *argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    tst_Appearance test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_appearance.moc"
