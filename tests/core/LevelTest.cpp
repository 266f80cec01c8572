// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Level.h"
#include "Exercise.h"
#include "ScriptedRandom.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Checks the table of levels and that Exercise keeps its task when drawTask throws. ScriptedRandom
// replaces chance, and both failure tests first draw a good task, 7 and 5, which must survive.
TEST(Levels, AreOfferedInTheirOrderWithNineSelected) {
    const std::vector<std::string> labels{
        "5", "6", "7", "8", "9", "8, 9", "7, 8, 9", "6, 7, 8, 9", "5, 6, 7, 8, 9"};
    ASSERT_EQ(Level::all().size(), labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(Level::all()[i].label, labels[i]);
    }
    EXPECT_EQ(Level::all()[Level::kDefaultIndex].label, "9");
}

TEST(Levels, AnUnknownLevelIsRefusedAndTheTaskStays) {
    ScriptedRandom random;
    random.script = {1};
    Exercise exercise(random);
    exercise.drawTask(2);
    for (int bad : {-1, Level::kCount}) {
        // The script is used up by now, and its plain logic_error would not satisfy out_of_range:
        // the level has to be refused before anything is drawn.
        EXPECT_THROW(exercise.drawTask(bad), std::out_of_range);
        EXPECT_EQ(exercise.firstAddend(), 7);
        EXPECT_EQ(exercise.secondAddend(), 5);
    }
}

TEST(Levels, ADrawThatFailsHalfwayLeavesTheWholeTask) {
    ScriptedRandom random;
    random.script = {1};
    Exercise exercise(random);
    exercise.drawTask(2);
    random.script = {4}; // the first addend 9 of the mixed level, then nothing
    // The second draw throws after the first has succeeded, so a 9 stored too early would show in
    // the first addend below.
    EXPECT_THROW(exercise.drawTask(Level::kCount - 1), std::logic_error);
    EXPECT_EQ(exercise.firstAddend(), 7);
    EXPECT_EQ(exercise.secondAddend(), 5);
}

} // namespace
