// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Exercise.h"
#include "Level.h"
#include "RandomSource.h"
#include "RulesTest.h"

#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// Answers a fixed prefix of draws, then 0, and records every request, so a
// test can walk every path the draw can take and weigh each one.
class PathRandom : public RandomSource {
public:
    explicit PathRandom(std::vector<int> prefix) : prefix_(std::move(prefix)) {}
    int draw(int n) override {
        // The number of draws taken so far is the index of this one. With the prefix {2, 1} the
        // draws give 2, 1, 0, 0 and so on.
        const int value = taken.size() < prefix_.size() ? prefix_[taken.size()] : 0;
        taken.push_back(value);
        ranges.push_back(n);
        return value;
    }
    // Does nothing, so a reseed during the exercise cannot disturb the path being walked.
    void reseed() override {}
    // Runs parallel to `ranges`: taken[i] is the answer to the request for ranges[i] values.
    std::vector<int> taken;
    std::vector<int> ranges;

private:
    std::vector<int> prefix_;
};

using Task = std::pair<int, int>;

// Every task a level can ask, with its probability; `emptyDraw` is set
// where a draw was asked over no values.
std::map<Task, double> allTasks(int level, bool& emptyDraw) {
    std::map<Task, double> tasks;
    // Prefixes still to be walked. The empty one starts the search with the path on which each
    // draw is 0.
    std::vector<std::vector<int>> open{{}};
    while (!open.empty()) {
        // Copied, because pop_back destroys the element.
        const std::vector<int> prefix = open.back();
        open.pop_back();
        PathRandom random(prefix);
        Exercise exercise(random);
        exercise.drawTask(level);
        double weight = 1.0;
        for (std::size_t i = 0; i < random.ranges.size(); ++i) {
            // Noted and skipped, since dividing the weight by 0 would spoil it.
            if (random.ranges[i] < 1) {
                emptyDraw = true;
                continue;
            }
            // A path's chance is the product of its draws' chances: draws over 4 and then 5 values
            // give 1/20.
            weight /= random.ranges[i];
            // Branches only behind the prefix, since the values within it were branched when it
            // was made. That way each path is walked once. With ranges 2 and 3 the empty prefix
            // opens {1}, {0, 1} and {0, 2}, and {1} opens {1, 1} and {1, 2}: six paths in all.
            if (i >= prefix.size()) {
                for (int v = 1; v < random.ranges[i]; ++v) {
                    std::vector<int> next(random.taken.begin(), random.taken.begin() + i);
                    next.push_back(v);
                    open.push_back(next);
                }
            }
        }
        // Added up, because different paths may lead to the same task.
        tasks[{exercise.firstAddend(), exercise.secondAddend()}] += weight;
    }
    return tasks;
}

// The first addends a level's label lists: "6, 7, 8, 9" gives 6 to 9.
std::set<int> listedValues(int level) {
    std::set<int> values;
    std::istringstream label{std::string(Level::at(level).label)};
    std::string part;
    while (std::getline(label, part, ',')) {
        // stoi skips the blank that follows a comma in the label.
        values.insert(std::stoi(part));
    }
    return values;
}

} // namespace

class DrawTest : public QObject {
    Q_OBJECT

    static void everyLevel() {
        QTest::addColumn<int>("level");
        for (int level = 0; level < Level::kCount; ++level) {
            QTest::addRow("level %d", level) << level;
        }
    }

private slots:
    void asksExactlyTheTasksThatCrossTen_data() { everyLevel(); }
    void asksExactlyTheTasksThatCrossTen() {
        QFETCH(int, level);
        std::set<Task> expected;
        for (int first : listedValues(level)) {
            // The second addend runs from the smallest that reaches 11 up to 8: for 7 that is 4 to
            // 8, five tasks.
            for (int second = 11 - first; second <= 8; ++second) {
                expected.insert({first, second});
            }
        }
        bool emptyDraw = false;
        std::set<Task> asked;
        for (const auto& [task, weight] : allTasks(level, emptyDraw)) {
            asked.insert(task);
            QVERIFY(task.first + task.second >= 11);
        }
        QVERIFY2(!emptyDraw, "a draw over no values");
        // Equal sets rule out both a missing task and one too many.
        QVERIFY(asked == expected);
    }

    void everyListedFirstAddendIsEquallyLikely_data() { everyLevel(); }
    void everyListedFirstAddendIsEquallyLikely() {
        QFETCH(int, level);
        bool emptyDraw = false;
        std::map<int, double> chance;
        for (const auto& [task, weight] : allTasks(level, emptyDraw)) {
            chance[task.first] += weight;
        }
        QVERIFY2(!emptyDraw, "a draw over no values");
        const std::set<int> listed = listedValues(level);
        // Compared before the lookups below, because chance[value] would add a missing addend with
        // 0.
        QCOMPARE(chance.size(), listed.size());
        for (int value : listed) {
            // The weights are rounded fractions, so their sum is compared with a small tolerance.
            // With four addends listed, each must come to 1/4.
            QVERIFY2(std::abs(chance[value] - 1.0 / static_cast<double>(listed.size())) < 1e-12,
                     qPrintable(QString::number(value)));
        }
    }
};

QTEST_APPLESS_MAIN(DrawTest)
#include "DrawTest.moc"
