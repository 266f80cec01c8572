// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowDriver.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTest>

namespace {
// Checks the answer field's colours in two ways: the text colour the field reports, and the pixels
// in a grabbed image of it. The tests play through WindowDriver, giving wrong and right answers
// and using Start and Stop, and follow when the text turns red and when it turns black again.
// Since the colour carries over from one task to the next, each test begins with a new driver.
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

// How many pixels of the field, as drawn, are close to `colour`.
int pixelsNear(QWidget* widget, QColor colour) {
    // The grab holds the whole widget, background and frame included, in device pixels. Counts
    // therefore grow with the screen's scaling, and the tests compare drawn digits with a lower
    // bound instead of an exact number.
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
        WindowDriver d;
        const WindowElements& e = d.elements();
        d.press(Qt::Key_Return);
        const QString task = e.firstAddend->text() + "+" + e.secondAddend->text();
        d.answerWrong();
        QCOMPARE(e.answerField->text(), QString());
        QCOMPARE(e.answerField->textColor(), kRed);
        QCOMPARE(QApplication::focusWidget(), e.answerField);
        QCOMPARE(e.firstAddend->text() + "+" + e.secondAddend->text(), task);
        // These digits are never entered; they only put enough ink into the field to be counted.
        d.type(QStringLiteral("88"));
        QVERIFY2(pixelsNear(e.answerField, kRed) > 40, "the digits are drawn red");
        // answerRight() types at the cursor without emptying the field first: with "88" left
        // standing, a sum of 9 would be entered as "889".
        e.answerField->clear();
        d.answerRight();
        QCOMPARE(e.answerField->textColor(), kBlack);
        // The selection matters for the next step: the typed "88" replaces the "?" instead of
        // following it.
        QCOMPARE(e.answerField->selectedText(), QStringLiteral("?"));
        d.type(QStringLiteral("88"));
        // Zero is exact here: after the switch to black, not one pixel may still count as red.
        QCOMPARE(pixelsNear(e.answerField, kRed), 0);
        QVERIFY2(pixelsNear(e.answerField, kBlack) > 40, "the digits are drawn black");
    }

    void enterOnTheQuestionMarkReportsAndChangesNothing() {
        WindowDriver d;
        const WindowElements& e = d.elements();
        d.press(Qt::Key_Return);
        // The wrong answer leaves the field empty and red, so the checks below can tell that a
        // reported "?" keeps the red.
        d.answerWrong();
        d.type(QStringLiteral("?"));
        const QString first = e.firstAddend->text();
        const QString second = e.secondAddend->text();
        d.press(Qt::Key_Return);
        QCOMPARE(d.boxes.icons, QList<QMessageBox::Icon>{QMessageBox::Critical});
        QCOMPARE(d.boxes.titles, QStringList{"Fehler"});
        QCOMPARE(d.boxes.take(), QStringList{"'?' ist kein gültiger Integerwert"});
        QCOMPARE(e.answerField->text(), QStringLiteral("?"));
        QCOMPARE(e.answerField->textColor(), kRed);
        QCOMPARE(e.firstAddend->text(), first);
        QCOMPARE(e.secondAddend->text(), second);
        QCOMPARE(e.countField->text(), QStringLiteral("0"));
        ASSERT_SCREEN(d, Screen::Task);
        // An empty field after a wrong answer is no number either.
        d.press(Qt::Key_Backspace);
        d.press(Qt::Key_Return);
        QCOMPARE(d.boxes.take(), QStringList{"'' ist kein gültiger Integerwert"});
    }

    // Only a right answer that sets up a new task turns the field black: the
    // red of a wrong answer before a reward or the series end stays.
    void redOutlastsARewardAndTheSeriesEnd() {
        WindowDriver d;
        const WindowElements& e = d.elements();
        d.press(Qt::Key_Return);
        for (int n = 1; n <= 25; ++n) {
            // The wrong answer comes right before the 5th, 10th, 15th, 20th and 25th right one.
            // Those lead to a reward or the series end and not straight to a new task, so the red
            // must still be there afterwards.
            if (n % 5 == 0) {
                d.answerWrong();
            }
            d.answerRight();
            if (n % 5 == 0) {
                QCOMPARE(e.answerField->textColor(), kRed);
                // The same button leads from a reward to the next task and, after the 25th answer,
                // from the final screen into a new series.
                d.click(e.startButton);
                QCOMPARE(e.answerField->text(), QStringLiteral("?"));
                QCOMPARE(e.answerField->textColor(), kRed);
                d.type(QStringLiteral("1"));
                QVERIFY2(pixelsNear(e.answerField, kRed) > 20, "the first digit is drawn red");
                // Removes the trial digit, or the next sum would be appended to it: 9 would be
                // entered as "19".
                e.answerField->clear();
            }
        }
        // The last click has begun a new series, so the count is back at 0 and not at 25.
        QCOMPARE(e.countField->text(), QStringLiteral("0"));
    }

    // Stop does not turn the field black either: only a right answer that
    // sets up a new task does.
    void redOutlastsStop() {
        WindowDriver d;
        const WindowElements& e = d.elements();
        d.press(Qt::Key_Return);
        d.answerWrong();
        d.click(e.stopButton);
        d.click(e.startButton);
        QCOMPARE(e.answerField->text(), QStringLiteral("?"));
        QCOMPARE(e.answerField->textColor(), kRed);
        d.type(QStringLiteral("1"));
        QVERIFY2(pixelsNear(e.answerField, kRed) > 20, "the first digit is drawn red");
    }

    // On a dark desktop the system's text colour is light: the answer field
    // keeps black on yellow from launch, the rest keeps the system's colours.
    void onADarkDesktopTheAnswerIsDarkOnYellow() {
        const QPalette before = QApplication::palette();
        // The application palette is shared by all tests in this process. The guard puts it back
        // even when a failing check returns early.
        const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
        QPalette dark = before;
        dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
        dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
        dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
        dark.setColor(QPalette::Text, Qt::white);
        dark.setColor(QPalette::Button, QColor(0x40, 0x40, 0x40));
        dark.setColor(QPalette::ButtonText, Qt::white);
        // Has to come before the driver is built, so that the window is created under the dark
        // palette.
        QApplication::setPalette(dark);
        WindowDriver d;
        const WindowElements& e = d.elements();
        d.press(Qt::Key_Return);
        d.type(QStringLiteral("1"));
        QVERIFY2(pixelsNear(e.answerField, kBlack) > 20, "the digit is drawn black");
        // White is the palette's text colour, so a single white pixel would mean that the system's
        // colour reached the field.
        QCOMPARE(pixelsNear(e.answerField, Qt::white), 0);
        const QImage field = e.answerField->grab().toImage();
        QCOMPARE(field.pixelColor(4, field.height() / 2), QColor(255, 255, 0));
        QCOMPARE(e.countCaption->palette().color(QPalette::WindowText), QColor(0xEE, 0xEE, 0xEE));
        QCOMPARE(e.countField->palette().color(QPalette::Text), QColor(Qt::white));
    }

    void theAnswerFieldIsYellow() {
        WindowDriver d;
        d.press(Qt::Key_Return);
        const QImage field = d.elements().answerField->grab().toImage();
        QCOMPARE(field.pixelColor(4, field.height() / 2), QColor(255, 255, 0));
        // Both samples have four pixels between them and the edge: columns 0 to 3 on the left, and
        // in a field 50 wide, columns 46 to 49 on the right of column 45.
        QCOMPARE(field.pixelColor(field.width() - 5, field.height() / 2), QColor(255, 255, 0));
    }
};

QTEST_MAIN(ColourTest)
#include "ColourTest.moc"
