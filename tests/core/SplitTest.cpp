// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Split.h"
#include "RulesTest.h"

#include <stdexcept>
#include <string>

// Every task over ten that a level can ask lies among these: each addend
// from 1 to 9, their sum above ten.
class SplitTest : public QObject {
    Q_OBJECT

private slots:
    void fillsTheTenThenTheRest() {
        for (int first = 1; first <= 9; ++first) {
            for (int second = 1; second <= 9; ++second) {
                if (first + second <= 10) {
                    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Split::of(first, second));
                    continue;
                }
                const Split split = Split::of(first, second);
                QCOMPARE(split.first, first);
                QCOMPARE(split.first + split.toTen, 10);
                QCOMPARE(split.toTen + split.rest, second);
                QVERIFY(split.toTen >= 1 && split.rest >= 1);
                // Never the sum: the child finds it.
                const std::string sum = std::to_string(first + second);
                for (const std::string& text :
                     {split.firstStep(), split.secondStep(), split.inWords()}) {
                    QVERIFY2(text.find(sum) == std::string::npos, text.c_str());
                }
            }
        }
    }

    void saysTheStepsInDigitsAndWords() {
        const Split split = Split::of(7, 5);
        QCOMPARE(split.firstStep(), std::string("7 + 3 = 10"));
        QCOMPARE(split.secondStep(), std::string("10 + 2 = ?"));
        QCOMPARE(split.inWords(), std::string("7 und 3 sind 10, und dann noch 2"));
        QCOMPARE(Split::of(9, 2).secondStep(), std::string("10 + 1 = ?"));
    }
};

QTEST_APPLESS_MAIN(SplitTest)
#include "SplitTest.moc"
