// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FatalMessages.h"
#include "WindowDriver.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QHash>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>

namespace {
// The state each push button was last drawn in, as the style was told it.
class ButtonStates : public QProxyStyle {
public:
    // Forgets what was recorded before, then makes the button paint itself at once: grab() renders
    // it, and its style's drawControl() stores the state. A button that does not draw through this
    // style leaves no entry, so the answer is State_None and never a stale state.
    QStyle::State drawnOn(QWidget* button) {
        drawn_.remove(button);
        button->grab();
        return drawn_.value(button, QStyle::State_None);
    }
    // CE_PushButton is the element a push button asks for as a whole, so its state is the one to
    // keep. The call goes on to the proxied style; without that the button would come out blank
    // and the image comparison in the test below would mean nothing.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_PushButton) {
            drawn_.insert(widget, option->state);
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

private:
    // Mutable because QStyle declares drawControl() const. The widget pointers serve as keys and
    // are not followed.
    mutable QHash<const QWidget*, QStyle::State> drawn_;
};
} // namespace

// Apart from the tests of the message handler and of WindowPlacement::fit(), each slot builds its
// own WindowDriver and so looks at a freshly opened window.
class LaunchTest : public QObject {
    Q_OBJECT
private slots:
    // The window is laid out for Fusion: a style the desktop sets (KDE's
    // Breeze, QT_STYLE_OVERRIDE) does not change it.
    void theWindowIsDrawnInFusionWhateverTheDesktopSets() {
        // Set before the window exists, as a desktop would. The comparison after it proves that
        // the other style took hold; otherwise finding Fusion later could just mean it was the
        // default.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
        QCOMPARE(QApplication::style()->name(), QStringLiteral("windows"));
        WindowDriver d;
        QCOMPARE(QApplication::style()->name(), QStringLiteral("fusion"));
        QCOMPARE(d.elements().startButton->style()->name(), QStringLiteral("fusion"));
    }

    // Qt's warnings while it looks for a display are held back, and shown
    // once the window system has answered, not swallowed.
    void startUpWarningsAreShownOnceStarted() {
        FatalMessages::install();
        qWarning("a warning while starting");
        // Announced after the warning was raised, so a warning let through at once would not
        // count. QTest fails the test if an announced message never comes, so guiStarted() has to
        // bring it out.
        QTest::ignoreMessage(QtWarningMsg, "a warning while starting");
        FatalMessages::guiStarted();
    }

