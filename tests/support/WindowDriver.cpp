// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowDriver.h"

#include "Startup.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>

namespace {
// Drives an ExerciseWindow with keys, mouse, touch and drops, and compares what it shows with the
// layout. The application is prepared before the window is built, which is why both happen in one
// function called from the initialiser list. Keys, clicks, drops and level choices end by settling
// the message boxes, so the next step meets none still open; tap, cancelledTouch and pressAsMouse
// leave that to the caller. The free functions at the end measure and check the window without
// operating it.
std::unique_ptr<ExerciseWindow> setUpWindow(std::unique_ptr<RandomSource> random, PadChoice pad) {
    Startup::prepareApplication();
    return std::make_unique<ExerciseWindow>(std::move(random), pad);
}
} // namespace

WindowDriver::WindowDriver(std::unique_ptr<RandomSource> random, PadChoice pad)
    : touchExpected(pad == PadChoice::Always), window_(setUpWindow(std::move(random), pad)),
      elements_(*window_) {
    window_->show();
    // Boxes opened at the start must be gone first, since a modal one would keep the window from
    // being used.
    boxes.settle();
    ensureActive();
}

// Looked up afresh on each call; null while the window has no direct child of that name.
NumberPad* WindowDriver::pad() const {
    return window_->findChild<NumberPad*>(QStringLiteral("NumberPad"), Qt::FindDirectChildrenOnly);
}

void WindowDriver::ensureActive() {
    // A closed message box hands the activation back on a desktop; the
    // offscreen platform has no window manager to do it.
    if (window_->isActiveWindow()) {
        return;
    }
    window_->activateWindow();
    // Waits for a limited time, then ends the whole test program rather than send keys to an
    // inactive window.
    if (!QTest::qWaitForWindowActive(window_.get())) {
        qFatal("the window did not become active");
    }
}

void WindowDriver::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    ensureActive();
    // A child's finger lets go of Enter and presses it again a good while
    // later; sooner, the program takes the press for the key held down.
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // The timer is valid only when the last key was Enter, so the first Enter, or one after other
    // input, goes out without a wait.
    if (enter && enterLetGo_.isValid() &&
        !QTest::qWaitFor([this] { return enterLetGo_.elapsed() > kFingerPause; })) {
        qFatal("the clock stood still");
    }
    QTest::keyClick(window_->windowHandle(), key, modifiers);
    // Any other key between two presses of Enter is time enough.
    if (enter) {
        // Started after the click, so the pause is measured from the release of the key.
        enterLetGo_.start();
    } else {
        enterLetGo_.invalidate();
    }
    boxes.settle();
}

void WindowDriver::type(const QString& text) {
    ensureActive();
    enterLetGo_.invalidate();
    for (const QChar c : text) {
        // Keys go to the window, not to a given field, so they land where the focus is. Characters
        // outside Latin-1 would become 0.
        QTest::keyClick(window_->windowHandle(), c.toLatin1());
    }
    boxes.settle();
}

void WindowDriver::click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
    boxes.settle();
}

void WindowDriver::tap(QWidget* widget, QPointingDevice* device) {
    QWindow* window = widget->window()->windowHandle();
    const QPoint at = widget->mapTo(widget->window(), widget->rect().center());
    // The finger lifts where it touched the screen, whatever the press
    // moved under it.
    const QPoint onScreen = window->mapToGlobal(at);
    // The touch is sent when the temporary object dies at the end of the statement, so the press
    // has been handled before the release position is worked out.
    QTest::touchEvent(window, device).press(0, at);
    // If the press moved the window 10 pixels to the right, the same point on the screen is now 10
    // pixels further left within it.
    QTest::touchEvent(window, device).release(0, window->mapFromGlobal(onScreen));
}

// Begins a touch and cancels it without any release, as when the system takes the touch over.
void WindowDriver::cancelledTouch(QWidget* widget, QPointingDevice* device) {
    QWindow* window = widget->window()->windowHandle();
    const QPoint at = widget->mapTo(widget->window(), widget->rect().center());
    QTouchEvent begin(QEvent::TouchBegin, device, Qt::NoModifier,
                      {QEventPoint(0, QEventPoint::Pressed, at, window->mapToGlobal(at))});
    QCoreApplication::sendEvent(window, &begin);
    QTouchEvent cancel(QEvent::TouchCancel, device);
    QCoreApplication::sendEvent(window, &cancel);
}

// Sends a left click that names the given device as its source, so a touch device can stand behind
// mouse events.
void WindowDriver::pressAsMouse(QWidget* widget, const QPointingDevice* device) {
    QWindow* window = widget->window()->windowHandle();
    const QPoint at = widget->mapTo(widget->window(), widget->rect().center());
    const QPoint onScreen = window->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, onScreen, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier, device);
    QCoreApplication::sendEvent(window, &press);
    // The left button is the one that changed, but none is held any more, hence NoButton for the
    // state.
    QMouseEvent release(QEvent::MouseButtonRelease, window->mapFromGlobal(onScreen), onScreen,
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier, device);
    QCoreApplication::sendEvent(window, &release);
}

void WindowDriver::drop(QWidget* widget, const QString& text, QPoint at) {
    QMimeData data;
    data.setText(text);
    // Enter, move and drop follow in the order of a real drag, but are all sent whether or not the
    // widget accepted the one before. The point is in the widget's own coordinates.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &drop);
    boxes.settle();
}

