// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PicturePaths.h"
#include "RulesTest.h"

#include <stdexcept>
#include <string>

// Compares the picture paths with the exact strings expected, for the quantity table, the start
// picture and the reward pictures. Counts without a reward picture are fed in as data rows, each
// of which must end in an exception.
class PicturePathsTest : public QObject {
    Q_OBJECT

private slots:
    void quantityPicturesAreNamedWithTwoDigits() {
        const auto table = PicturePaths::quantityPictures();
        QCOMPARE(table[0], std::string("./bilder/00.bmp"));
        // A single digit gets a leading zero, while 10 below already fills both places.
        QCOMPARE(table[7], std::string("./bilder/07.bmp"));
        QCOMPARE(table[9], std::string("./bilder/09.bmp"));
        QCOMPARE(table[10], std::string("./bilder/10.bmp"));
    }

    void startAndRewardPictures() {
        QCOMPARE(PicturePaths::startPicture(), std::string("./bilder/bild_start.bmp"));
        QCOMPARE(PicturePaths::rewardPicture(5), std::string("./bilder/bilder_richtige_05.bmp"));
        QCOMPARE(PicturePaths::rewardPicture(20), std::string("./bilder/bilder_richtige_20.bmp"));
        QCOMPARE(PicturePaths::rewardPicture(25), std::string("./bilder/bilder_richtige_25.bmp"));
    }

    void noRewardPictureBetweenTheStages_data() {
        QTest::addColumn<int>("count");
        // 4 lies just below the first stage, 7 between 5 and 10, and 0 and 30 outside the run from
        // 5 to 25.
        for (int count : {0, 4, 7, 30}) {
            QTest::addRow("%d", count) << count;
        }
    }
    void noRewardPictureBetweenTheStages() {
        QFETCH(int, count);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, PicturePaths::rewardPicture(count));
    }
};

QTEST_APPLESS_MAIN(PicturePathsTest)
#include "PicturePathsTest.moc"
