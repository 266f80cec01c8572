// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowDriver.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

namespace {
// How many series the soak plays; SOAK_SERIES shortens it for slow builds.
int seriesCount() {
    const int fromEnv = qEnvironmentVariableIntValue("SOAK_SERIES");
    return fromEnv > 0 ? fromEnv : 1000;
}
} // namespace

class SoakTest : public QObject {
    Q_OBJECT
private slots:
    // A seeded random mix of right, wrong and non-numeric answers, Weiter
    // and Stop at random moments. After every step the screen matches its
    // table and the count shown is the true one.
    void manySeriesKeepTheirCount() {
        WindowDriver d;
        ExerciseWindow& window = d.window();
        const WindowElements& e = d.elements();
        QRandomGenerator random(20261214);
        int count = 0;
        int finished = 0;
        int stopped = 0;
        for (int series = 0; series < seriesCount(); ++series) {
            d.chooseLevel(static_cast<int>(random.bounded(9)));
            d.click(e.startButton);
            count = 0;
            Screen screen = Screen::Task;
            while (screen == Screen::Task || screen == Screen::Reward) {
                const int roll = static_cast<int>(random.bounded(100));
                if (roll < 2) {
                    d.click(e.stopButton);
                    screen = Screen::StartAfterStop;
                    count = 0;
                    ++stopped;
                } else if (screen == Screen::Reward) {
                    d.press(Qt::Key_Tab);
                    d.press(Qt::Key_Return);
                    screen = Screen::Task;
                } else if (roll < 70) {
                    d.answerRight();
                    ++count;
                    screen = count == 25      ? Screen::Final
                             : count % 5 == 0 ? Screen::Reward
                                              : Screen::Task;
                } else if (roll < 90) {
                    d.answerWrong();
                } else {
                    d.type(QStringLiteral("x"));
                    d.press(Qt::Key_Return);
                    QCOMPARE(d.boxes.take().size(), 1);
                    // The child marks the text to type over it.
                    d.press(Qt::Key_A, Qt::ControlModifier);
                }
                ASSERT_SCREEN(d, screen);
                if (screen == Screen::Task || screen == Screen::Reward) {
                    QCOMPARE(e.countField->text(), QString::number(count));
                }
                QCOMPARE(window.exercise().correctCount(), screen == Screen::Final ? 0 : count);
            }
            if (screen == Screen::Final) {
                ++finished;
                // The final screen hides the level choice; Stop is not offered
                // there, so a new series goes through Start and Stop.
                d.click(e.startButton);
                d.click(e.stopButton);
            }
        }
        QCOMPARE(d.boxes.take(), QStringList());
        qInfo("%d series finished, %d stopped", finished, stopped);
        QVERIFY(finished > 0 && stopped > 0);
    }

    void closingTheWindowOnAnyScreenEndsTheProgram_data() {
        QTest::addColumn<int>("rightAnswers");
        QTest::addColumn<bool>("stop");
        QTest::newRow("start") << -1 << false;
        QTest::newRow("start after Stop") << 0 << true;
        QTest::newRow("task") << 3 << false;
        QTest::newRow("reward") << 5 << false;
        QTest::newRow("final") << 25 << false;
    }
    void closingTheWindowOnAnyScreenEndsTheProgram() {
        QFETCH(int, rightAnswers);
        QFETCH(bool, stop);
        WindowDriver d;
        ExerciseWindow& window = d.window();
        const WindowElements& e = d.elements();
        if (rightAnswers >= 0) {
            d.press(Qt::Key_Return);
        }
        for (int n = 1; n <= rightAnswers; ++n) {
            d.answerRight();
            if (n % 5 == 0 && n < rightAnswers) {
                d.click(e.startButton);
            }
        }
        if (stop) {
            d.click(e.stopButton);
        }
        // The window system's close, as the frame's close button sends it.
        QTimer::singleShot(0, window.windowHandle(), [&window] { window.windowHandle()->close(); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!window.isVisible());
        QCOMPARE(d.boxes.take(), QStringList());
    }
};

QTEST_MAIN(SoakTest)
#include "SoakTest.moc"