void WindowDriver::chooseLevel(int index) {
    QRadioButton* item = elements_.levelChoice->item(index);
    // A radio button reacts only on its indicator and label, so the centre of a wide item could
    // miss; this point lies near the left edge.
    QTest::mouseClick(item, Qt::LeftButton, Qt::NoModifier, QPoint(8, item->height() / 2));
    boxes.settle();
}

void WindowDriver::start(int level) {
    chooseLevel(level);
    click(elements_.startButton);
}

int WindowDriver::shownSum() const {
    bool ok1 = false;
    bool ok2 = false;
    const int sum =
        elements_.firstAddend->text().toInt(&ok1) + elements_.secondAddend->text().toInt(&ok2);
    // An empty or non-numeric label ends the test program, since no sum could be trusted after it.
    if (!ok1 || !ok2) {
        qFatal("no task on screen");
    }
    return sum;
}

void WindowDriver::answerRight() {
    type(QString::number(shownSum()));
    press(Qt::Key_Return);
}

void WindowDriver::answerWrong() {
    // One more than the sum is wrong for every task: 7 + 5 is answered with 13.
    type(QString::number(shownSum() + 1));
    press(Qt::Key_Return);
}

QSet<QString> WindowDriver::visible() const {
    QSet<QString> names;
    // Only direct children count, so the parts inside a pad or group do not appear. A visible
    // child without a name adds an empty one.
    for (const QWidget* element : window_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (element->isVisible()) {
            names.insert(element->objectName());
        }
    }
    return names;
}

// Finds the smallest rectangle around all pixels that differ from the background; a widget showing
// only background gives 0 x 0.
QSize drawnSize(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    const QColor background = widget->palette().color(QPalette::Window);
    QRect drawn;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!nearColour(image.pixelColor(x, y), background, 12)) {
                drawn |= QRect(x, y, 1, 1);
            }
        }
    }
    // The grabbed image is in device pixels: 150 of them at ratio 1.5 are 100 in the layout.
    return (QSizeF(drawn.size()) / image.devicePixelRatio()).toSize();
}

// A failed check returns from this function only, so the calling test runs on unless it looks for
// the failure itself.
void expectScreen(WindowDriver& driver, Screen screen) {
    const WindowElements& e = driver.elements();
    const QSet<QString> task{"Image1", "Label3", "Label1", "Label2", "Lb3",   "Lb4",
                             "Lb5",    "Lb6",    "Edit1",  "Edit2",  "BtStop"};
    QSet<QString> expected;
    // The layout's table, not the program's sizes: a wrong box size in the
    // program must show here.
    const QSize large = laidOut("Image1").size();
    const QSize small = laidOut("Image1.task").size();
    QSize box = large;
    QString button = QStringLiteral("Start");
    switch (screen) {
    case Screen::Start:
        expected = {"Image1", "Label3", "BtStart", "RadioGroup1"};
        break;
    case Screen::StartAfterStop:
        expected = {"Image1", "Label3", "BtStart", "RadioGroup1", "Label2"};
        break;
    case Screen::Task:
        expected = task;
        box = small;
        // Either text is accepted; the bar separates the choices for the check at the end.
        button = QStringLiteral("Weiter|Start");
        break;
    case Screen::Reward:
        expected = {"Image1", "Label3", "BtStart", "BtStop", "Label1", "Label2", "Edit2"};
        button = QStringLiteral("Weiter");
        break;
    case Screen::Final:
        expected = {"Image1", "Label3", "BtStart"};
        break;
    }
    if (driver.touchExpected && screen == Screen::Task) {
        expected << "NumberPad";
    }
    QCOMPARE(driver.visible(), expected);
    // With the pad the window grows to its right, 12 pixels beyond the pad
    // (as wide as the layout's clientWithPad with keys of full size), and
    // the buttons downwards.
    const NumberPad* pad = driver.pad();
    // right() is the last column inside the pad: at x 400 and 200 wide it is 599, and 13 more
    // makes 612, 12 beyond the edge.
    QCOMPARE(driver.window().size(),
             driver.touchExpected && pad != nullptr
                 ? QSize(pad->geometry().right() + 13, laidOut("clientWithPad").height())
                 : laidOut("client").size());
    // At a touch screen 9 mm at the least, and a pixel more for scales
    // that put the edges between the screen's pixels.
    const int buttonHeight = driver.touchExpected ? 35 : 25;
    // 9 mm at 96 dpi are about 34 pixels, and one more makes 35. Only the height depends on touch;
    // place and width come from the layout.
    for (const auto& [button, name] : {std::pair{e.startButton, laidOut("BtStart")},
                                       std::pair{e.stopButton, laidOut("BtStop")}}) {
        QCOMPARE(button->geometry(), QRect(name.topLeft(), QSize(name.width(), buttonHeight)));
    }
    QCOMPARE(e.picture->size(), box);
    QCOMPARE(e.picture->pos(), laidOut("Image1").topLeft());
    QVERIFY2(button.split('|').contains(e.startButton->text()), qPrintable(e.startButton->text()));
}

QImage shownPicture(const WindowDriver& d) {
    QImage shown = d.elements().picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Makes the image's size its plain pixel count, whatever the screen's ratio was.
    shown.setDevicePixelRatio(1);
    return shown;
}
