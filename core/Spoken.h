// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Split.h"

#include <string>

// What the program says aloud to a child who cannot read yet, in German
// words at a child's level: numbers as words ("sieben plus fünf"), short
// praise, a kind word to try again, and a box's message as the child can
// act on it. The screens' own texts stay as they are; these are for the ear.
namespace Spoken {

// 0 to 99 as a German word: "null", "sieben", "zwölf", "fünfundzwanzig".
// Other numbers as digits, which a voice reads out itself.
std::string number(int n);

// The task: "sieben plus fünf".
std::string task(int first, int second);

// After a right answer: a short word of praise, which changes with the
// count so that it does not wear out.
std::string praise(int count);

// After a wrong answer: a kind word to try again.
std::string tryAgain();

// The split over ten in words: "sieben und drei sind zehn, und dann noch zwei".
std::string split(const Split& split);

// The reward after `count` right answers, and the end of the series.
std::string reward(int count);
std::string seriesEnd(int count);

// A box's message in words a child understands: Enter on the "?" or on an
// empty field, other text that is no number, a picture that cannot be read.
std::string noNumberYet();
std::string onlyDigits();
std::string pictureMissing();

} // namespace Spoken
