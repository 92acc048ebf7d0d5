#include "commandline.h"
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
    // Help, the version and every mistake in the arguments are answered
    // without a window, so also where there is no display; the answer is
    // worded once the user's language is loaded.
    if (CommandLine(CommandLine::argumentsOf(argc, argv)).answer()) {
        const QCoreApplication app(argc, argv);
        const Translations translations(QLocale::system());
        const CommandLine command(QCoreApplication::arguments());
        return command.answer() ? command.answer()->print() : 0;
    }

    QApplication app(argc, argv);
    // Lets the desktop match the windows with the desktop entry's name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(DIARY_APP_ID));
    const Translations translations(QLocale::system());
    const CommandLine command(QCoreApplication::arguments());

    Environment environment = Environment::fromSystem();
    Diary diary;
    frmDiary window(diary, environment);
    window.show();
    window.offerRecovery();
    if (!command.fileName().isEmpty())
        window.openNamedFile(command.fileName());
    return app.exec();
}
