// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormDriver.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void tabReachesTheSelectedLevelAndArrowsMoveIt() {
        FormDriver d;
        TForm1& f = d.form();
        d.press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.RadioGroup1->Item(4));
        d.press(Qt::Key_Up);
        QCOMPARE(f.RadioGroup1->ItemIndex(), 3);
        QCOMPARE(QApplication::focusWidget(), f.RadioGroup1->Item(3));
        d.press(Qt::Key_Down);
        d.press(Qt::Key_Down);
        QCOMPARE(f.RadioGroup1->ItemIndex(), 5);
        // Leaving and coming back lands on the new choice, not the first item.
        d.press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.BtStart);
        d.press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.RadioGroup1->Item(5));
        d.press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), f.BtStart);
        d.press(Qt::Key_Space);
        EXPECT_SCREEN(d, Screen::Task);
        const int first = f.Lb3->text().toInt();
        QVERIFY(first == 8 || first == 9);
    }

    void theArrowsGoRoundAtTheEnds() {
        FormDriver d;
        TForm1& f = d.form();
        f.RadioGroup1->SetItemIndex(8);
        d.press(Qt::Key_Tab);
        d.press(Qt::Key_Down);
        QCOMPARE(f.RadioGroup1->ItemIndex(), 0);
        d.press(Qt::Key_Left);
        QCOMPARE(f.RadioGroup1->ItemIndex(), 8);
    }

    // Only a fresh press clicks: a key held down from before must not.
    void aRepeatedEnterDoesNotClickTheButton() {
        FormDriver d;
        TForm1& f = d.form();
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(f.BtStart, &repeat);
        d.boxes.settle();
        EXPECT_SCREEN(d, Screen::Start);
        d.press(Qt::Key_Return);
        EXPECT_SCREEN(d, Screen::Task);
    }

    // The count is shown, never typed: a click into it and keys change nothing.
    void theCountCannotBeTypedOver() {
        FormDriver d;
        TForm1& f = d.form();
        d.press(Qt::Key_Return);
        d.answerRight();
        d.click(f.Edit2);
        d.press(Qt::Key_End);
        d.press(Qt::Key_Backspace);
        d.type(QStringLiteral("24"));
        d.press(Qt::Key_Return);
        QCOMPARE(f.Edit2->text(), QStringLiteral("1"));
        QCOMPARE(d.boxes.take(), QStringList());
        EXPECT_SCREEN(d, Screen::Task);
    }

    // A click or tap on the count leaves the keyboard with the answer field;
    // Tab still goes through the elements as laid out.
    void aClickOnTheCountKeepsTheAnswerField() {
        FormDriver d;
        TForm1& f = d.form();
        d.press(Qt::Key_Return);
        d.click(f.Edit2);
        QCOMPARE(QApplication::focusWidget(), f.Edit1);
        d.answerRight();
        QCOMPARE(f.Edit2->text(), QStringLiteral("1"));
        d.press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.BtStop);
        d.press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.Edit2);
    }
};

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
