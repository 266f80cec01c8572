// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Level.h"
#include "Exercise.h"
#include "RulesTest.h"
#include "ScriptedRandom.h"

#include <stdexcept>
#include <string>
#include <vector>

// Checks the list of levels, and that Exercise keeps its task when a new draw fails. The two
// failure tests first set up 7 + 5 from a scripted draw, provoke an exception and then compare
// both addends.
class LevelTest : public QObject {
    Q_OBJECT

private slots:
    void areOfferedInTheirOrderWithNineSelected() {
        const std::vector<std::string> labels{
            "5", "6", "7", "8", "9", "8, 9", "7, 8, 9", "6, 7, 8, 9", "5, 6, 7, 8, 9"};
        // A mismatch ends the test here, so the loop cannot index past a shorter list.
        QCOMPARE(Level::all().size(), labels.size());
        for (std::size_t i = 0; i < labels.size(); ++i) {
            QCOMPARE(std::string(Level::all()[i].label), labels[i]);
        }
        QCOMPARE(std::string(Level::all()[Level::kDefaultIndex].label), std::string("9"));
    }

    void anUnknownLevelIsRefusedAndTheTaskStays_data() {
        QTest::addColumn<int>("level");
        QTest::newRow("below") << -1;
        // With -1, the two nearest indexes outside the valid range, whose last is kCount - 1.
        QTest::newRow("above") << int(Level::kCount);
    }
    void anUnknownLevelIsRefusedAndTheTaskStays() {
        QFETCH(int, level);
        ScriptedRandom random;
        random.script = {1};
        Exercise exercise(random);
        exercise.drawTask(2);
        // An empty script throws a plain std::logic_error, which does not pass for
        // std::out_of_range.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, exercise.drawTask(level));
        QCOMPARE(exercise.firstAddend(), 7);
        QCOMPARE(exercise.secondAddend(), 5);
    }

    void aDrawThatFailsHalfwayLeavesTheWholeTask() {
        ScriptedRandom random;
        random.script = {1};
        Exercise exercise(random);
        exercise.drawTask(2);
        random.script = {4}; // the first addend 9 of the mixed level, then nothing
        // The second request finds the script empty and throws; the 9 already drawn must not
        // replace the 7.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, exercise.drawTask(Level::kCount - 1));
        QCOMPARE(exercise.firstAddend(), 7);
        QCOMPARE(exercise.secondAddend(), 5);
    }
};

QTEST_APPLESS_MAIN(LevelTest)
#include "LevelTest.moc"
