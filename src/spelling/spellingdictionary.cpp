#include "spellingdictionary.h"

#include "core/userfolders.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <map>
#include <memory>

#ifdef DIARY_ENCHANT
#include <enchant.h>
#endif

namespace
{

constexpr quint8 asked = 1;

quint8 placeBit(SpellingDictionary::Place place)
{
    return quint8(2 << int(place));
}

#ifdef DIARY_ENCHANT

// Enchant makes its folder and each language's personal word lists (en_US.dic
// and .exc) at the first opening of a dictionary, in ENCHANT_CONFIG_DIR, else
// in the configuration folder that HOME or XDG_CONFIG_HOME names, relative or
// not: a relative HOME would put them into the working folder. They go where
// the program keeps the user's files, or, where the user has no such folder,
// nowhere: a folder under a device file can never be made, so Enchant keeps
// the words added in memory for the run.
void keepPersonalWordListsInTheUsersFolder()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (QDir::isAbsolutePath(qEnvironmentVariable("ENCHANT_CONFIG_DIR")))
        return;
    const Result<QString> config = UserFolders::config();
    qputenv("ENCHANT_CONFIG_DIR",
            config.ok() ? QFile::encodeName(config.value() + QStringLiteral("/enchant"))
                        : QByteArray("/dev/null/enchant"));
#endif
}

EnchantBroker *initBroker()
{
    keepPersonalWordListsInTheUsersFolder();
    return enchant_broker_init();
}

// The broker and the dictionaries it opened, for the whole run.
struct Broker {
    EnchantBroker *broker = initBroker();
    std::map<QString, std::unique_ptr<SpellingDictionary>> dictionaries;

    ~Broker()
    {
        dictionaries.clear();
        if (broker)
            enchant_broker_free(broker);
    }
};

Broker &broker()
{
    static Broker theBroker;
    return theBroker;
}

void addLanguage(const char *const tag, const char *const, const char *const, const char *const,
                 void *languages)
{
    static_cast<QStringList *>(languages)->append(QString::fromUtf8(tag));
}

#endif

// The name that most countries' variants of a language go by: "English",
// "español".
QString commonName(QLocale::Language language)
{
    QHash<QString, int> counts;
    QString common;
    for (const QLocale &each :
         QLocale::matchingLocales(language, QLocale::AnyScript, QLocale::AnyTerritory)) {
        const int count = ++counts[each.nativeLanguageName()];
        if (count > counts.value(common))
            common = each.nativeLanguageName();
    }
    return common;
}

} // namespace

SpellingDictionary::SpellingDictionary(const QString &language, str_enchant_broker *broker,
                                       str_enchant_dict *dictionary)
    : language_(language), broker_(broker), dictionary_(dictionary)
{
}

SpellingDictionary::~SpellingDictionary()
{
#ifdef DIARY_ENCHANT
    enchant_broker_free_dict(broker_, dictionary_);
#endif
}

bool SpellingDictionary::builtIn()
{
#ifdef DIARY_ENCHANT
    return true;
#else
    return false;
#endif
}

QStringList SpellingDictionary::installed()
{
    QStringList languages;
#ifdef DIARY_ENCHANT
    if (broker().broker)
        enchant_broker_list_dicts(broker().broker, addLanguage, &languages);
#endif
    // A language that two providers offer is listed by each.
    languages.sort();
    languages.removeDuplicates();
    return languages;
}

SpellingDictionary *SpellingDictionary::open(const QString &language)
{
#ifdef DIARY_ENCHANT
    Broker &theBroker = broker();
    auto found = theBroker.dictionaries.find(language);
    if (found != theBroker.dictionaries.end())
        return found->second.get();
    if (!theBroker.broker || language.isEmpty())
        return nullptr;
    EnchantDict *dictionary =
        enchant_broker_request_dict(theBroker.broker, language.toUtf8().constData());
    if (!dictionary)
        return nullptr;
    auto &opened = theBroker.dictionaries[language];
    opened.reset(new SpellingDictionary(language, theBroker.broker, dictionary));
    return opened.get();
#else
    Q_UNUSED(language)
    return nullptr;
#endif
}

QString SpellingDictionary::languageOf(const QLocale &regional)
{
    return regional.language() == QLocale::C ? QStringLiteral("en_US") : regional.name();
}

QString SpellingDictionary::languageFor(const QLocale &regional, const QStringList &installed)
{
    const QString own = languageOf(regional);
    const QString language = own.section(u'_', 0, 0);
    for (const QString &candidate : {own, language, QLocale(language).name()}) {
        if (installed.contains(candidate))
            return candidate;
    }
    for (const QString &tag : installed) {
        if (tag.section(u'_', 0, 0) == language)
            return tag;
    }
    return {};
}

QString SpellingDictionary::displayName(const QString &language)
{
    const QLocale locale(language);
    if (locale.language() == QLocale::C)
        return language;
    const QString common = commonName(locale.language());
    const QString region = language.section(u'_', 1, 1);
    const bool known = locale.name() == language;
    // "American English" and "español de México" name their country already.
    QString name = region.isEmpty() || !known ? common : locale.nativeLanguageName();
    if (!region.isEmpty() && name == common)
        name += QStringLiteral(" (%1)").arg(known ? locale.nativeTerritoryName() : region);
    return locale.toUpper(name.left(1)) + name.mid(1);
}

bool SpellingDictionary::isCorrect(QStringView word) const
{
#ifdef DIARY_ENCHANT
    const QByteArray utf8 = word.toUtf8();
    return enchant_dict_check(dictionary_, utf8.constData(), utf8.size()) == 0;
#else
    Q_UNUSED(word)
    return true;
#endif
}

QStringList SpellingDictionary::suggestions(QStringView word, int most) const
{
    QStringList found;
#ifdef DIARY_ENCHANT
    const QByteArray utf8 = word.toUtf8();
    size_t count = 0;
    char **list = enchant_dict_suggest(dictionary_, utf8.constData(), utf8.size(), &count);
    for (size_t i = 0; i < count && found.size() < most; ++i)
        found.append(QString::fromUtf8(list[i]));
    if (list)
        enchant_dict_free_string_list(dictionary_, list);
#else
    Q_UNUSED(word)
    Q_UNUSED(most)
#endif
    return found;
}

void SpellingDictionary::addToPersonalList(QStringView word)
{
#ifdef DIARY_ENCHANT
    const QByteArray utf8 = word.toUtf8();
    enchant_dict_add(dictionary_, utf8.constData(), utf8.size());
#else
    Q_UNUSED(word)
#endif
}

bool SpellingDictionary::isWordCharacter(char32_t character, Place place) const
{
    if (character > 0xFFFF)
        return askWordCharacter(character, place);
    if (wordCharacters_.empty())
        wordCharacters_.resize(0x10000);
    quint8 &known = wordCharacters_[character];
    if (!(known & asked)) {
        known = asked;
        for (Place each : {Place::Start, Place::Inside, Place::End}) {
            if (askWordCharacter(character, each))
                known |= placeBit(each);
        }
    }
    return known & placeBit(place);
}

bool SpellingDictionary::askWordCharacter(char32_t character, Place place) const
{
#ifdef DIARY_ENCHANT
    return enchant_dict_is_word_character(dictionary_, character, size_t(place)) != 0;
#else
    Q_UNUSED(character)
    Q_UNUSED(place)
    return false;
#endif
}
