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

    // Draws the next task for level index `auswahl` (0..8). The sum always
    // crosses ten: the second addend runs from 11 - first up to 8.
    void drawTask(int auswahl);

    // Judges the answer text against the current task and counts it.
    // Throws ConversionError, changing nothing, when the text is no number.
    Verdict judge(const std::string& answerText);

    // A stopped series begins again at 0.
    void resetCount() { richtige_ = 0; }

    int auswahl() const { return auswahl_; }
    int bild_nr() const { return bild_nr_; }
    int summand_1() const { return summand_1_; }
    int summand_2() const { return summand_2_; }
    std::int32_t eingabe() const { return eingabe_; }
    int richtige() const { return richtige_; }

private:
    RandomSource& random_;
    int auswahl_ = 0;
    int bild_nr_ = 0;
    int summand_1_ = 0;
    int summand_2_ = 0;
    std::int32_t eingabe_ = 0;
    int richtige_ = 0;
};
