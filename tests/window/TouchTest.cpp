// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window at a touch screen: the number pad, the larger targets, and
// when they come, on three screens of ratio 1, 1.5 and 2.
// A registered touch screen stays for the rest of the process, so the
// tests that must not see one come first.
#include "WindowDriver.h"

#include "ThreeScreens.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QStyleHints>
#include <QTest>

namespace {

const QString kQuestionError = QStringLiteral("'?' ist kein gültiger Integerwert");

// A touch screen the system knows of, as on a whiteboard or a tablet. Made
// after a window, it is one the window did not find at its start, as when
// a screen is announced by its first touch only.
QPointingDevice* touchScreen() {
    static QPointingDevice* device = QTest::createTouchDevice();
    return device;
}

// A touch screen the system never announces, and whose taps it hands on
// as mouse presses only, naming the screen they came from.
const QPointingDevice* tapsOnlyScreen() {
    static const QPointingDevice device(
        QStringLiteral("taps only"), 4711, QInputDevice::DeviceType::TouchScreen,
        QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position, 1, 0);
    return &device;
}

// A touch screen the system never announces, whose touches come as such.
QPointingDevice* unannouncedScreen() {
    static QPointingDevice device(
        QStringLiteral("unannounced"), 4712, QInputDevice::DeviceType::TouchScreen,
        QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position, 10, 0);
    return &device;
}

QPushButton* padKey(const WindowDriver& d, const QString& name) {
    NumberPad* pad = d.pad();
    auto* key = pad != nullptr ? pad->findChild<QPushButton*>(name) : nullptr;
    if (key == nullptr) {
        qFatal("the pad has no key %s", qPrintable(name));
    }
    return key;
}

// Spontaneous key presses, which only a keyboard makes.
class KeyCounter : public QObject {
public:
    KeyCounter() { QCoreApplication::instance()->installEventFilter(this); }
    int keys = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && event->spontaneous()) {
            ++keys;
        }
        return false;
    }
};

} // namespace

class TouchTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // A bounce is told from a second answer by the double-click time:
        // long here, so a slow machine never parts the two taps of a bounce.
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(60000);
    }

    // When the pad comes: never unasked on a desktop without a touch
    // screen, from the first touch on, when the system reports a touch
    // screen, and always or never as the teacher says. The first touch
    // both brings the pad and presses what it touched, though the window
    // must move to make room for the pad: the finger lifts where it
    // touched the screen. The first touched row makes the touch screen,
    // and it stays: the rows without one come first.
    void thePadComesWhereItIsWanted_data() {
        QTest::addColumn<PadChoice>("choice");
        QTest::addColumn<bool>("reported"); // a touch screen the system reports
        QTest::addColumn<QString>("how");   // Start clicked, tapped, or tapped as a mouse
        QTest::addColumn<bool>("pad");
        QTest::newRow("a desktop") << PadChoice::Auto << false << "click" << false;
        QTest::newRow("always") << PadChoice::Always << false << "click" << true;
        QTest::newRow("a tap handed on as a mouse press")
            << PadChoice::Auto << false << "mouse" << true;
        QTest::newRow("never, tapped as a mouse") << PadChoice::Never << false << "mouse" << false;
        // The system may take a touch back (a palm, a gesture of its own):
        // the child still touched the screen, and Enter then starts.
        QTest::newRow("a first touch the system cancels")
            << PadChoice::Auto << false << "cancel" << true;
        QTest::newRow("the first touch") << PadChoice::Auto << false << "tap" << true;
        QTest::newRow("never, touched") << PadChoice::Never << false << "tap" << false;
        QTest::newRow("a touch screen") << PadChoice::Auto << true << "click" << true;
        QTest::newRow("never at a touch screen") << PadChoice::Never << true << "tap" << false;
    }
    void thePadComesWhereItIsWanted() {
        QFETCH(PadChoice, choice);
        QFETCH(bool, reported);
        QFETCH(QString, how);
        QFETCH(bool, pad);
        if (reported) {
            touchScreen();
        }
        WindowDriver d(nullptr, choice);
        d.touchExpected = pad && how == "click";
        ASSERT_SCREEN(d, Screen::Start);
        // At the screen's right edge, as on a small screen: the pad makes
        // the window move to the left.
        const QRect available = d.window().screen()->availableGeometry();
        d.window().move(available.right() + 1 - d.window().frameGeometry().width(),
                        available.top());
        QTRY_VERIFY(available.contains(d.window().frameGeometry()));
        if (how == "tap") {
            WindowDriver::tap(d.elements().startButton, touchScreen());
        } else if (how == "cancel") {
            WindowDriver::cancelledTouch(d.elements().startButton, unannouncedScreen());
            d.boxes.settle();
            // Touched, but nothing pressed.
            d.touchExpected = pad;
            ASSERT_SCREEN(d, Screen::Start);
            d.press(Qt::Key_Return);
        } else if (how == "mouse") {
            WindowDriver::pressAsMouse(d.elements().startButton, tapsOnlyScreen());
        } else {
            d.click(d.elements().startButton);
        }
        d.boxes.settle();
        d.touchExpected = pad;
        ASSERT_SCREEN(d, Screen::Task);
        QVERIFY(available.contains(d.window().frameGeometry()));
        d.click(d.elements().stopButton);
        ASSERT_SCREEN(d, Screen::StartAfterStop);
    }

    // The pad changes nothing of the laid-out window but the buttons'
    // height: every element stands where it stands without the pad.
    void theLaidOutElementsKeepTheirPlaces() {
        WindowDriver without(nullptr, PadChoice::Never);
        WindowDriver with(nullptr, PadChoice::Always);
        for (WindowDriver* d : {&without, &with}) {
            d->press(Qt::Key_Return);
        }
        const auto elements = [](WindowDriver& d) {
            QList<QWidget*> laidOut = d.window().findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            laidOut.removeOne(d.pad());
            return laidOut;
        };
        const QList<QWidget*> plain = elements(without);
        const QList<QWidget*> touch = elements(with);
        QCOMPARE(plain.size(), touch.size());
        for (qsizetype i = 0; i < plain.size(); ++i) {
            QCOMPARE(touch[i]->objectName(), plain[i]->objectName());
            QRect expected = plain[i]->geometry();
            if (qobject_cast<QPushButton*>(plain[i]) != nullptr) {
                expected.setHeight(35);
            }
            QCOMPARE(touch[i]->geometry(), expected);
        }
        const QRect pad = with.pad()->geometry();
        QVERIFY(pad.left() >= laidOut("client").width() && with.window().rect().contains(pad));
    }

    // Every tap on the pad takes the path of the same key; "K" is OK on
    // the pad and Enter on the keyboard, "D" delete, "S" the right sum,
    // "W" a wrong one, "P" a pause longer than the double-tap time. The
    // keyboard keeps its ways beside the pad.
    void aTapIsTheSameKey_data() {
        QTest::addColumn<bool>("byPad");
        QTest::addColumn<QString>("taps");
        QTest::addColumn<int>("doubleTapTime"); // ms
        QTest::addColumn<QString>("field");     // after the taps; "?" a new task's
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("boxes");
        const QStringList none;
        const QStringList question{kQuestionError};
        QTest::newRow("OK on ?") << true << "K" << 60000 << "?" << 0 << question;
        QTest::newRow("Enter on ?") << false << "K" << 60000 << "?" << 0 << question;
        QTest::newRow("a right sum") << true << "SK" << 60000 << "?" << 1 << none;
        QTest::newRow("a right sum by keys") << false << "SK" << 60000 << "?" << 1 << none;
        QTest::newRow("a wrong sum") << true << "WK" << 60000 << "" << 0 << none;
        QTest::newRow("a digit replaces ?") << true << "4" << 60000 << "4" << 0 << none;
        QTest::newRow("delete on ?") << true << "D" << 60000 << "" << 0 << none;
        QTest::newRow("a digit deleted") << true << "45D" << 60000 << "4" << 0 << none;
        QTest::newRow("OK on nothing")
            << true << "DK" << 60000 << "" << 0
            << QStringList{QStringLiteral("'' ist kein gültiger Integerwert")};
        QTest::newRow("Enter on nothing")
            << false << "DK" << 60000 << "" << 0
            << QStringList{QStringLiteral("'' ist kein gültiger Integerwert")};
        QTest::newRow("a bounce on OK") << true << "SKK" << 60000 << "?" << 1 << none;
        QTest::newRow("Enter twice") << false << "SKK" << 60000 << "?" << 1 << question;
        QTest::newRow("OK again after the double-tap time")
            << true << "SKK" << 0 << "?" << 1 << question;
        QTest::newRow("OK, a digit, OK") << true << "SK5K" << 60000 << "" << 1 << none;
        // A bounce is told from the last OK, not from the first one.
        QTest::newRow("a bounce on OK after a pause")
            << true << "SKPWKK" << 1000 << "" << 1 << none;
    }
    void aTapIsTheSameKey() {
        QFETCH(bool, byPad);
        QFETCH(QString, taps);
        QFETCH(int, doubleTapTime);
        QFETCH(QString, field);
        QFETCH(int, count);
        QFETCH(QStringList, boxes);
        QStyleHints* hints = QGuiApplication::styleHints();
        const int kept = hints->mouseDoubleClickInterval();
        hints->setMouseDoubleClickInterval(doubleTapTime);
        const auto restore = qScopeGuard([&] { hints->setMouseDoubleClickInterval(kept); });
        WindowDriver d(nullptr, PadChoice::Always);
        const WindowElements& e = d.elements();
        d.press(Qt::Key_Return);
        ASSERT_SCREEN(d, Screen::Task);
        const auto press = [&](QChar c) {
            if (!byPad) {
                d.press(c == 'K'   ? Qt::Key_Return
                        : c == 'D' ? Qt::Key_Backspace
                                   : static_cast<Qt::Key>(c.unicode()));
                return;
            }
            const QString name = c == 'K'   ? QStringLiteral("TasteOK")
                                 : c == 'D' ? QStringLiteral("TasteLoeschen")
                                            : QStringLiteral("Taste") + c;
            WindowDriver::tap(padKey(d, name), touchScreen());
            d.boxes.settle();
        };
        for (const QChar c : taps) {
            if (c == 'P') {
                QElapsedTimer pause;
                pause.start();
                QVERIFY(QTest::qWaitFor([&] { return pause.elapsed() > doubleTapTime; },
                                        doubleTapTime + 60000));
                continue;
            }
            if (c == 'S' || c == 'W') {
                for (const QChar digit : QString::number(d.shownSum() + (c == 'W'))) {
                    press(digit);
                }
            } else {
                press(c);
            }
            QCOMPARE(d.window().focusWidget(), e.answerField);
        }
        QCOMPARE(e.answerField->text(), field);
        QCOMPARE(e.countField->text(), QString::number(count));
        QCOMPARE(d.boxes.take(), boxes);
        if (field == "?") {
            QCOMPARE(e.answerField->selectedText(), QStringLiteral("?"));
        }
    }

    // The pad's keys stand as on a telephone: 1 2 3 on top, as a child
    // counts and a ten-frame fills, and delete, 0 and OK below.
    void theKeysStandAsOnATelephone() {
        WindowDriver d(nullptr, PadChoice::Always);
        d.press(Qt::Key_Return);
        ASSERT_SCREEN(d, Screen::Task);
        QMap<int, QMap<int, QString>> rows;
        for (const QPushButton* key : d.pad()->findChildren<QPushButton*>()) {
            const QString name =
                key->accessibleName().isEmpty() ? key->text() : key->accessibleName();
            rows[key->y()][key->x()] = name;
        }
        QStringList seen;
        for (const auto& row : rows) {
            seen << QStringList(row.values()).join(u' ');
        }
        QCOMPARE(seen, (QStringList{"1 2 3", "4 5 6", "7 8 9", "Löschen 0 OK"}));
    }

    // A whole series played with the fingers alone, at ratio 1 and 2: the
    // pad, Start, Weiter and the box's OK are all tapped, each drawn at a
    // fingertip's size at least, and no key is ever pressed.
    void aWholeSeriesByTouchAlone_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("ratio 1") << 1.0;
        QTest::newRow("ratio 1.5") << 1.5;
        QTest::newRow("ratio 2") << 2.0;
    }
    void aWholeSeriesByTouchAlone() {
        QFETCH(qreal, ratio);
        touchScreen();
        KeyCounter keyboard;
        WindowDriver d;
        d.touchExpected = true;
        QVERIFY(ThreeScreens::moveTo(d.window(), ratio));
        const WindowElements& e = d.elements();
        QList<QSize> tapped;
        const auto tap = [&](QWidget* target) {
            tapped << drawnSize(target);
            WindowDriver::tap(target, touchScreen());
            d.boxes.settle();
        };
        d.boxes.answer = [&](QWidget* box) {
            auto* ok = qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok);
            tapped << drawnSize(ok);
            WindowDriver::tap(ok, touchScreen());
        };
        ASSERT_SCREEN(d, Screen::Start);
        tap(e.startButton);
        ASSERT_SCREEN(d, Screen::Task);
        tap(padKey(d, QStringLiteral("TasteOK")));
        QCOMPARE(d.boxes.take(), QStringList{kQuestionError});
        for (int right = 1; right <= 25; ++right) {
            ASSERT_SCREEN(d, Screen::Task);
            for (const QChar digit : QString::number(d.shownSum())) {
                tap(padKey(d, QStringLiteral("Taste") + digit));
            }
            tap(padKey(d, QStringLiteral("TasteOK")));
            QCOMPARE(e.countField->text(), QString::number(right));
            if (right % 5 == 0 && right < 25) {
                ASSERT_SCREEN(d, Screen::Reward);
                tap(e.startButton);
            }
        }
        ASSERT_SCREEN(d, Screen::Final);
        QCOMPARE(d.boxes.take(), QStringList());
        QCOMPARE(keyboard.keys, 0);
        for (const QSize& size : tapped) {
            QVERIFY2(size.width() >= 35 && size.height() >= 35,
                     qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
        }
    }
};

THREE_SCREENS_TEST_MAIN(TouchTest)
#include "TouchTest.moc"
