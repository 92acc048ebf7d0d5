#include "core/commandline.h"
#include "core/diary.h"
#include "core/environment.h"
#include "main_window/frmdiary.h"
#include "translations/translations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QCoreApplication::setOrganizationName(QStringLiteral("Tallowmere"));
    QCoreApplication::setApplicationName(QStringLiteral("diary"));
    QCoreApplication::setApplicationVersion(QStringLiteral(DIARY_VERSION));
    // Help and the version are answered without a window, so also where
    // there is no display.
    if (CommandLine::asksOnlyForText(argc, argv)) {
        const QCoreApplication app(argc, argv);
        const Translations translations(QLocale::system());
        return CommandLine(QCoreApplication::arguments()).print();
    }

    QApplication app(argc, argv);
    // Lets the desktop match the windows with the desktop entry's name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(DIARY_APP_ID));
    const Translations translations(QLocale::system());
    const CommandLine command(QCoreApplication::arguments());
    if (command.ends())
        return command.print();

    Environment environment = Environment::fromSystem();
    Diary diary;
    frmDiary window(diary, environment);
    window.show();
    window.offerRecovery();
    if (!command.fileName().isEmpty())
        window.openNamedFile(command.fileName());
    return app.exec();
}
