// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowDriver.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTest>

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void tabReachesTheSelectedLevelAndArrowsMoveIt() {
        WindowDriver d;
        const WindowElements& e = d.elements();
        d.press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), e.levelChoice->item(4));
        d.press(Qt::Key_Up);
        QCOMPARE(e.levelChoice->checkedIndex(), 3);
        QCOMPARE(QApplication::focusWidget(), e.levelChoice->item(3));
        d.press(Qt::Key_Down);
        d.press(Qt::Key_Down);
        QCOMPARE(e.levelChoice->checkedIndex(), 5);
        // Leaving and coming back lands on the new choice, not the first item.
        d.press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), e.startButton);
        d.press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), e.levelChoice->item(5));
        d.press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), e.startButton);
        d.press(Qt::Key_Space);
        ASSERT_SCREEN(d, Screen::Task);
        const int first = e.firstAddend->text().toInt();
        QVERIFY(first == 8 || first == 9);
    }

    // A level chosen with the mouse is the one Tab and Backtab come back to.
    void aLevelChosenWithTheMouseTakesTheTab_data() {
        QTest::addColumn<int>("level");
        for (const int level : {0, 1, 3, 5, 8}) {
            QTest::addRow("%d", level) << level;
        }
    }
    void aLevelChosenWithTheMouseTakesTheTab() {
        QFETCH(int, level);
        WindowDriver d;
        const WindowElements& e = d.elements();
        d.chooseLevel(level);
        QCOMPARE(e.levelChoice->checkedIndex(), level);
        d.press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), e.startButton);
        d.press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), e.levelChoice->item(level));
        d.press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), e.startButton);
        d.press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), e.levelChoice->item(level));
    }

    void theArrowsGoRoundAtTheEnds() {
        WindowDriver d;
        const WindowElements& e = d.elements();
        e.levelChoice->setCheckedIndex(8);
        d.press(Qt::Key_Tab);
        d.press(Qt::Key_Down);
        QCOMPARE(e.levelChoice->checkedIndex(), 0);
        d.press(Qt::Key_Left);
        QCOMPARE(e.levelChoice->checkedIndex(), 8);
    }

    // Only a fresh press clicks: a key held down from before must not.
    void aRepeatedEnterDoesNotClickTheButton() {
        WindowDriver d;
        const WindowElements& e = d.elements();
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(e.startButton, &repeat);
        d.boxes.settle();
        ASSERT_SCREEN(d, Screen::Start);
        d.press(Qt::Key_Return);
        ASSERT_SCREEN(d, Screen::Task);
    }

    // Enter held down on the task's "?": each repeat is a release and a
    // press that the window system stamps alike, which Qt may hand on as
    // a fresh press. Only a press a child's finger could make answers.
    void aHeldEnterReadApartAnswersNothing_data() {
        QTest::addColumn<int>("pause"); // ms from the release to the next press
        QTest::addColumn<int>("boxes");
        QTest::newRow("the server's repeat, stamped alike") << 0 << 0;
        QTest::newRow("a repeat stamped a little later") << 5 << 0;
        QTest::newRow("a child pressing again") << 150 << 1;
    }
    void aHeldEnterReadApartAnswersNothing() {
        QFETCH(int, pause);
        QFETCH(int, boxes);
        WindowDriver d;
        const WindowElements& e = d.elements();
        d.press(Qt::Key_Return);
        ASSERT_SCREEN(d, Screen::Task);
        const auto send = [&](QEvent::Type type, quint64 at) {
            QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            key.setTimestamp(at);
            QApplication::sendEvent(e.answerField, &key);
        };
        send(QEvent::KeyRelease, 1000);
        send(QEvent::KeyPress, 1000 + pause);
        d.boxes.settle();
        QCOMPARE(d.boxes.take().size(), boxes);
        QCOMPARE(e.answerField->text(), QStringLiteral("?"));
    }

    // Digits that come through an input method (a browser's text field, an
    // on-screen keyboard) are typed as much as keys are: an Enter right
    // after them is a fresh one, however soon after the last.
    void anEnterAfterDigitsOfAnInputMethodAnswers() {
        WindowDriver d;
        const WindowElements& e = d.elements();
        d.press(Qt::Key_Return);
        ASSERT_SCREEN(d, Screen::Task);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        release.setTimestamp(1000);
        QApplication::sendEvent(e.answerField, &release);
        QInputMethodEvent typed;
        typed.setCommitString(QStringLiteral("12"));
        QApplication::sendEvent(e.answerField, &typed);
        QCOMPARE(e.answerField->text(), QStringLiteral("12"));
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        press.setTimestamp(1005);
        QApplication::sendEvent(e.answerField, &press);
        d.boxes.settle();
        // Judged: emptied as wrong, or the next task's "?".
        QVERIFY2(e.answerField->text() != QStringLiteral("12"), "the Enter answered nothing");
    }

    // The count is shown, never typed: a click into it and keys change nothing.
    void theCountCannotBeTypedOver() {
        WindowDriver d;
        const WindowElements& e = d.elements();
        d.press(Qt::Key_Return);
        d.answerRight();
        d.click(e.countField);
        d.press(Qt::Key_End);
        d.press(Qt::Key_Backspace);
        d.type(QStringLiteral("24"));
        d.press(Qt::Key_Return);
        QCOMPARE(e.countField->text(), QStringLiteral("1"));
        QCOMPARE(d.boxes.take(), QStringList());
        ASSERT_SCREEN(d, Screen::Task);
    }

    // A click or tap on the count leaves the keyboard with the answer field;
    // Tab still goes through the elements as laid out.
    void aClickOnTheCountKeepsTheAnswerField() {
        WindowDriver d;
        const WindowElements& e = d.elements();
        d.press(Qt::Key_Return);
        d.click(e.countField);
        QCOMPARE(QApplication::focusWidget(), e.answerField);
        d.answerRight();
        QCOMPARE(e.countField->text(), QStringLiteral("1"));
        d.press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), e.stopButton);
        d.press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), e.countField);
    }
};

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
