// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks the picture set the build drew: every picture the program can ask
// for is there, as an uncompressed 24-bit Windows bitmap that fits its box.
#include "BoxSizes.h"
#include "Exercise.h"
#include "PicturePaths.h"
#include "RulesTest.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Opens the picture files by the paths PicturePaths gives and checks their bitmap headers and
// amount of pixel data against the box. The data function pairs each path with its box, and the
// test reads the whole file and decodes its fields through le. That helper joins bytes from the
// last to the first, so the hex bytes 18 00 give 24, and an offset past the end throws.
std::uint32_t le(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        v = (v << 8) | b.at(at + static_cast<std::size_t>(i));
    }
    return v;
}

} // namespace

class PictureSetTest : public QObject {
    Q_OBJECT

private slots:
    void isAnUncompressed24BitBitmapThatFitsItsBox_data() {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<int>("boxWidth");
        QTest::addColumn<int>("boxHeight");
        const auto row = [](const std::string& path, BoxSizes::Size box) {
            QTest::newRow(path.c_str())
                << QByteArray::fromStdString(path) << box.width << box.height;
        };
        row(PicturePaths::startPicture(), BoxSizes::kLarge);
        for (const std::string& path : PicturePaths::quantityPictures()) {
            row(path, BoxSizes::kSmall);
        }
        // Both ends count: the first reward comes after one stage, the last at the full series.
        for (int count = Exercise::kStageLength; count <= Exercise::kSeriesLength;
             count += Exercise::kStageLength) {
            row(PicturePaths::rewardPicture(count), BoxSizes::kLarge);
        }
    }
    void isAnUncompressed24BitBitmapThatFitsItsBox() {
        QFETCH(QByteArray, path);
        QFETCH(int, boxWidth);
        QFETCH(int, boxHeight);
        // The paths are relative, so the current folder must be the one that holds bilder.
        std::ifstream file(path.toStdString(), std::ios::binary);
        QVERIFY2(file, "missing");
        const std::vector<unsigned char> b{std::istreambuf_iterator<char>(file), {}};
        // 14 bytes of file header and 40 of info header; the fixed offsets read below all lie
        // within them.
        QVERIFY(b.size() >= 54u);
        QCOMPARE(char(b[0]), 'B');
        QCOMPARE(char(b[1]), 'M');
        QCOMPARE(le(b, 2, 4), b.size()); // the declared file size
        QCOMPARE(le(b, 14, 4), 40u);     // a plain info header
        QCOMPARE(le(b, 28, 2), 24u);     // bits per pixel
        QCOMPARE(le(b, 30, 4), 0u);      // no compression
        const auto width = static_cast<int>(le(b, 18, 4));
        // A bitmap stored from the top down has a negative height and so fails the check for more
        // than 0.
        const auto height = static_cast<int>(le(b, 22, 4));
        QVERIFY(width > 0 && width <= boxWidth);
        QVERIFY(height > 0 && height <= boxHeight);
        // Rows are padded to a multiple of four bytes: 5 pixels take 15 bytes, and (15 + 3) / 4 *
        // 4 gives 16.
        const std::size_t row = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
        QVERIFY2(b.size() >= le(b, 10, 4) + row * static_cast<std::size_t>(height), "pixel data");
    }
};

QTEST_APPLESS_MAIN(PictureSetTest)
#include "PictureSetTest.moc"
