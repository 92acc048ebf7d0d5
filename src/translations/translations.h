#pragma once

#include <QLocale>
#include <QTranslator>

// The program's texts in the user's language, with Qt's own (the buttons of
// message boxes, the file and print dialogs), for as long as this object
// lives. The texts in the code are the English ones: English needs nothing.
class Translations
{
public:
    explicit Translations(const QLocale &locale);
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // Whether the program's own texts are translated for the locale.
    bool translated() const { return !program_.isEmpty(); }

private:
    QTranslator program_;
    QTranslator qt_;
};
