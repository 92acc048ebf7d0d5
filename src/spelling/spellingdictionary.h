#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

struct str_enchant_broker;
struct str_enchant_dict;

// One dictionary of the desktop's spell-checking broker (Enchant, with the
// Hunspell dictionaries the user installed). The program may be built
// without Enchant; it then knows no dictionary at all.
//
// A dictionary is opened once and kept open for the rest of the run: reading
// its word list takes tens of milliseconds, and a second entry dialog in the
// same language should not wait for it again.
class SpellingDictionary
{
public:
    // Where in a word a character stands.
    enum class Place { Start, Inside, End };

    SpellingDictionary(const SpellingDictionary &) = delete;
    SpellingDictionary &operator=(const SpellingDictionary &) = delete;
    ~SpellingDictionary();

    // Whether the program was built with Enchant.
    static bool builtIn();

    // The languages of the installed dictionaries, such as "de_DE", "en_US"
    // or "fr", sorted; none without Enchant.
    static QStringList installed();

    // The dictionary of an installed language, opened at its first use, or
    // null where there is none.
    static SpellingDictionary *open(const QString &language);

    // The language the regional setting writes in, such as "de_AT"; the C
    // locale counts as United States English, as everywhere in the program.
    static QString languageOf(const QLocale &regional);

    // The installed language that suits the regional setting: the setting's
    // own ("de_DE"), else its language alone ("de"), else that language's
    // main country ("de_DE" for "de_AT"), else any dictionary of that
    // language. Empty when none of the installed ones fits.
    static QString languageFor(const QLocale &regional, const QStringList &installed);

    // A language as its speakers name it: "Deutsch (Deutschland)", "Français".
    static QString displayName(const QString &language);

    QString language() const { return language_; }

    bool isCorrect(QStringView word) const;
    QStringList suggestions(QStringView word, int most) const;
    // Adds the word to the user's personal word list of this language, which
    // Enchant keeps for every program that uses it.
    void addToPersonalList(QStringView word);

    // Whether the character may stand at that place of a word of this
    // language: the apostrophe of "don't" belongs to an English word, the
    // hyphen of "E-Mail" to a German one.
    bool isWordCharacter(char32_t character, Place place) const;

private:
    SpellingDictionary(const QString &language, str_enchant_broker *broker,
                       str_enchant_dict *dictionary);
    bool askWordCharacter(char32_t character, Place place) const;

    QString language_;
    [[maybe_unused]] str_enchant_broker *broker_ = nullptr;
    [[maybe_unused]] str_enchant_dict *dictionary_ = nullptr;
    // What the dictionary answered for each character of the Basic
    // Multilingual Plane, asked once: bit 0 asked, bits 1 to 3 the places.
    mutable std::vector<quint8> wordCharacters_;
};
