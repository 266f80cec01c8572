// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ConversionError.h"
#include "Exercise.h"
#include "ScriptedRandom.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Level "7" with every draw 0 asks 7 + 4 each time.
class CountTest : public ::testing::Test {
protected:
    void SetUp() override { next(); }
    // Puts the script back to a single 0 before each draw, so the answer is 11 again. ASSERT_EQ
    // needs a void function and leaves only next(), not the test that called it.
    void next() {
        random.script = {0};
        exercise.drawTask(2);
        ASSERT_EQ(exercise.firstAddend() + exercise.secondAddend(), 11);
    }
    // Declared before exercise, because members are built in this order and exercise is
    // constructed from it.
    ScriptedRandom random;
    Exercise exercise{random};
};

TEST_F(CountTest, RewardsEveryFifthAndEndsTheSeriesAtTwentyFive) {
    for (int n = 1; n <= 25; ++n) {
        const Verdict v = exercise.judge("11");
        EXPECT_EQ(v.count, n);
        if (n == 25) {
            EXPECT_EQ(v.kind, Verdict::Kind::SeriesEnd);
            EXPECT_EQ(v.picture, "./bilder/bilder_richtige_25.bmp");
        } else if (n % 5 == 0) {
            EXPECT_EQ(v.kind, Verdict::Kind::StageEnd) << n;
            // The number has two digits: n = 5 gives "05", n = 10 stays "10".
            EXPECT_EQ(v.picture, "./bilder/bilder_richtige_" + std::string(n < 10 ? "0" : "") +
                                     std::to_string(n) + ".bmp");
        } else {
            EXPECT_EQ(v.kind, Verdict::Kind::NextTask) << n;
            EXPECT_TRUE(v.picture.empty());
        }
        next();
    }
    EXPECT_EQ(exercise.correctCount(), 0);
    EXPECT_EQ(exercise.judge("11").count, 1) << "a new series counts from 1";
}

TEST_F(CountTest, AWrongAnswerIsNeitherCountedNorHeldAgainst) {
    exercise.judge("11");
    next();
    const Verdict v = exercise.judge("12");
    EXPECT_EQ(v.kind, Verdict::Kind::Wrong);
    EXPECT_EQ(v.count, 1);
    EXPECT_EQ(exercise.correctCount(), 1);
    EXPECT_EQ(exercise.judge("11").count, 2) << "the same task may still be answered";
}

TEST_F(CountTest, TextThatIsNoNumberChangesNothing) {
    exercise.judge("11");
    next();
    // A wrong answer comes first, so the texts below meet a task already tried once, with the
    // count at 1.
    exercise.judge("10");
    // "11 " holds the right sum, yet its trailing space makes it no number.
    for (const char* text : {"?", "", "11 ", "elf"}) {
        EXPECT_THROW(exercise.judge(text), ConversionError) << text;
        EXPECT_EQ(exercise.firstAddend(), 7);
        EXPECT_EQ(exercise.correctCount(), 1);
        EXPECT_EQ(exercise.secondAddend(), 4);
    }
}

TEST_F(CountTest, NumbersAtTheEdgesOfTheRangeAreJustWrong) {
    // The first two are the limits of a 32-bit int and must still convert; "-11" shows that the
    // sign is not dropped.
    for (const char* text : {"2147483647", "-2147483648", "-11"}) {
        EXPECT_EQ(exercise.judge(text).kind, Verdict::Kind::Wrong) << text;
    }
    EXPECT_EQ(exercise.correctCount(), 0);
}

TEST_F(CountTest, StopStartsTheCountAgain) {
    for (int n = 0; n < 7; ++n) {
        exercise.judge("11");
    }
    exercise.resetCount();
    EXPECT_EQ(exercise.correctCount(), 0);
    EXPECT_EQ(exercise.judge("11").count, 1);
}

} // namespace
