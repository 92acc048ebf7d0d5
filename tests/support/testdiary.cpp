#include "testdiary.h"

#include "main_window/frmdiary.h"
#include "widgets/entrygrid.h"
#include "widgets/monthcalendar.h"
#include "testfiles.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>

const QDateTime TestDiary::Moment(QDate(2026, 12, 7), QTime(19, 5, 31));

TestDiary::TestDiary()
    : environment_(RegionalSettings(QLocale(QStringLiteral("en_US"))), folder_.path())
{
    environment_.fixClock(Moment);
    window_ = std::make_unique<frmDiary>(diary_, environment_);
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_.get()))
        qWarning("the main window was not exposed");
}

TestDiary::~TestDiary() = default;

EntryGrid &TestDiary::grid()
{
    return *window_->grid();
}

QString TestDiary::entryFile(const QString &subject, const QString &dateKey) const
{
    return environment_.entryTextPath(subject, dateKey);
}

void TestDiary::useRegionalSettings(const char *localeName)
{
    environment_.setRegional(RegionalSettings(QLocale(QString::fromLatin1(localeName))));
}

void TestDiary::addEntry(const QString &dateKey, const QString &time, const QString &subject,
                         const QByteArray &textFileBytes)
{
    diary_.addEntry({dateKey, time, subject});
    if (!textFileBytes.isNull())
        writeFileBytes(entryFile(subject, dateKey), textFileBytes);
}

void TestDiary::triggerMenu(const char *name)
{
    auto *action = window_->findChild<QAction *>(QString::fromLatin1(name));
    if (!action)
        qFatal("no menu item %s", name);
    action->trigger();
}

QLabel *TestDiary::dayCell(int day)
{
    MonthCalendar *calendar = window_->findChild<MonthCalendar *>();
    return calendar->dayCell(calendar->firstDayOffset() + day - 1);
}

bool isBusy()
{
    return QApplication::overrideCursor() != nullptr;
}

QString leftoverWindows()
{
    QStringList names;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && !widget->inherits("frmDiary"))
            names.append(QString::fromLatin1(widget->metaObject()->className()) + " " +
                         widget->windowTitle());
    }
    return names.join(QStringLiteral(", "));
}
