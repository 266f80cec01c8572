// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Exercise.h"

#include "IntegerText.h"
#include "Level.h"
#include "PicturePaths.h"

void Exercise::drawTask(int auswahl) {
    const Level& level = Level::at(auswahl);
    auswahl_ = auswahl;
    bild_nr_ = level.lowest + (level.count > 1 ? random_.draw(level.count) : 0);
    summand_1_ = bild_nr_;
    summand_2_ = random_.draw(summand_1_ - 2) + 11 - summand_1_;
}

Verdict Exercise::judge(const std::string& answerText) {
    eingabe_ = IntegerText::parse(answerText);
    // Widened: a typed number near the 32-bit limits must not overflow the comparison.
    if (static_cast<std::int64_t>(summand_1_) + summand_2_ != eingabe_) {
        return {Verdict::Kind::Wrong, richtige_, {}};
    }
    ++richtige_;
    const int count = richtige_;
    if (count >= kSeriesLength) {
        richtige_ = 0;
        return {Verdict::Kind::SeriesEnd, count, PicturePaths::rewardPicture(kSeriesLength)};
    }
    if (count % kStageLength == 0) {
        return {Verdict::Kind::StageEnd, count, PicturePaths::rewardPicture(count)};
    }
    return {Verdict::Kind::NextTask, count, {}};
}
