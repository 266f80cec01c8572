// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks the picture set the build drew: every picture the program can ask
// for is there, as an uncompressed 24-bit Windows bitmap that fits its box.
#include "BoxSizes.h"
#include "Exercise.h"
#include "PicturePaths.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Asks the program's own path functions for each picture, pairs it with the box it is shown in,
// and runs one test per pair that reads the whole file and checks its header fields. The paths are
// relative, so the tests have to run in the folder that contains bilder.
struct Expected {
    std::string path;
    BoxSizes::Size box;
};

// Shown in test names and failures instead of the structure's raw bytes.
void PrintTo(const Expected& e, std::ostream* out) {
    *out << e.path << " in " << e.box.width << "x" << e.box.height;
}

std::vector<Expected> everyPicture() {
    std::vector<Expected> all{{PicturePaths::startPicture(), BoxSizes::kLarge}};
    for (const std::string& path : PicturePaths::quantityPictures()) {
        all.push_back({path, BoxSizes::kSmall});
    }
    // Starts at one full stage because rewardPicture throws for 0.
    for (int count = Exercise::kStageLength; count <= Exercise::kSeriesLength;
         count += Exercise::kStageLength) {
        all.push_back({PicturePaths::rewardPicture(count), BoxSizes::kLarge});
    }
    return all;
}

// Reads a little-endian number of at most four bytes, from the last byte to the first so that the
// highest ends up on top: 36 00 00 00 in hex gives 54. A position past the end makes at() throw.
std::uint32_t le(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        v = (v << 8) | b.at(at + static_cast<std::size_t>(i));
    }
    return v;
}

class PictureSet : public ::testing::TestWithParam<Expected> {};

TEST_P(PictureSet, IsAnUncompressed24BitBitmapThatFitsItsBox) {
    const Expected& e = GetParam();
    std::ifstream file(e.path, std::ios::binary);
    ASSERT_TRUE(file) << e.path << " is missing";
    const std::vector<unsigned char> b{std::istreambuf_iterator<char>(file), {}};
    // The file header takes 14 bytes and the info header 40. A shorter file ends the test here,
    // before the unchecked b[0] and b[1] are read.
    ASSERT_GE(b.size(), 54u);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(le(b, 2, 4), b.size()) << "declared file size";
    EXPECT_EQ(le(b, 14, 4), 40u) << "plain info header";
    const auto width = static_cast<int>(le(b, 18, 4));
    const auto height = static_cast<int>(le(b, 22, 4));
    EXPECT_EQ(le(b, 28, 2), 24u) << "bits per pixel";
    EXPECT_EQ(le(b, 30, 4), 0u) << "no compression";
    EXPECT_GT(width, 0);
    // A bitmap stored from the top down carries a negative height, so this also demands rows
    // stored from the bottom up.
    EXPECT_GT(height, 0);
    EXPECT_LE(width, e.box.width);
    EXPECT_LE(height, e.box.height);
    // Each row is padded to a multiple of four bytes: a width of 101 needs 303 bytes and takes
    // (303 + 3) / 4 * 4 = 304.
    const std::size_t row = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    EXPECT_GE(b.size(), le(b, 10, 4) + row * static_cast<std::size_t>(height)) << "pixel data";
}

INSTANTIATE_TEST_SUITE_P(Shipped, PictureSet, ::testing::ValuesIn(everyPicture()),
                         [](const auto& info) {
                             // Cuts the nine characters of "./bilder/" and then the four of
                             // ".bmp", so "./bilder/07.bmp" becomes Picture_07. GoogleTest allows
                             // only letters, digits and underscores in these names, which rules
                             // out the path itself.
                             std::string name = info.param.path.substr(9);
                             name = name.substr(0, name.size() - 4);
                             return "Picture_" + name;
                         });

} // namespace
