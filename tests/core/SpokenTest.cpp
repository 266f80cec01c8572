// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Spoken.h"
#include "RulesTest.h"

#include <set>
#include <string>

// Checks the German sentences and number words the program says, partly against exact texts and
// partly by rules that hold for a whole range of tasks. Spoken::number serves both as the thing
// tested and, in the rule about sums, as the source of the word that must be absent.
class SpokenTest : public QObject {
    Q_OBJECT

private slots:
    void numbersAreGermanWords_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QByteArray>("word");
        const auto row = [](int n, const char* word) {
            QTest::addRow("%d", n) << n << QByteArray(word);
        };
        row(0, "null");
        row(1, "eins");
        row(7, "sieben");
        row(11, "elf");
        row(12, "zwölf");
        // The irregular forms: 16 loses the s of sechs, 17 the en of sieben, and 21 below says
        // ein, not eins.
        row(16, "sechzehn");
        row(17, "siebzehn");
        row(18, "achtzehn");
        row(20, "zwanzig");
        row(21, "einundzwanzig");
        row(25, "fünfundzwanzig");
        row(99, "neunundneunzig");
        // Numbers above 99 and below zero come back as digits.
        row(100, "100");
        row(-3, "-3");
    }
    void numbersAreGermanWords() {
        QFETCH(int, n);
        QFETCH(QByteArray, word);
        QCOMPARE(Spoken::number(n), word.toStdString());
    }

    void theTaskAndItsSplitInWords() {
        QCOMPARE(Spoken::task(7, 5), std::string("sieben plus fünf"));
        QCOMPARE(Spoken::split(Split::of(7, 5)),
                 std::string("sieben und drei sind zehn, und dann noch zwei"));
    }

    // Every task over ten is said without a digit, and never with its sum.
    void noTaskIsSaidInDigitsOrWithItsSum() {
        for (int first = 1; first <= 9; ++first) {
            // Starts at the smallest second addend that takes the sum over ten: none for 1, only 9
            // for 2, and 2 to 9 for 9.
            for (int second = 11 - first; second <= 9; ++second) {
                for (const std::string& said :
                     {Spoken::task(first, second), Spoken::split(Split::of(first, second))}) {
                    QVERIFY2(said.find_first_of("0123456789") == std::string::npos, said.c_str());
                    // For 7 + 6 the split contains "drei" and "zehn", but "dreizehn" must not
                    // appear.
                    QVERIFY2(said.find(Spoken::number(first + second)) == std::string::npos,
                             said.c_str());
                }
            }
        }
    }

    void praiseChangesAndNothingIsLeftUnsaid() {
        std::set<std::string> praise;
        for (int count = 1; count <= 25; ++count) {
            praise.insert(Spoken::praise(count));
        }
        // The set keeps equal texts once, so this asks for at least two different ones among the
        // 25 counts.
        QVERIFY(praise.size() > 1);
        for (const std::string& said :
             {Spoken::tryAgain(), Spoken::reward(5), Spoken::seriesEnd(25), Spoken::noNumberYet(),
              Spoken::onlyDigits(), Spoken::pictureMissing()}) {
            QVERIFY(!said.empty());
        }
        QCOMPARE(Spoken::noNumberYet(), std::string("Tippe zuerst deine Zahl."));
        QVERIFY(Spoken::seriesEnd(25).find("fünfundzwanzig") != std::string::npos);
    }
};

QTEST_APPLESS_MAIN(SpokenTest)
#include "SpokenTest.moc"
