#include "main_window/frmdiary.h"
#include "support/modaldialogs.h"
#include "support/testdiary.h"
#include "widgets/entrygrid.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace
{

// How a screen reader sees a widget: its role and its name.
struct Spoken {
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
};

Spoken spoken(QObject *object)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
    if (!face)
        return {};
    return {face->role(), face->text(QAccessible::Name)};
}

// The widgets a person works with: those that take the focus, the buttons,
// and the calendar's days, which are picked by a click.
bool isControl(const QWidget *widget)
{
    return widget->isEnabled() && widget->isVisible() && !widget->inherits("QMenu") &&
           (widget->focusPolicy() != Qt::NoFocus || widget->inherits("QAbstractButton") ||
            widget->objectName().startsWith(QLatin1String("lblDay")));
}

// Every visible control of the window without a name or with no role of its
// own, as "objectName role name".
QStringList unnamedControls(QWidget *window)
{
    QStringList unnamed;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!isControl(widget))
            continue;
        const Spoken seen = spoken(widget);
        if (seen.name.trimmed().isEmpty() || seen.role == QAccessible::NoRole ||
            seen.role == QAccessible::Client)
            unnamed.append(QStringLiteral("%1 %2 \"%3\"")
                               .arg(widget->objectName())
                               .arg(int(seen.role))
                               .arg(seen.name));
    }
    return unnamed;
}

enum class Window { Main, Search, Entry, Print, About, FindTexts };

} // namespace

Q_DECLARE_METATYPE(Window)
Q_DECLARE_METATYPE(QAccessible::Role)

// What a screen reader finds in the windows: every control has a name and a
// role, the picture buttons are buttons it can press, and each day of both
// calendars is read as its full date.
class tst_Accessibility : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void namesAndRoles_data();
    void namesAndRoles();
    void pictureButtonsArePressedByName_data();
    void pictureButtonsArePressedByName();
    void focusedDayIsReadAsItsDate();

private:
    // Runs check on the window, opening it as the user would.
    void inWindow(Window window, const std::function<void(QWidget *)> &check);

    std::unique_ptr<TestDiary> test_;
};

void tst_Accessibility::init()
{
    test_ = std::make_unique<TestDiary>();
}

void tst_Accessibility::cleanup()
{
    test_.reset();
    QCOMPARE(leftoverWindows(), QString());
}

void tst_Accessibility::inWindow(Window window, const std::function<void(QWidget *)> &check)
{
    if (window == Window::Main) {
        check(&test_->window());
        return;
    }
    static const QMap<Window, QPair<const char *, const char *>> opening{
        {Window::Search, {"frmSearch", Menu::EntrySearch}},
        {Window::Entry, {"frmDiaryDetails", Menu::EntryNew}},
        {Window::Print, {"frmPrint", Menu::FilePrint}},
        {Window::About, {"frmAbout", Menu::HelpAbout}},
        {Window::FindTexts, {"frmFindTexts", Menu::EntryFindTexts}}};
    if (window == Window::Print) {
        test_->addEntry(QStringLiteral("12-7-2026"), QStringLiteral("8:00:00 AM"),
                        QStringLiteral("dentist"), QByteArray("x\r\n"));
        test_->grid().setCurrentCell(0, Diary::SubjectColumn);
    }
    ModalDialogs dialogs;
    dialogs.expect(QString::fromLatin1(opening[window].first), [&check](QWidget *dialog) {
        check(dialog);
        qobject_cast<QDialog *>(dialog)->reject();
    });
    test_->triggerMenu(opening[window].second);
    VERIFY_DIALOGS(dialogs);
}

