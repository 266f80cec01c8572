// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ConversionError.h"
#include "Exercise.h"
#include "RulesTest.h"
#include "ScriptedRandom.h"

#include <memory>
#include <string>

// Level "7" with every draw 0 asks 7 + 4 each time.
class CountTest : public QObject {
    Q_OBJECT

    ScriptedRandom random;
    // Made anew by init() for each test and each data row, so no count carries over from one to
    // the next.
    std::unique_ptr<Exercise> exercise;

    // Needs an exercise to exist already. The sum is checked here because the tests answer "11"
    // and rely on it being right.
    void next() {
        random.script = {0};
        exercise->drawTask(2);
        QCOMPARE(exercise->firstAddend() + exercise->secondAddend(), 11);
    }

private slots:
    void init() {
        exercise = std::make_unique<Exercise>(random);
        next();
    }

    void rewardsEveryFifthAndEndsTheSeriesAtTwentyFive() {
        for (int n = 1; n <= 25; ++n) {
            const Verdict v = exercise->judge("11");
            QCOMPARE(v.count, n);
            // Asked before the multiple of five, because 25 is one too and would otherwise be
            // expected as a stage's end.
            if (n == 25) {
                QCOMPARE(v.kind, Verdict::Kind::SeriesEnd);
                QCOMPARE(v.picture, std::string("./bilder/bilder_richtige_25.bmp"));
            } else if (n % 5 == 0) {
                QCOMPARE(v.kind, Verdict::Kind::StageEnd);
                // The number in the name has two digits: 5 gives bilder_richtige_05.bmp and 10
                // gives bilder_richtige_10.bmp.
                QCOMPARE(v.picture, "./bilder/bilder_richtige_" + std::string(n < 10 ? "0" : "") +
                                        std::to_string(n) + ".bmp");
            } else {
                QCOMPARE(v.kind, Verdict::Kind::NextTask);
                QVERIFY(v.picture.empty());
            }
            next();
        }
        // The 25th verdict still reports 25, but by the time the next task is drawn the count is
        // back at 0.
        QCOMPARE(exercise->correctCount(), 0);
        QVERIFY2(exercise->judge("11").count == 1, "a new series counts from 1");
    }

    void aWrongAnswerIsNeitherCountedNorHeldAgainst() {
        exercise->judge("11");
        next();
        const Verdict v = exercise->judge("12");
        QCOMPARE(v.kind, Verdict::Kind::Wrong);
        // The verdict carries the count as it stands, so the one right answer before is still
        // there.
        QCOMPARE(v.count, 1);
        QCOMPARE(exercise->correctCount(), 1);
        QVERIFY2(exercise->judge("11").count == 2, "the same task may still be answered");
    }

    void textThatIsNoNumberChangesNothing_data() {
        QTest::addColumn<QByteArray>("text");
        // "11 " is the right sum with a blank after it, and it still raises the error instead of
        // being judged.
        for (const char* text : {"?", "", "11 ", "elf"}) {
            QTest::newRow(text) << QByteArray(text);
        }
    }
    void textThatIsNoNumberChangesNothing() {
        QFETCH(QByteArray, text);
        exercise->judge("11");
        next();
        // A wrong answer comes first, so the error is raised on a task already tried once. The
        // task and the count of 1 must survive both.
        exercise->judge("10");
        QVERIFY_THROWS_EXCEPTION(ConversionError, exercise->judge(text.toStdString()));
        QCOMPARE(exercise->firstAddend(), 7);
        QCOMPARE(exercise->secondAddend(), 4);
        QCOMPARE(exercise->correctCount(), 1);
    }

    void numbersAtTheEdgesOfTheRangeAreJustWrong_data() {
        QTest::addColumn<QByteArray>("text");
        // The two limits of a 32-bit integer still convert, so they get a verdict and not a
        // ConversionError. "-11" shows that the sign is not dropped.
        for (const char* text : {"2147483647", "-2147483648", "-11"}) {
            QTest::newRow(text) << QByteArray(text);
        }
    }
    void numbersAtTheEdgesOfTheRangeAreJustWrong() {
        QFETCH(QByteArray, text);
        QCOMPARE(exercise->judge(text.toStdString()).kind, Verdict::Kind::Wrong);
        QCOMPARE(exercise->correctCount(), 0);
    }

    void stopStartsTheCountAgain() {
        // Seven answers go past the stage at 5 without a new task in between. After the reset the
        // next one counts 1, not 8.
        for (int n = 0; n < 7; ++n) {
            exercise->judge("11");
        }
        exercise->resetCount();
        QCOMPARE(exercise->correctCount(), 0);
        QCOMPARE(exercise->judge("11").count, 1);
    }
};

QTEST_APPLESS_MAIN(CountTest)
#include "CountTest.moc"
