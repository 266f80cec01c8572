// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Exercise.h"

#include "IntegerText.h"
#include "Level.h"
#include "PicturePaths.h"

void Exercise::drawTask(int level) {
    const Level& chosen = Level::at(level);
    const int first = chosen.lowest + (chosen.count > 1 ? random_.draw(chosen.count) : 0);
    const int second = random_.draw(first - 2) + 11 - first;
    // Only a task drawn whole replaces the one shown.
    firstAddend_ = first;
    secondAddend_ = second;
}

Verdict Exercise::judge(const std::string& answerText) {
    const std::int32_t answer = IntegerText::parse(answerText);
    // Widened: a typed number near the 32-bit limits must not overflow the comparison.
    if (static_cast<std::int64_t>(firstAddend_) + secondAddend_ != answer) {
        return {Verdict::Kind::Wrong, correctCount_, {}};
    }
    ++correctCount_;
    const int count = correctCount_;
    if (count >= kSeriesLength) {
        correctCount_ = 0;
        return {Verdict::Kind::SeriesEnd, count, PicturePaths::rewardPicture(kSeriesLength)};
    }
    if (count % kStageLength == 0) {
        return {Verdict::Kind::StageEnd, count, PicturePaths::rewardPicture(count)};
    }
    return {Verdict::Kind::NextTask, count, {}};
}
