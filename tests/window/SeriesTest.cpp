// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormDriver.h"

#include <QApplication>
#include <QTest>

class SeriesTest : public QObject {
    Q_OBJECT
private slots:
    // 25 right answers with a wrong one among them and Weiter at each
    // reward, all by keyboard, then a new series from the final screen.
    void aWholeSeriesByKeyboard() {
        FormDriver d;
        TForm1& f = d.form();
        d.press(Qt::Key_Return);
        for (int n = 1; n <= 25; ++n) {
            if (n == 3) {
                d.answerWrong();
                EXPECT_SCREEN(d, Screen::Task);
                QCOMPARE(f.Edit2->text(), QString::number(n - 1));
            }
            d.answerRight();
            if (n == 25) {
                EXPECT_SCREEN(d, Screen::Final);
                QCOMPARE(f.State().richtige(), 0);
            } else if (n % 5 == 0) {
                EXPECT_SCREEN(d, Screen::Reward);
                QCOMPARE(f.Edit2->text(), QString::number(n));
                QCOMPARE(f.Image1->Picture().size(), QSize(400, 220));
                // A second Enter must not skip the reward picture.
                QVERIFY(QApplication::focusWidget() != f.BtStart);
                d.press(Qt::Key_Return);
                EXPECT_SCREEN(d, Screen::Reward);
                d.press(Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), f.BtStart);
                d.press(Qt::Key_Return);
                EXPECT_SCREEN(d, Screen::Task);
                QCOMPARE(f.Edit2->text(), QString::number(n));
            } else {
                EXPECT_SCREEN(d, Screen::Task);
                QCOMPARE(f.Edit2->text(), QString::number(n));
            }
            if (f.Edit1->isVisible()) {
                QCOMPARE(f.Lb3->text(), QStringLiteral("9"));
                QCOMPARE(f.Edit1->selectedText(), QStringLiteral("?"));
                QCOMPARE(QApplication::focusWidget(), f.Edit1);
            }
        }
        QCOMPARE(f.Image1->Picture().size(), QSize(400, 220));
        QVERIFY(QApplication::focusWidget() != f.BtStart);
        d.press(Qt::Key_Tab);
        d.press(Qt::Key_Return);
        EXPECT_SCREEN(d, Screen::Task);
        QCOMPARE(f.Edit2->text(), QStringLiteral("0"));
        QCOMPARE(f.Lb3->text(), QStringLiteral("9"));
        QCOMPARE(d.boxes.take(), QStringList());
    }

    void answerTexts_data() {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("counts");
        const auto row = [](const char* name, const char* prefix, const char* suffix, Qt::Key key,
                            bool counts) {
            QTest::newRow(name) << QString::fromLatin1(prefix) << QString::fromLatin1(suffix)
                                << int(key) << counts;
        };
        row("plain", "", "", Qt::Key_Return, true);
        row("keypad Enter", "", "", Qt::Key_Enter, true);
        row("blank before", " ", "", Qt::Key_Return, true);
        row("plus sign", "+", "", Qt::Key_Return, true);
        row("leading zero", "0", "", Qt::Key_Return, true);
        row("blank after", "", " ", Qt::Key_Return, false);
        row("letter after", "", "a", Qt::Key_Return, false);
    }
    void answerTexts() {
        QFETCH(QString, prefix);
        QFETCH(QString, suffix);
        QFETCH(int, key);
        QFETCH(bool, counts);
        FormDriver d;
        TForm1& f = d.form();
        d.press(Qt::Key_Return);
        const QString typed = prefix + QString::number(d.shownSum()) + suffix;
        d.type(typed);
        d.press(Qt::Key(key));
        const QStringList boxes = d.boxes.take();
        if (counts) {
            QCOMPARE(boxes, QStringList());
            QCOMPARE(f.Edit2->text(), QStringLiteral("1"));
            QCOMPARE(f.Edit1->text(), QStringLiteral("?"));
        } else {
            QCOMPARE(boxes, QStringList{"'" + typed + "' ist kein gültiger Integerwert"});
            QCOMPARE(f.Edit2->text(), QStringLiteral("0"));
            QCOMPARE(f.Edit1->text(), typed);
        }
    }
};

QTEST_MAIN(SeriesTest)
#include "SeriesTest.moc"
