// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormDriver.h"

#include <QApplication>
#include <QTest>

class StopTest : public QObject {
    Q_OBJECT
private slots:
    void stopOnATaskReturnsToTheStartWithTheNewLevelNext() {
        FormDriver d;
        TForm1& f = d.form();
        d.press(Qt::Key_Return);
        d.answerRight();
        d.answerRight();
        d.click(f.BtStop);
        EXPECT_SCREEN(d, Screen::StartAfterStop);
        QCOMPARE(f.BtStart->text(), QStringLiteral("Start"));
        QCOMPARE(f.Image1->Picture().size(), QSize(400, 220));
        QCOMPARE(f.RadioGroup1->ItemIndex(), 4);
        QCOMPARE(f.State().richtige(), 0);
        QCOMPARE(QApplication::focusWidget(), f.BtStart);

        d.chooseLevel(0);
        QCOMPARE(f.RadioGroup1->ItemIndex(), 0);
        d.click(f.BtStart);
        EXPECT_SCREEN(d, Screen::Task);
        QCOMPARE(f.Lb3->text(), QStringLiteral("5"));
        QCOMPARE(f.Edit2->text(), QStringLiteral("0"));
        QCOMPARE(d.boxes.take(), QStringList());
    }

    void stopOnARewardReturnsToTheStartAndCountsFromZero() {
        FormDriver d;
        TForm1& f = d.form();
        d.chooseLevel(7);
        d.click(f.BtStart);
        for (int n = 0; n < 5; ++n) {
            d.answerRight();
        }
        EXPECT_SCREEN(d, Screen::Reward);
        d.click(f.BtStop);
        EXPECT_SCREEN(d, Screen::StartAfterStop);
        QCOMPARE(f.RadioGroup1->ItemIndex(), 7);
        QVERIFY(f.RadioGroup1->Item(7)->isChecked());
        d.press(Qt::Key_Return);
        EXPECT_SCREEN(d, Screen::Task);
        QCOMPARE(f.BtStart->text(), QStringLiteral("Start"));
        QCOMPARE(f.Edit2->text(), QStringLiteral("0"));
        const int first = f.Lb3->text().toInt();
        QVERIFY(first >= 6 && first <= 9);
    }
};

QTEST_MAIN(StopTest)
#include "StopTest.moc"
