// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowDriver.h"

#include <QApplication>
#include <QTest>

// Drives a real window through WindowDriver with key presses and checks what the child would see:
// the screen, the count, the picture size, the focus and the message boxes. One test walks a whole
// series in a single window, so each step builds on the state the last one left. The other is run
// once for each row of its data function, with a fresh window each time.
class SeriesTest : public QObject {
    Q_OBJECT
private slots:
    // 25 right answers with a wrong one among them and Weiter at each
    // reward, all by keyboard, then a new series from the final screen.
    void aWholeSeriesByKeyboard() {
        WindowDriver d;
        ExerciseWindow& window = d.window();
        const WindowElements& e = d.elements();
        d.press(Qt::Key_Return);
        for (int n = 1; n <= 25; ++n) {
            // The wrong answer comes before the right one of the same round, so the count must
            // still be 2 here and reach 3 only after answerRight.
            if (n == 3) {
                d.answerWrong();
                ASSERT_SCREEN(d, Screen::Task);
                QCOMPARE(e.countField->text(), QString::number(n - 1));
            }
            d.answerRight();
            // Tested before the multiples of five, because 25 is one too but must lead to the
            // final screen. The exercise's own count is already back at 0 there.
            if (n == 25) {
                ASSERT_SCREEN(d, Screen::Final);
                QCOMPARE(window.exercise().correctCount(), 0);
            } else if (n % 5 == 0) {
                ASSERT_SCREEN(d, Screen::Reward);
                QCOMPARE(e.countField->text(), QString::number(n));
                QCOMPARE(e.picture->picture().size(), QSize(400, 220));
                // A second Enter must not skip the reward picture.
                QVERIFY(QApplication::focusWidget() != e.startButton);
                d.press(Qt::Key_Return);
                ASSERT_SCREEN(d, Screen::Reward);
                d.press(Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), e.startButton);
                d.press(Qt::Key_Return);
                ASSERT_SCREEN(d, Screen::Task);
                QCOMPARE(e.countField->text(), QString::number(n));
            } else {
                ASSERT_SCREEN(d, Screen::Task);
                QCOMPARE(e.countField->text(), QString::number(n));
            }
            // After a reward this runs on the task that Weiter brought up, so it also covers the
            // focus coming back from the button. With the "?" selected, the next typed digit
            // replaces it.
            if (e.answerField->isVisible()) {
                QCOMPARE(e.firstAddend->text(), QStringLiteral("9"));
                QCOMPARE(e.answerField->selectedText(), QStringLiteral("?"));
                QCOMPARE(QApplication::focusWidget(), e.answerField);
            }
        }
        QCOMPARE(e.picture->picture().size(), QSize(400, 220));
        QVERIFY(QApplication::focusWidget() != e.startButton);
        d.press(Qt::Key_Tab);
        d.press(Qt::Key_Return);
        ASSERT_SCREEN(d, Screen::Task);
        QCOMPARE(e.countField->text(), QStringLiteral("0"));
        QCOMPARE(e.firstAddend->text(), QStringLiteral("9"));
        QCOMPARE(d.boxes.take(), QStringList());
    }

    void answerTexts_data() {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("counts");
        const auto row = [](const char* name, const char* prefix, const char* suffix, Qt::Key key,
                            bool counts) {
            // The values must follow the order of the addColumn calls; the key travels as an int
            // and is cast back in the test.
            QTest::newRow(name) << QString::fromLatin1(prefix) << QString::fromLatin1(suffix)
                                << int(key) << counts;
        };
        // Which texts are numbers is the core's table; these rows show that
        // both Enter keys judge the text exactly as typed, nothing trimmed.
        row("plain", "", "", Qt::Key_Return, true);
        row("keypad Enter", "", "", Qt::Key_Enter, true);
        row("blank after", "", " ", Qt::Key_Return, false);
    }
    void answerTexts() {
        QFETCH(QString, prefix);
        QFETCH(QString, suffix);
        QFETCH(int, key);
        QFETCH(bool, counts);
        WindowDriver d;
        const WindowElements& e = d.elements();
        d.press(Qt::Key_Return);
        // The sum is read from the window, so the rows hold for whatever task is asked: a sum of
        // 14 gives "14 " in the last row.
        const QString typed = prefix + QString::number(d.shownSum()) + suffix;
        d.type(typed);
        d.press(Qt::Key(key));
        const QStringList boxes = d.boxes.take();
        if (counts) {
            QCOMPARE(boxes, QStringList());
            QCOMPARE(e.countField->text(), QStringLiteral("1"));
            QCOMPARE(e.answerField->text(), QStringLiteral("?"));
        } else {
            // The box quotes the text with its blank, and the rejected text stays in the field
            // uncounted.
            QCOMPARE(boxes, QStringList{"'" + typed + "' ist kein gültiger Integerwert"});
            QCOMPARE(e.countField->text(), QStringLiteral("0"));
            QCOMPARE(e.answerField->text(), typed);
        }
    }
};

QTEST_MAIN(SeriesTest)
#include "SeriesTest.moc"
