// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Spoken.h"

#include "IntegerText.h"

#include <array>

namespace {
// Builds the German sentences to be spoken as plain strings, keeping no state between calls.
// Sentences that carry a quantity get its wording from number(), which reads this table directly
// by value and composes larger numbers; the others are fixed texts or, for praise, picked by the
// count.
constexpr std::array<const char*, 20> kBelowTwenty{
    "null",     "eins",     "zwei",     "drei",     "vier",     "fünf",    "sechs",
    "sieben",   "acht",     "neun",     "zehn",     "elf",      "zwölf",   "dreizehn",
    "vierzehn", "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
// Indexed by the tens digit. Entries 0 and 1 are never read, because number() returns earlier for
// values below 20.
constexpr std::array<const char*, 10> kTens{"",        "",        "zwanzig", "dreißig", "vierzig",
                                            "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig"};
constexpr std::array<const char*, 4> kPraise{"Richtig!", "Super!", "Toll!", "Prima!"};
} // namespace

std::string Spoken::number(int n) {
    if (n < 0 || n > 99) {
        return IntegerText::format(n);
    }
    if (n < 20) {
        return kBelowTwenty[static_cast<std::size_t>(n)];
    }
    // German names the ones before the tens: 25 splits into 5 and "zwanzig" and becomes
    // "fünfundzwanzig". The recursive call ends at once, since the ones are below 20.
    const int ones = n % 10;
    const std::string tens = kTens[static_cast<std::size_t>(n / 10)];
    // "einundzwanzig", not "einsundzwanzig".
    return ones == 0 ? tens : (ones == 1 ? std::string("ein") : number(ones)) + "und" + tens;
}

std::string Spoken::task(int first, int second) {
    return number(first) + " plus " + number(second);
}

std::string Spoken::praise(int count) {
    // A negative count takes the first word; others cycle through the table, so 5 gives index 5 %
    // 4 = 1, "Super!".
    return kPraise[static_cast<std::size_t>(count < 0 ? 0 : count) % kPraise.size()];
}

std::string Spoken::tryAgain() {
    return "Noch nicht. Versuch es noch einmal.";
}

std::string Spoken::split(const Split& split) {
    return number(split.first) + " und " + number(split.toTen) + " sind zehn, und dann noch " +
           number(split.rest);
}

std::string Spoken::reward(int count) {
    return "Super! Schon " + number(count) + " richtig. Weiter geht's!";
}

std::string Spoken::seriesEnd(int count) {
    return "Geschafft! Alle " + number(count) + " Aufgaben richtig. Toll gemacht!";
}

std::string Spoken::noNumberYet() {
    return "Tippe zuerst deine Zahl.";
}

std::string Spoken::onlyDigits() {
    return "Tippe nur Ziffern.";
}

std::string Spoken::pictureMissing() {
    return "Ein Bild fehlt. Es geht trotzdem weiter.";
}
