// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PicturePaths.h"

#include <gtest/gtest.h>

#include <stdexcept>

// Holds the paths of the quantity, start and reward pictures to literal texts, all relative to the
// current folder.
TEST(PicturePaths, QuantityPicturesAreNamedWithTwoDigits) {
    const auto table = PicturePaths::quantityPictures();
    EXPECT_EQ(table[0], "./bilder/00.bmp");
    EXPECT_EQ(table[7], "./bilder/07.bmp");
    EXPECT_EQ(table[9], "./bilder/09.bmp");
    EXPECT_EQ(table[10], "./bilder/10.bmp");
}

TEST(PicturePaths, StartAndRewardPictures) {
    EXPECT_EQ(PicturePaths::startPicture(), "./bilder/bild_start.bmp");
    EXPECT_EQ(PicturePaths::rewardPicture(5), "./bilder/bilder_richtige_05.bmp");
    EXPECT_EQ(PicturePaths::rewardPicture(20), "./bilder/bilder_richtige_20.bmp");
    EXPECT_EQ(PicturePaths::rewardPicture(25), "./bilder/bilder_richtige_25.bmp");
    // 0 and 30 are multiples of five like the accepted counts, so divisibility alone must not be
    // enough for a reward picture.
    for (int count : {0, 4, 7, 30}) {
        EXPECT_THROW(PicturePaths::rewardPicture(count), std::out_of_range) << count;
    }
}
