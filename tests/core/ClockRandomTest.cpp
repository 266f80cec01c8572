// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClockRandom.h"
#include "RulesTest.h"

#include <set>
#include <stdexcept>
#include <vector>

// Checks that draws stay in their range and reach each value in it, and that reseeding changes the
// series.
class ClockRandomTest : public QObject {
    Q_OBJECT

private slots:
    void drawsEveryValueOfTheRangeAndNothingElse() {
        ClockRandom random;
        std::set<int> seen;
        // With 2000 draws over seven values, a fair source leaves one out with a chance of about 1
        // in 10^133.
        for (int i = 0; i < 2000; ++i) {
            const int v = random.draw(7);
            QVERIFY(v >= 0 && v < 7);
            seen.insert(v);
        }
        QCOMPARE(seen.size(), 7u);
        QCOMPARE(random.draw(1), 0);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, random.draw(0));
    }

    void eachReseedStartsAnotherSeries() {
        ClockRandom random;
        const auto series = [&random] {
            random.reseed();
            std::vector<int> drawn;
            for (int i = 0; i < 16; ++i) {
                drawn.push_back(random.draw(1000));
            }
            return drawn;
        };
        // Two series of 16 draws from 1000 values agree by chance once in 10^48.
        QVERIFY(series() != series());
    }
};

QTEST_APPLESS_MAIN(ClockRandomTest)
#include "ClockRandomTest.moc"
