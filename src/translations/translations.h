#pragma once

#include <QLocale>
#include <QTranslator>

// The program's texts in the user's language, with Qt's own (the buttons of
// message boxes, the file and print dialogs), for as long as this object
// lives. The texts in the code are the English ones: English needs nothing.
//
// A right-to-left language (Arabic, Persian, Hebrew) lays the windows out
// mirrored: the program's own translation says so, as Qt's does, so the
// windows mirror even where Qt's translations are not installed.
class Translations
{
public:
    explicit Translations(const QLocale &locale);
    // Qt's own translations are looked for in qtFolder.
    Translations(const QLocale &locale, const QString &qtFolder);
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // Whether the program's own texts are translated for the locale.
    bool translated() const { return !program_.isEmpty(); }
    // Whether Qt's own texts are translated too.
    bool qtTranslated() const { return !qt_.isEmpty(); }

    // The languages the program speaks besides English, as "de" or "pt_BR".
    static QStringList languages();

private:
    QTranslator program_;
    QTranslator qt_;
};
