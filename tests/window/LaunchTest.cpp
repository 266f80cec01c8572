// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormDriver.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QHash>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOption>
#include <QTest>

namespace {
// The state each push button was last drawn in, as the style was told it.
class ButtonStates : public QProxyStyle {
public:
    QStyle::State drawnOn(QWidget* button) {
        drawn_.remove(button);
        button->grab();
        return drawn_.value(button, QStyle::State_None);
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_PushButton) {
            drawn_.insert(widget, option->state);
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

private:
    mutable QHash<const QWidget*, QStyle::State> drawn_;
};
} // namespace

class LaunchTest : public QObject {
    Q_OBJECT
private slots:
    void opensOnTheStartScreen() {
        FormDriver d;
        TForm1& f = d.form();
        EXPECT_SCREEN(d, Screen::Start);
        QCOMPARE(f.windowTitle(), QStringLiteral(" Addition 10-er Übergang : Auswahl"));
        QCOMPARE(f.windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
        QCOMPARE(f.BtStart->text(), QStringLiteral("Start"));
        QCOMPARE(f.RadioGroup1->title(), QStringLiteral("Ausgangsmenge"));
        QCOMPARE(f.RadioGroup1->ItemIndex(), 4);
        QVERIFY(f.RadioGroup1->Item(4)->isChecked());
        QCOMPARE(f.RadioGroup1->Item(4)->text(), QStringLiteral("9"));
        QCOMPARE(f.Image1->Picture().size(), QSize(400, 220));
        QCOMPARE(QApplication::focusWidget(), f.BtStart);
        QCOMPARE(f.Label2->text(), QStringLiteral("Wie viele innen, wie viele außen?"));
        QCOMPARE(f.Label1->text(), QStringLiteral("Richtige"));
        QVERIFY(!f.Label3->text().isEmpty());
        QCOMPARE(f.size(), QSize(595, 413));
        QCOMPARE(f.pos(),
                 WindowPlacement::Fit(QRect(955, 356, 603, 440),
                                      QGuiApplication::primaryScreen()->availableGeometry()));
        QCOMPARE(f.State().richtige(), 0);
        QCOMPARE(d.boxes.take(), QStringList());
    }

    // "Start" shows its focus frame at launch and after Stop, even one
    // clicked with the mouse, so an adult sees that Enter presses it. The
    // style is asked what it draws: the frame's colours are its own.
    void startShowsItsFocusFrameAtLaunch() {
        // Outlives the window that uses it.
        ButtonStates states;
        FormDriver d;
        TForm1& f = d.form();
        f.BtStart->setStyle(&states);
        const QStyle::State frame = QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
        QCOMPARE(states.drawnOn(f.BtStart) & frame, frame);
        const QImage framed = f.BtStart->grab().toImage();
        d.press(Qt::Key_Return);
        d.click(f.BtStop);
        QCOMPARE(QApplication::focusWidget(), f.BtStart);
        QCOMPARE(states.drawnOn(f.BtStart) & frame, frame);
        f.setFocus();
        QCOMPARE(states.drawnOn(f.BtStart) & QStyle::State_HasFocus, QStyle::State_None);
        QVERIFY2(f.BtStart->grab().toImage() != framed, "the frame is seen");
    }

    void enterOrSpaceStartsASeriesAtLevelNine_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void enterOrSpaceStartsASeriesAtLevelNine() {
        QFETCH(int, key);
        FormDriver d;
        TForm1& f = d.form();
        d.press(Qt::Key(key));
        EXPECT_SCREEN(d, Screen::Task);
        QCOMPARE(f.Lb3->text(), QStringLiteral("9"));
        QCOMPARE(f.Lb4->text(), QStringLiteral("+"));
        QCOMPARE(f.Lb6->text(), QStringLiteral("="));
        const int second = f.Lb5->text().toInt();
        QVERIFY(second >= 2 && second <= 8);
        QCOMPARE(f.Edit1->text(), QStringLiteral("?"));
        QCOMPARE(f.Edit1->selectedText(), QStringLiteral("?"));
        QCOMPARE(QApplication::focusWidget(), f.Edit1);
        QCOMPARE(f.Edit2->text(), QStringLiteral("0"));
        QCOMPARE(f.Image1->Picture().size(), QSize(300, 145));
        QCOMPARE(d.boxes.take(), QStringList());
    }

    void closingDuringASeriesAsksNothing() {
        FormDriver d;
        d.press(Qt::Key_Return);
        d.answerRight();
        QVERIFY(d.form().close());
        QVERIFY(!d.form().isVisible());
        QCOMPARE(d.boxes.take(), QStringList());
    }

    void opensAtItsPlaceOrMovedJustOntoTheScreen_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("full HD") << QRect(0, 0, 1920, 1080) << QPoint(955, 356);
        QTest::newRow("just fits") << QRect(0, 0, 1558, 796) << QPoint(955, 356);
        QTest::newRow("1024x768") << QRect(0, 0, 1024, 768) << QPoint(421, 328);
        QTest::newRow("panel at the left") << QRect(60, 0, 1220, 1024) << QPoint(677, 356);
        QTest::newRow("second screen") << QRect(1920, 0, 1280, 1024) << QPoint(1920, 356);
        QTest::newRow("smaller than the window") << QRect(0, 30, 500, 400) << QPoint(0, 30);
    }
    void opensAtItsPlaceOrMovedJustOntoTheScreen() {
        QFETCH(QRect, available);
        QFETCH(QPoint, expected);
        QCOMPARE(WindowPlacement::Fit(QRect(955, 356, 603, 440), available), expected);
    }
};

QTEST_MAIN(LaunchTest)
#include "LaunchTest.moc"