void tst_Accessibility::namesAndRoles_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");

    const auto add = [](const char *row, Window window, const char *control, QAccessible::Role role,
                        const QString &name) {
        QTest::newRow(row) << window << QString::fromLatin1(control) << role << name;
    };
    add("New", Window::Main, "PicNew", QAccessible::Button, "New entry");
    add("Edit", Window::Main, "PicEdit", QAccessible::Button, "Edit entry");
    add("Delete", Window::Main, "PicDelete", QAccessible::Button, "Delete entry");
    add("Search", Window::Main, "PicSearch", QAccessible::Button, "Search");
    add("logo", Window::Main, "PicTallowmere", QAccessible::Graphic,
        "Tallowmere Information Technology");
    add("month bar", Window::Main, "HSMonth", QAccessible::ScrollBar, "Month");
    add("year bar", Window::Main, "HSYear", QAccessible::ScrollBar, "Year");
    add("grid", Window::Main, "Grid", QAccessible::Table, "Diary entries");
    // 7 December 2026 is today, in cell 8; the 31st is in cell 32.
    add("today", Window::Main, "lblDay8", QAccessible::StaticText,
        "Monday, December 7, 2026, today");
    add("another day", Window::Main, "lblDay32", QAccessible::StaticText,
        "Thursday, December 31, 2026");
    add("search subject", Window::Search, "txtSubject", QAccessible::EditableText, "Subject");
    add("search month bar", Window::Search, "HSYear", QAccessible::ScrollBar, "Year");
    add("search day", Window::Search, "lblDay9", QAccessible::StaticText,
        "Tuesday, December 8, 2026");
    add("entry subject", Window::Entry, "txtSubject", QAccessible::EditableText, "Subject");
    add("entry text", Window::Entry, "text", QAccessible::EditableText, "Text");
    add("Add", Window::Entry, "cmdAdd", QAccessible::Button, "Add");
    add("print selection", Window::Print, "OptPrint0", QAccessible::RadioButton, "Print Selection");
    add("print all", Window::Print, "OptPrint1", QAccessible::RadioButton, "Print All");
    add("words to find", Window::FindTexts, "txtFind", QAccessible::EditableText, "Find words:");
    add("entries found", Window::FindTexts, "lstFound", QAccessible::Tree, "Entries found");
    add("about's logo", Window::About, "PicTallowmere", QAccessible::Graphic,
        "Tallowmere Information Technology");
}

// Each control named here reads as it should, and no control of its window
// goes without a name.
void tst_Accessibility::namesAndRoles()
{
    QFETCH(Window, window);
    QFETCH(QString, control);
    Spoken seen;
    QStringList unnamed;
    inWindow(window, [&](QWidget *shown) {
        QWidget *widget = shown->findChild<QWidget *>(control);
        if (widget)
            seen = spoken(widget);
        unnamed = unnamedControls(shown);
    });
    QTEST(seen.role, "role");
    QTEST(seen.name, "name");
    QCOMPARE(unnamed.join(QStringLiteral(", ")), QString());
}

void tst_Accessibility::pictureButtonsArePressedByName_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("opens");
    QTest::newRow("New entry") << "PicNew"
                               << "frmDiaryDetails";
    QTest::newRow("Search") << "PicSearch"
                            << "frmSearch";
}

// A screen reader presses a picture button as a click would; the buttons
// still have no tool tip.
void tst_Accessibility::pictureButtonsArePressedByName()
{
    QFETCH(QString, button);
    QFETCH(QString, opens);
    auto *picture = test_->window().findChild<QAbstractButton *>(button);
    QVERIFY(picture);
    QCOMPARE(picture->toolTip(), QString());
    QAccessibleActionInterface *actions =
        QAccessible::queryAccessibleInterface(picture)->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

    ModalDialogs dialogs;
    dialogs.expect(opens, [](QWidget *dialog) { qobject_cast<QDialog *>(dialog)->reject(); });
    actions->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(dialogs.allAnswered());
    VERIFY_DIALOGS(dialogs);
}

// The day that has the keyboard focus is the one a screen reader reads out.
void tst_Accessibility::focusedDayIsReadAsItsDate()
{
    test_->window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&test_->window()));
    test_->dayCell(7)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QAccessibleInterface *focused =
        QAccessible::queryAccessibleInterface(QApplication::focusWidget());
    QVERIFY(focused->state().focused);
    QCOMPARE(focused->text(QAccessible::Name), QStringLiteral("Tuesday, December 8, 2026"));
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
