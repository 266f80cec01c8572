// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RandomSource.h"
#include "Verdict.h"

#include <cstdint>
#include <string>

// The state of the exercise for the whole run and the rules that change it:
// drawing a task for the chosen level and judging a typed answer.
class Exercise {
public:
    static constexpr int kStageLength = 5;
    static constexpr int kSeriesLength = 25;

    explicit Exercise(RandomSource& random) : random_(random) {}

    // Draws the next task for level index `level` (0..8). The sum always
    // crosses ten: the second addend runs from 11 - first up to 8.
    void drawTask(int level);

    // Judges the answer text against the current task and counts it.
    // Throws ConversionError, changing nothing, when the text is no number.
    Verdict judge(const std::string& answerText);

    // A stopped series begins again at 0.
    void resetCount() { correctCount_ = 0; }

    // The first addend, which is also the number of the task's quantity picture.
    int firstAddend() const { return firstAddend_; }
    int secondAddend() const { return secondAddend_; }
    // Right answers so far in this series.
    int correctCount() const { return correctCount_; }

private:
    RandomSource& random_;
    int firstAddend_ = 0;
    int secondAddend_ = 0;
    int correctCount_ = 0;
};
