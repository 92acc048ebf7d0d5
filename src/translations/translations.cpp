#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace
{

const char *const folder = ":/i18n";

struct SourceText {
    const char *source;
    const char *comment;
};

// Qt lays the windows out from right to left when a translation installed
// answers "RTL" to this text; each translation of the program answers it.
[[maybe_unused]] const SourceText layoutDirection =
    QT_TRANSLATE_NOOP3("QGuiApplication", "QT_LAYOUT_DIRECTION",
                       "Translate this string to the string 'LTR' in left-to-right languages or "
                       "to 'RTL' in right-to-left languages (such as Hebrew and Arabic) to get "
                       "proper widget layout.");

} // namespace

Translations::Translations(const QLocale &locale)
    : Translations(locale, QLibraryInfo::path(QLibraryInfo::TranslationsPath))
{
}

Translations::Translations(const QLocale &locale, const QString &qtFolder)
{
    // Tried in the order of the locale's languages: de_AT finds diary_de.
    // Qt takes the layout direction from the translations as they come.
    if (program_.load(locale, QStringLiteral("diary"), QStringLiteral("_"),
                      QString::fromLatin1(folder)))
        QCoreApplication::installTranslator(&program_);
    // Qt's own texts are left in English where the program has no
    // translation, so that a window never mixes two languages.
    if (translated() && qt_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), qtFolder))
        QCoreApplication::installTranslator(&qt_);
}

Translations::~Translations()
{
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&program_);
}

QStringList Translations::languages()
{
    QStringList found;
    const QStringList files =
        QDir(QString::fromLatin1(folder))
            .entryList({QStringLiteral("diary_*.qm")}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        found.append(file.mid(6, file.size() - 9));
    return found;
}