    void opensOnTheStartScreen() {
        WindowDriver d;
        ExerciseWindow& window = d.window();
        const WindowElements& e = d.elements();
        ASSERT_SCREEN(d, Screen::Start);
        QCOMPARE(window.windowTitle(), QStringLiteral(" Addition 10-er Übergang : Auswahl"));
        QCOMPARE(window.windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
        QCOMPARE(e.startButton->text(), QStringLiteral("Start"));
        QCOMPARE(e.levelChoice->title(), QStringLiteral("Ausgangsmenge"));
        QCOMPARE(e.levelChoice->checkedIndex(), 4);
        QVERIFY(e.levelChoice->item(4)->isChecked());
        QCOMPARE(e.levelChoice->item(4)->text(), QStringLiteral("9"));
        // The picture box has two sizes: "Image1" on the start screen and "Image1.task" while a
        // task is shown.
        QCOMPARE(e.picture->picture().size(), laidOut("Image1").size());
        QCOMPARE(QApplication::focusWidget(), e.startButton);
        QCOMPARE(e.question->text(), QStringLiteral("Wie viele innen, wie viele außen?"));
        QCOMPARE(e.countCaption->text(), QStringLiteral("Richtige"));
        QVERIFY(!e.motto->text().isEmpty());
        QCOMPARE(window.size(), laidOut("client").size());
        // Compared with the fitted place, not the laid-out one, because the screen the test runs
        // on may be too small for the latter.
        QCOMPARE(window.pos(),
                 WindowPlacement::fit(laidOut("Form1"),
                                      QGuiApplication::primaryScreen()->availableGeometry()));
        QCOMPARE(window.exercise().correctCount(), 0);
        // No box also means that the start picture was found and loaded.
        QCOMPARE(d.boxes.take(), QStringList());
    }

    // "Start" shows its focus frame at launch and after Stop, even one
    // clicked with the mouse, so an adult sees that Enter presses it. The
    // style is asked what it draws: the frame's colours are its own.
    void startShowsItsFocusFrameAtLaunch() {
        // Outlives the window that uses it.
        ButtonStates states;
        WindowDriver d;
        ExerciseWindow& window = d.window();
        const WindowElements& e = d.elements();
        // QWidget::setStyle() does not take ownership, so a style on the stack is fine as long as
        // it is declared before the driver.
        e.startButton->setStyle(&states);
        // Both bits are needed: the first says that the button has the focus, the second that
        // focus is to be shown as after a key. A mouse click alone gives the first without the
        // second.
        const QStyle::State frame = QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
        QCOMPARE(states.drawnOn(e.startButton) & frame, frame);
        const QImage framed = e.startButton->grab().toImage();
        d.press(Qt::Key_Return);
        // Stop is pressed with the mouse on purpose, the case in which the frame could be lost.
        d.click(e.stopButton);
        QCOMPARE(QApplication::focusWidget(), e.startButton);
        QCOMPARE(states.drawnOn(e.startButton) & frame, frame);
        // Takes the focus off the button, so that its image can be compared with the framed one:
        // the state bits must make a visible difference.
        window.setFocus();
        QCOMPARE(states.drawnOn(e.startButton) & QStyle::State_HasFocus, QStyle::State_None);
        QVERIFY2(e.startButton->grab().toImage() != framed, "the frame is seen");
    }

    void enterOrSpaceStartsASeriesAtLevelNine_data() {
        QTest::addColumn<int>("key");
        // Qt gives the main Enter key and the keypad's different codes, so each has its own row.
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void enterOrSpaceStartsASeriesAtLevelNine() {
        QFETCH(int, key);
        WindowDriver d;
        const WindowElements& e = d.elements();
        d.press(Qt::Key(key));
        ASSERT_SCREEN(d, Screen::Task);
        QCOMPARE(e.firstAddend->text(), QStringLiteral("9"));
        QCOMPARE(e.plusSign->text(), QStringLiteral("+"));
        QCOMPARE(e.equalsSign->text(), QStringLiteral("="));
        const int second = e.secondAddend->text().toInt();
        // With 9 first, 2 to 8 give sums from 11 to 17: 9 + 1 would only reach ten, and 9 + 9 is
        // not asked.
        QVERIFY(second >= 2 && second <= 8);
        QCOMPARE(e.answerField->text(), QStringLiteral("?"));
        QCOMPARE(e.answerField->selectedText(), QStringLiteral("?"));
        QCOMPARE(QApplication::focusWidget(), e.answerField);
        QCOMPARE(e.countField->text(), QStringLiteral("0"));
        QCOMPARE(e.picture->picture().size(), laidOut("Image1.task").size());
        QCOMPARE(d.boxes.take(), QStringList());
    }

    void closingDuringASeriesAsksNothing() {
        WindowDriver d;
        d.press(Qt::Key_Return);
        d.answerRight();
        // close() returns false when the window refuses the close event, so this fails if anything
        // holds the window open.
        QVERIFY(d.window().close());
        QVERIFY(!d.window().isVisible());
        QCOMPARE(d.boxes.take(), QStringList());
    }

    void opensAtItsPlaceOrMovedJustOntoTheScreen_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("expected");
        const QRect laid = laidOut("Form1");
        QTest::newRow("full HD") << QRect(0, 0, 1920, 1080) << laid.topLeft();
        // QRect::right() is left + width - 1, so from 0 a width of right() + 1 is the smallest
        // that still holds the window.
        QTest::newRow("just fits")
            << QRect(0, 0, laid.right() + 1, laid.bottom() + 1) << laid.topLeft();
        // Moved left and up until the far edges meet: the window is 1024 - 421 = 603 wide and 768
        // - 328 = 440 high. The next row agrees, with 60 + 1220 - 603 = 677, and keeps its height
        // of 356 because 356 + 440 fits into 1024.
        QTest::newRow("1024x768") << QRect(0, 0, 1024, 768) << QPoint(421, 328);
        QTest::newRow("panel at the left") << QRect(60, 0, 1220, 1024) << QPoint(677, 356);
        QTest::newRow("second screen") << QRect(1920, 0, 1280, 1024) << QPoint(1920, 356);
        // When the window cannot fit, the top left corner of the available area wins, so the title
        // bar stays in reach.
        QTest::newRow("smaller than the window") << QRect(0, 30, 500, 400) << QPoint(0, 30);
    }
    void opensAtItsPlaceOrMovedJustOntoTheScreen() {
        QFETCH(QRect, available);
        QFETCH(QPoint, expected);
        QCOMPARE(WindowPlacement::fit(laidOut("Form1"), available), expected);
    }
};

// The .moc file is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(LaunchTest)
#include "LaunchTest.moc"
