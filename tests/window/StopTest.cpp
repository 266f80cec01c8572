// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowDriver.h"

#include <QApplication>
#include <QTest>

// Checks that Stop, on a task or on a reward, drops the running series and leads to a start screen
// that keeps the level. Each test drives a window of its own through WindowDriver, stops a series,
// then starts another in the same window to see the count begin at zero.
class StopTest : public QObject {
    Q_OBJECT
private slots:
    void stopOnATaskReturnsToTheStartWithTheNewLevelNext() {
        WindowDriver d;
        ExerciseWindow& window = d.window();
        const WindowElements& e = d.elements();
        d.press(Qt::Key_Return);
        d.answerRight();
        d.answerRight();
        d.click(e.stopButton);
        ASSERT_SCREEN(d, Screen::StartAfterStop);
        QCOMPARE(e.startButton->text(), QStringLiteral("Start"));
        QCOMPARE(e.picture->picture().size(), QSize(400, 220));
        // No level was chosen so far, so 4 is the window's own preset, which Stop leaves alone.
        QCOMPARE(e.levelChoice->checkedIndex(), 4);
        QCOMPARE(window.exercise().correctCount(), 0);
        QCOMPARE(QApplication::focusWidget(), e.startButton);

        d.chooseLevel(0);
        QCOMPARE(e.levelChoice->checkedIndex(), 0);
        d.click(e.startButton);
        ASSERT_SCREEN(d, Screen::Task);
        QCOMPARE(e.firstAddend->text(), QStringLiteral("5"));
        QCOMPARE(e.countField->text(), QStringLiteral("0"));
        QCOMPARE(d.boxes.take(), QStringList());
    }

    void stopOnARewardReturnsToTheStartAndCountsFromZero() {
        WindowDriver d;
        const WindowElements& e = d.elements();
        d.start(7);
        // The fifth right answer brings the reward; the count is then 5.
        for (int n = 0; n < 5; ++n) {
            d.answerRight();
        }
        ASSERT_SCREEN(d, Screen::Reward);
        d.click(e.stopButton);
        ASSERT_SCREEN(d, Screen::StartAfterStop);
        QCOMPARE(e.levelChoice->checkedIndex(), 7);
        QVERIFY(e.levelChoice->item(7)->isChecked());
        // Return works here because Stop leaves the focus on Start.
        d.press(Qt::Key_Return);
        ASSERT_SCREEN(d, Screen::Task);
        // The same button leads on from a reward, so its caption is checked too.
        QCOMPARE(e.startButton->text(), QStringLiteral("Start"));
        QCOMPARE(e.countField->text(), QStringLiteral("0"));
        const int first = e.firstAddend->text().toInt();
        // Index 7 allows a range, while index 0 above gives exactly 5.
        QVERIFY(first >= 6 && first <= 9);
    }
};

QTEST_MAIN(StopTest)
#include "StopTest.moc"
