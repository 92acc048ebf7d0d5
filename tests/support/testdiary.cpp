#include "testdiary.h"

#include "main_window/frmdiary.h"
#include "shared/busypointer.h"
#include "shared/clock.h"
#include "shared/moddiary.h"
#include "shared/programfolder.h"
#include "shared/regionalsettings.h"

#include <QApplication>
#include <QTest>

const QDateTime TestDiary::Moment(QDate(2026, 12, 7), QTime(19, 5, 31));

TestDiary::TestDiary()
{
    Clock::setFixed(Moment);
    useRegionalSettings("en_US");
    ProgramFolder::setPath(folder_.path());
    BusyPointer::restore();
    ModDiary::PrintAll = false;
    ModDiary::PrintCancelled = false;
    window_ = std::make_unique<frmDiary>();
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_.get()))
        qWarning("the main window was not exposed");
}

TestDiary::~TestDiary()
{
    window_.reset();
    BusyPointer::restore();
    ProgramFolder::useExecutableFolder();
}

void useRegionalSettings(const char *localeName)
{
    RegionalSettings::setCurrent(RegionalSettings(QLocale(QString::fromLatin1(localeName))));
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
