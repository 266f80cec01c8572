// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormDriver.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTest>

namespace {
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

// How many pixels of the field, as drawn, are close to `colour`.
int pixelsNear(QWidget* widget, QColor colour) {
    const QImage image = widget->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (nearColour(image.pixelColor(x, y), colour, 60)) {
                ++count;
            }
        }
    }
    return count;
}
} // namespace

class ColourTest : public QObject {
    Q_OBJECT
private slots:
    void aWrongAnswerEmptiesTheFieldAndTypesOnInRed() {
        FormDriver d;
        TForm1& f = d.form();
        d.press(Qt::Key_Return);
        const QString task = f.Lb3->text() + "+" + f.Lb5->text();
        d.answerWrong();
        QCOMPARE(f.Edit1->text(), QString());
        QCOMPARE(f.Edit1->FontColor(), kRed);
        QCOMPARE(QApplication::focusWidget(), f.Edit1);
        QCOMPARE(f.Lb3->text() + "+" + f.Lb5->text(), task);
        d.type(QStringLiteral("88"));
        QVERIFY2(pixelsNear(f.Edit1, kRed) > 40, "the digits are drawn red");
        f.Edit1->clear();
        d.answerRight();
        QCOMPARE(f.Edit1->FontColor(), kBlack);
        QCOMPARE(f.Edit1->selectedText(), QStringLiteral("?"));
        d.type(QStringLiteral("88"));
        QCOMPARE(pixelsNear(f.Edit1, kRed), 0);
        QVERIFY2(pixelsNear(f.Edit1, kBlack) > 40, "the digits are drawn black");
    }

    void enterOnTheQuestionMarkReportsAndChangesNothing() {
        FormDriver d;
        TForm1& f = d.form();
        d.press(Qt::Key_Return);
        d.answerWrong();
        d.type(QStringLiteral("?"));
        const QString first = f.Lb3->text();
        const QString second = f.Lb5->text();
        d.press(Qt::Key_Return);
        QCOMPARE(d.boxes.icons, QList<QMessageBox::Icon>{QMessageBox::Critical});
        QCOMPARE(d.boxes.titles, QStringList{"Fehler"});
        QCOMPARE(d.boxes.take(), QStringList{"'?' ist kein gültiger Integerwert"});
        QCOMPARE(f.Edit1->text(), QStringLiteral("?"));
        QCOMPARE(f.Edit1->FontColor(), kRed);
        QCOMPARE(f.Lb3->text(), first);
        QCOMPARE(f.Lb5->text(), second);
        QCOMPARE(f.Edit2->text(), QStringLiteral("0"));
        EXPECT_SCREEN(d, Screen::Task);
        // An empty field after a wrong answer is no number either.
        d.press(Qt::Key_Backspace);
        d.press(Qt::Key_Return);
        QCOMPARE(d.boxes.take(), QStringList{"'' ist kein gültiger Integerwert"});
    }

    // Only a right answer that sets up a new task turns the field black: the
    // red of a wrong answer before a reward or the series end stays.
    void redOutlastsARewardAndTheSeriesEnd() {
        FormDriver d;
        TForm1& f = d.form();
        d.press(Qt::Key_Return);
        for (int n = 1; n <= 25; ++n) {
            if (n % 5 == 0) {
                d.answerWrong();
            }
            d.answerRight();
            if (n % 5 == 0) {
                QCOMPARE(f.Edit1->FontColor(), kRed);
                d.click(f.BtStart);
                QCOMPARE(f.Edit1->text(), QStringLiteral("?"));
                QCOMPARE(f.Edit1->FontColor(), kRed);
                d.type(QStringLiteral("1"));
                QVERIFY2(pixelsNear(f.Edit1, kRed) > 20, "the first digit is drawn red");
                f.Edit1->clear();
            }
        }
        QCOMPARE(f.Edit2->text(), QStringLiteral("0"));
    }

    // Stop does not turn the field black either: only a right answer that
    // sets up a new task does.
    void redOutlastsStop() {
        FormDriver d;
        TForm1& f = d.form();
        d.press(Qt::Key_Return);
        d.answerWrong();
        d.click(f.BtStop);
        d.click(f.BtStart);
        QCOMPARE(f.Edit1->text(), QStringLiteral("?"));
        QCOMPARE(f.Edit1->FontColor(), kRed);
        d.type(QStringLiteral("1"));
        QVERIFY2(pixelsNear(f.Edit1, kRed) > 20, "the first digit is drawn red");
    }

    // On a dark desktop the system's text colour is light: the answer field
    // keeps black on yellow from launch, the rest keeps the system's colours.
    void onADarkDesktopTheAnswerIsDarkOnYellow() {
        const QPalette before = QApplication::palette();
        const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
        QPalette dark = before;
        dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
        dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
        dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
        dark.setColor(QPalette::Text, Qt::white);
        dark.setColor(QPalette::Button, QColor(0x40, 0x40, 0x40));
        dark.setColor(QPalette::ButtonText, Qt::white);
        QApplication::setPalette(dark);
        FormDriver d;
        TForm1& f = d.form();
        d.press(Qt::Key_Return);
        d.type(QStringLiteral("1"));
        QVERIFY2(pixelsNear(f.Edit1, kBlack) > 20, "the digit is drawn black");
        QCOMPARE(pixelsNear(f.Edit1, Qt::white), 0);
        const QImage field = f.Edit1->grab().toImage();
        QCOMPARE(field.pixelColor(4, field.height() / 2), QColor(255, 255, 0));
        QCOMPARE(f.Label1->palette().color(QPalette::WindowText), QColor(0xEE, 0xEE, 0xEE));
        QCOMPARE(f.Edit2->palette().color(QPalette::Text), QColor(Qt::white));
    }

    void theAnswerFieldIsYellow() {
        FormDriver d;
        d.press(Qt::Key_Return);
        const QImage field = d.form().Edit1->grab().toImage();
        QCOMPARE(field.pixelColor(4, field.height() / 2), QColor(255, 255, 0));
        QCOMPARE(field.pixelColor(field.width() - 5, field.height() / 2), QColor(255, 255, 0));
    }
};

QTEST_MAIN(ColourTest)
#include "ColourTest.moc"
