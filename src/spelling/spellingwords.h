#pragma once

#include <QStringView>
#include <vector>

class SpellingDictionary;

// A word of a text that the spelling is checked for. The word is what the
// dictionary reads as one ("don't", a French "l'homme", a German "z.B.");
// its core is the word without the apostrophes, hyphens or dots it may begin
// or end with, and is what a misspelling marks and what is replaced.
struct SpellingWord {
    int start = 0;
    int length = 0;
    int coreStart = 0;
    int coreLength = 0;
};

namespace SpellingWords
{

// The words of a line of text, by the dictionary's own word characters.
// Numbers, words holding a digit ("3rd", "COVID-19"), web addresses and
// e-mail addresses are left out: they are written as they must be.
std::vector<SpellingWord> find(QStringView text, const SpellingDictionary &dictionary);

} // namespace SpellingWords
