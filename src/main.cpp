#include "core/diary.h"
#include "core/environment.h"
#include "main_window/frmdiary.h"
#include "shared/translations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tallowmere"));
    QCoreApplication::setApplicationName(QStringLiteral("diary"));
    const Translations translations(QLocale::system());
    Environment environment = Environment::fromSystem();
    Diary diary;
    frmDiary window(diary, environment);
    window.show();
    window.offerRecovery();
    return app.exec();
}
