#include "core/diary.h"
#include "core/environment.h"
#include "main_window/frmdiary.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tallowmere"));
    QCoreApplication::setApplicationName(QStringLiteral("diary"));
    Environment environment = Environment::fromSystem();
    Diary diary;
    frmDiary window(diary, environment);
    window.show();
    window.offerRecovery();
    return app.exec();
}
